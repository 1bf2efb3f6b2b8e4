#include "viewer/massupdate/association.h"

#include <array>
#include <optional>
#include <queue>
#include <unordered_map>

#include "base/text_1252.h"
#include "viewer/massupdate/like_pattern.h"

namespace massupdate {
namespace {

// Above this many cells the automaton would take too much memory; the names are then searched
// one by one.
constexpr std::size_t kMaxAutomatonCells = std::size_t{1} << 25;

// All names searched at once: an automaton that reads each value once and reports every name that
// ends at each of its characters. Characters that occur in no name share one class.
class NameAutomaton {
  public:
    explicit NameAutomaton(const std::vector<std::string_view>& names) {
        for (const std::string_view name : names)
            for (const char c : name) classOf_[static_cast<unsigned char>(c)] = 1;
        classes_ = 1;
        for (auto& cls : classOf_)
            if (cls) cls = classes_++;
        std::size_t total = 1;
        for (const std::string_view name : names) total += name.size();
        if (total * static_cast<std::size_t>(classes_) > kMaxAutomatonCells) return;
        next_.assign(static_cast<std::size_t>(classes_), -1);
        terminal_.push_back(-1);
        for (std::size_t id = 0; id < names.size(); ++id) Add(names[id], static_cast<std::int32_t>(id));
        Link();
        built_ = true;
    }

    [[nodiscard]] bool Built() const { return built_; }

    /// Calls `found` with the id of every name that occurs in the text.
    template <class Found>
    void Scan(std::string_view text, Found found) const {
        std::int32_t state = 0;
        for (const char c : text) {
            state = next_[Cell(state, classOf_[static_cast<unsigned char>(c)])];
            for (std::int32_t s = terminal_[static_cast<std::size_t>(state)] >= 0
                                      ? state
                                      : output_[static_cast<std::size_t>(state)];
                 s > 0; s = output_[static_cast<std::size_t>(s)])
                found(terminal_[static_cast<std::size_t>(s)]);
        }
    }

  private:
    [[nodiscard]] std::size_t Cell(std::int32_t state, std::int32_t cls) const {
        return static_cast<std::size_t>(state) * static_cast<std::size_t>(classes_) +
               static_cast<std::size_t>(cls);
    }
    void Add(std::string_view name, std::int32_t id) {
        std::int32_t state = 0;
        for (const char c : name) {
            const std::size_t cell = Cell(state, classOf_[static_cast<unsigned char>(c)]);
            if (next_[cell] < 0) {
                next_[cell] = static_cast<std::int32_t>(terminal_.size());
                terminal_.push_back(-1);
                next_.resize(next_.size() + static_cast<std::size_t>(classes_), -1);
            }
            state = next_[cell];
        }
        // Equal names keep the first id; the caller gives each distinct name once.
        if (terminal_[static_cast<std::size_t>(state)] < 0) terminal_[static_cast<std::size_t>(state)] = id;
    }
    void Link() {
        const std::size_t states = terminal_.size();
        std::vector<std::int32_t> fail(states, 0);
        output_.assign(states, 0);
        std::queue<std::int32_t> queue;
        for (std::int32_t cls = 0; cls < classes_; ++cls) {
            std::int32_t& to = next_[Cell(0, cls)];
            if (to < 0) {
                to = 0;
            } else {
                queue.push(to);
            }
        }
        // The class of characters in no name never advances.
        next_[Cell(0, 0)] = 0;
        while (!queue.empty()) {
            const std::int32_t state = queue.front();
            queue.pop();
            const std::int32_t back = fail[static_cast<std::size_t>(state)];
            output_[static_cast<std::size_t>(state)] = terminal_[static_cast<std::size_t>(back)] >= 0
                                                           ? back
                                                           : output_[static_cast<std::size_t>(back)];
            for (std::int32_t cls = 0; cls < classes_; ++cls) {
                std::int32_t& to = next_[Cell(state, cls)];
                if (to < 0) {
                    to = next_[Cell(back, cls)];
                } else {
                    fail[static_cast<std::size_t>(to)] = state == 0 ? 0 : next_[Cell(back, cls)];
                    queue.push(to);
                }
            }
        }
    }

