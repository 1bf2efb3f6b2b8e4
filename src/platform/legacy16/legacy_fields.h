// Reading the fields of a line of the legacy text forms, each checked against its width.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/legacy16/legacy_library.h"

namespace kvxkern16to32 {

/// Texts are held in 16-bit lengths by the legacy records' users; the forms keep them far shorter.
inline constexpr std::size_t kMaxLegacyText = 255;

/// Reads the fields of one line in order, from the given field on.
class LegacyFieldReader {
  public:
    explicit LegacyFieldReader(const std::vector<LegacyField>& fields, std::size_t first = 0)
        : fields_(fields), next_(first) {}

    template <class T>
    bool Number(T& out) {
        if (next_ >= fields_.size() || fields_[next_].IsText) return false;
        const std::string& text = fields_[next_++].Value;
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return false;
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
        return true;
    }
    /// A number of 16-bit range kept in a wider field, as circles and arcs keep P1 to P4.
    bool Short(std::int32_t& out) {
        std::int16_t value = 0;
        if (!Number(value)) return false;
        out = value;
        return true;
    }
    bool Text(std::string& out) {
        if (next_ >= fields_.size() || !fields_[next_].IsText) return false;
        out = fields_[next_++].Value;
        return out.size() <= kMaxLegacyText;
    }
    [[nodiscard]] bool AtEnd() const { return next_ == fields_.size(); }

  private:
    const std::vector<LegacyField>& fields_;
    std::size_t next_ = 0;
};

/// The fields of an ITEM line (text false) or a TEXT line after its word, up to the line's end.
bool ReadLegacyItem(LegacyFieldReader& in, LegacyItemRec& rec, bool text);

}  // namespace kvxkern16to32
