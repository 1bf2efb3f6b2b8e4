#include "platform/kernel/store/model_table.h"

#include <charconv>
#include <set>

#include "base/regular_file.h"

namespace kernel::impl {

namespace {

constexpr std::string_view kFirstLine = "ZUZUD32 MODELS 1";
constexpr std::size_t kMaxItems = 255;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto comma = line.find(',', start);
        fields.push_back(Trim(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::optional<std::int32_t> ParseCode(std::string_view text) {
    std::int32_t code = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, code);
    if (error != std::errc{} || ptr != end || code == 0) return std::nullopt;
    return code;
}

void PutInt(std::vector<std::byte>& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::byte>((bits >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<std::vector<SimModel>> ParseModelTable(std::string_view text) {
    std::vector<SimModel> models;
    std::set<std::int32_t> codes;
    bool first = true;
    for (std::size_t start = 0; start <= text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A name is stored up to its NUL, and a lone CR would end the line for other readers: the
        // table is refused rather than taken with a name cut short.
        if (line.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos) return std::nullopt;
        if (first) {
            if (line != kFirstLine) return std::nullopt;
            first = false;
            continue;
        }
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const auto fields = SplitFields(line);
        const auto code = ParseCode(fields[0]);
        if (!code || fields.size() < 2 || fields[1].empty() || fields.size() - 2 > kMaxItems)
            return std::nullopt;
        if (!codes.insert(*code).second) return std::nullopt;
        SimModel& model = models.emplace_back();
        model.Code = *code;
        model.Name = fields[1];
        for (std::size_t i = 2; i < fields.size(); ++i) model.Items.emplace_back(fields[i]);
    }
    if (first) return std::nullopt;
    return models;
}

std::string ModelExportName(std::int32_t code) {
    const std::int64_t wide = code;
    return code < 0 ? "Export_M" + std::to_string(-wide) : "Export_" + std::to_string(wide);
}

bool ModelImage::Load(const std::filesystem::path& path) {
    Free();
    std::error_code error;
    // A table never needs more than its image may hold.
    const auto text = base::ReadRegularFile(path, error, kMaxBytes);
    if (!text) return false;
    const auto models = ParseModelTable(*text);
    return models && Build(*models);
}

void ModelImage::Free() {
    bytes_.clear();
    exports_.clear();
}

std::int32_t ModelImage::Append(std::span<const std::byte> data) {
    if (bytes_.empty()) bytes_.push_back(std::byte{0});  // address 0 is never a good one
    while (bytes_.size() % 4 != 0) bytes_.push_back(std::byte{0});
    if (bytes_.size() + data.size() > kMaxBytes) return 0;
    const auto address = static_cast<std::int32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return address;
}

std::int32_t ModelImage::AppendText(std::string_view text) {
    std::vector<std::byte> data(text.size() + 1, std::byte{0});
    for (std::size_t i = 0; i < text.size(); ++i) data[i] = static_cast<std::byte>(text[i]);
    return Append(data);
}

std::int32_t ModelImage::AppendInts(std::span<const std::int32_t> values) {
    std::vector<std::byte> data(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i) PutInt(data, 4 * i, values[i]);
    return Append(data);
}

bool ModelImage::Build(const std::vector<SimModel>& models) {
    Free();
    // The status block: a count and the address of each export name.
    std::vector<std::int32_t> status{static_cast<std::int32_t>(models.size())};
    for (const SimModel& model : models) status.push_back(AppendText(ModelExportName(model.Code)));
    const std::int32_t statusAddress = AppendInts(status);
    const std::int32_t statusExport = AppendInts(std::vector<std::int32_t>{statusAddress});
    bool fits = statusAddress != 0 && statusExport != 0;
    exports_.emplace("ExportStatus", statusExport);
    for (const SimModel& model : models) {
        if (!fits) break;
        std::vector<std::int32_t> items;
        for (const std::string& item : model.Items) {
            const std::int32_t name = AppendText(item);
            fits = fits && name != 0;
            items.insert(items.end(), {name, 0});
        }
        const std::int32_t itemList =
            items.empty() ? AppendInts(std::vector<std::int32_t>{0}) : AppendInts(items);
        // The 20-byte model record: name at 0, item count as a byte at 11, item list at 16.
        const std::int32_t nameAddress = AppendText(model.Name);
        const std::vector<std::int32_t> record{
            nameAddress, 0, static_cast<std::int32_t>(model.Items.size() << 24), 0, itemList};
        const std::int32_t recordAddress = AppendInts(record);
        const std::int32_t exportAddress = AppendInts(std::vector<std::int32_t>{recordAddress});
        fits = fits && itemList && nameAddress && recordAddress && exportAddress;
        exports_.emplace(ModelExportName(model.Code), exportAddress);
    }
    if (!fits) Free();
    return fits;
}

std::int32_t ModelImage::FindExport(std::string_view name) const {
    const auto found = exports_.find(std::string(name));
    return found == exports_.end() ? 0 : found->second;
}

std::span<const std::byte> ModelImage::From(std::int32_t address) const {
    if (address <= 0 || static_cast<std::size_t>(address) >= bytes_.size()) return {};
    return std::span<const std::byte>(bytes_).subspan(static_cast<std::size_t>(address));
}

}  // namespace kernel::impl