    std::array<std::int32_t, 256> classOf_{};
    std::int32_t classes_ = 1;
    std::vector<std::int32_t> next_;
    std::vector<std::int32_t> terminal_;
    std::vector<std::int32_t> output_;
    bool built_ = false;
};

std::vector<std::int32_t> FirstContainingDistinct(const std::vector<std::string_view>& names,
                                                  const EidScanTable& records);

}  // namespace

std::vector<std::int32_t> FirstContaining(const std::vector<std::string_view>& allNames,
                                          const EidScanTable& records) {
    // Equal names share one search.
    std::unordered_map<std::string_view, std::size_t> ids;
    std::vector<std::string_view> names;
    std::vector<std::size_t> idOf;
    idOf.reserve(allNames.size());
    for (const std::string_view name : allNames) {
        const auto [it, added] = ids.emplace(name, names.size());
        if (added) names.push_back(name);
        idOf.push_back(it->second);
    }
    const std::vector<std::int32_t> unique = FirstContainingDistinct(names, records);
    std::vector<std::int32_t> first(allNames.size());
    for (std::size_t i = 0; i < allNames.size(); ++i) first[i] = unique[idOf[i]];
    return first;
}

namespace {

std::vector<std::int32_t> FirstContainingDistinct(const std::vector<std::string_view>& names,
                                                  const EidScanTable& records) {
    std::vector<std::int32_t> first(names.size(), 0);
    const auto records32 = static_cast<std::int32_t>(records.size());
    NameAutomaton automaton(names);
    if (!automaton.Built()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::int32_t k = 1; k < records32 && !first[i]; ++k)
                if (records[static_cast<std::size_t>(k)].AssocValue.find(names[i]) != std::string::npos)
                    first[i] = k;
        return first;
    }
    std::size_t open = names.size();
    for (std::int32_t k = 1; k < records32 && open > 0; ++k)
        automaton.Scan(records[static_cast<std::size_t>(k)].AssocValue, [&](std::int32_t id) {
            auto& slot = first[static_cast<std::size_t>(id)];
            if (slot == 0) {
                slot = k;
                --open;
            }
        });
    return first;
}

}  // namespace

AssociationOutcome AssociateParts(PartRowList& rows, const EidScanTable& records, bool emptyOnly,
                                  const std::function<void(const PartRowRec&)>& progress) {
    auto wanted = [emptyOnly](const PartRowRec& row) {
        return !emptyOnly || base::TrimBlanks(row.ExtCode).empty();
    };
    // Names without wildcards are found together in one pass over the records; the rest are
    // matched as patterns, row by row.
    std::unordered_map<std::string_view, std::int32_t> plainIds;
    std::vector<std::string_view> plainNames;
    for (std::size_t j = 1; j < rows.size(); ++j) {
        const std::string_view name = rows[j].Name;
        if (wanted(rows[j]) && !name.empty() && !HasWildcards(name) &&
            plainIds.emplace(name, plainNames.size()).second)
            plainNames.push_back(name);
    }
    const std::vector<std::int32_t> first = FirstContaining(plainNames, records);
    for (std::size_t j = 1; j < rows.size(); ++j) {
        PartRowRec& row = rows[j];
        if (!wanted(row)) continue;
        if (progress) progress(row);
        std::int32_t found = 0;
        if (const auto plain = plainIds.find(row.Name); plain != plainIds.end()) {
            found = first[static_cast<std::size_t>(plain->second)];
        } else {
            const std::optional<LikePattern> pattern = LikePattern::Compile("*" + row.Name + "*");
            if (!pattern) return {false, row.Name};
            for (std::size_t k = 1; k < records.size() && !found; ++k)
                if (pattern->Matches(records[k].AssocValue)) found = static_cast<std::int32_t>(k);
        }
        row.ExtCode = found ? records[static_cast<std::size_t>(found)].KeyValue : std::string();
        row.Changed = -1;
    }
    return {};
}

}  // namespace massupdate
