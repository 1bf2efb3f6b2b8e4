/*
 * Pages through the database by reading chunks of records and keeping those that match the part's
 * name. The position is kept between calls, so each page resumes where the one before stopped.
 */
#include "viewer/massupdate/eid_browser.h"

namespace massupdate {
namespace {

constexpr std::int32_t kReadChunk = 512;

}  // namespace

EidPageScan::EidPageScan(std::shared_ptr<const EidDatabase> db, std::int32_t associateField,
                         std::string_view partName)
    : db_(std::move(db)),
      field_(associateField),
      pattern_(LikePattern::Compile("*" + std::string(partName) + "*")),
      showsAll_(partName.empty()) {}

BrowserPage EidPageScan::NextPage(std::size_t pageRows) {
    BrowserPage page;
    // An invalid pattern or field number gives an empty page with neither Full nor Failed set.
    if (!db_ || !pattern_ || field_ < 0 || static_cast<std::size_t>(field_) >= db_->Fields().size())
        return page;
    for (;;) {
        const std::optional<std::vector<EidRecord>> records = db_->Records(position_, kReadChunk);
        page.Failed = !records;
        if (!records || records->empty()) return page;
        for (const EidRecord& record : *records) {
            // Moves on before the match is tested, so skipped records are not read again; when a
            // page fills mid-chunk, the next call rereads only the unexamined rest.
            position_ = record.Position;
            if (!pattern_->Matches(record.Values[static_cast<std::size_t>(field_)])) continue;
            page.Rows.push_back(record.Values);
            if (page.Rows.size() >= pageRows) {
                page.Full = true;
                return page;
            }
        }
        if (records->size() < static_cast<std::size_t>(kReadChunk)) return page;
    }
}

bool EidPageScan::PastEnd() const {
    if (!db_) return true;
    // A failed read counts as the end too.
    const std::optional<std::vector<EidRecord>> next = db_->Records(position_, 1);
    return !next || next->empty();
}

}  // namespace massupdate
