// Simulation model tables. A model file is a small text table, read as data: nothing in it is ever
// run. Its models are laid out in a byte image whose addresses callers follow with E_CallDLL and
// E_MemCopy, as they would follow a model module's exports.
//
//     ZUZUD32 MODELS 1
//     # code, name, item names
//     -12,R,1,2
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kernel::impl {

struct SimModel {
    std::int32_t Code = 0;
    std::string Name;
    std::vector<std::string> Items;
};

/// The models of a table's text, or nullopt when it is not a well-formed table.
std::optional<std::vector<SimModel>> ParseModelTable(std::string_view text);
/// The export name of a model: "Export_12", or "Export_M7" for code -7.
std::string ModelExportName(std::int32_t code);

class ModelImage {
  public:
    static constexpr std::size_t kMaxBytes = 1u << 20;

    /// Replaces the image by the models of a file; on any failure the image is empty and false returned.
    bool Load(const std::filesystem::path& path);
    /// Lays out the models; false when they do not fit.
    bool Build(const std::vector<SimModel>& models);
    void Free();

    /// The address of an export, 0 when absent.
    std::int32_t FindExport(std::string_view name) const;
    /// The bytes from an address to the end of the image; empty outside it.
    std::span<const std::byte> From(std::int32_t address) const;

  private:
    std::int32_t Append(std::span<const std::byte> bytes);
    std::int32_t AppendText(std::string_view text);
    std::int32_t AppendInts(std::span<const std::int32_t> values);

    std::vector<std::byte> bytes_;
    std::unordered_map<std::string, std::int32_t> exports_;
};

}  // namespace kernel::impl
