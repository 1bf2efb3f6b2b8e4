// The order of a sorted list: names as text, ignoring case, with one name that may be pinned first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

class NameOrder {
  public:
    /// The pinned name stays at row 0 whatever it sorts as; an empty text pins nothing.
    void Pin(std::string name);
    const std::string& Pinned() const { return pinned_; }

    /// Inserts in order and returns the row.
    int Insert(std::string name);
    bool RemoveAt(int row);
    void Clear() { names_.clear(); }
    void Assign(std::vector<std::string> names);

    /// The row of a name compared ignoring case, if present.
    std::optional<int> Find(std::string_view name) const;
    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& At(int row) const { return names_.at(static_cast<std::size_t>(row)); }
    const std::vector<std::string>& Names() const { return names_; }

  private:
    bool Before(std::string_view a, std::string_view b) const;
    std::vector<std::string> names_;
    std::string pinned_;
};

}  // namespace controls
