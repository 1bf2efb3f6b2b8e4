// The pages of the record browser: the records of the external information database whose
// associate field contains a part's name, or all of them, 2000 at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/like_pattern.h"

namespace massupdate {

inline constexpr std::size_t kBrowserPageRows = 2000;

struct BrowserPage {
    /// The values of each record shown, in field order.
    std::vector<std::vector<std::string>> Rows;
    /// True when the page is full, so that a further page may follow.
    bool Full = false;
    /// True when the database failed to give the page whole; it tells why.
    bool Failed = false;
};

class EidPageScan {
  public:
    /// An empty part name shows every record.
    EidPageScan(std::shared_ptr<const EidDatabase> db, std::int32_t associateField,
                std::string_view partName);

    /// The next page, from the record after the last one scanned. A database error ends the page
    /// with the rows found so far.
    [[nodiscard]] BrowserPage NextPage(std::size_t pageRows = kBrowserPageRows);
    /// Starts again at the first record.
    void Restart() { position_ = kBeforeFirstRecord; }
    /// True when no record follows the last one scanned.
    [[nodiscard]] bool PastEnd() const;
    /// True when the scan shows every record.
    [[nodiscard]] bool ShowsAll() const { return showsAll_; }

  private:
    std::shared_ptr<const EidDatabase> db_;
    std::int32_t field_;
    std::optional<LikePattern> pattern_;
    bool showsAll_;
    EidPosition position_ = kBeforeFirstRecord;
};

}  // namespace massupdate
