#include "platform/host/design_keeper.h"

#include <system_error>
#include <utility>

#include "base/folder_sync.h"
#include "base/safe_write.h"

namespace host {

std::filesystem::path FreeNameBeside(const std::filesystem::path& path, std::string_view tag) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto candidate = path.parent_path() / (path.stem().string() + "-" + std::string(tag) +
                                               std::to_string(n) + path.extension().string());
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

DesignKeeper::DesignKeeper(DesignStore& store, std::filesystem::path design, std::filesystem::path sample)
    : store_(store), design_(std::move(design)), sample_(std::move(sample)), savePath_(design_) {}

bool DesignKeeper::StartFresh() {
    std::error_code ec;
    if (!sample_.empty() && std::filesystem::is_regular_file(sample_, ec) && store_.Load(sample_))
        return true;
    return store_.CreateUntitled();
}

bool DesignKeeper::Open(std::string& notice) {
    lock_ = DesignLock(design_);
    if (!lock_.Held()) {
        notice = lock_.Error() + "; this one opens it read-only and saves nothing.";
    }
    std::error_code ec;
    if (!std::filesystem::exists(design_, ec)) return StartFresh();
    if (store_.Load(design_)) return true;

    // The damaged file keeps every byte: it is moved aside, so that this run's work is saved under
    // the usual name and opened next time. A host that may not write leaves it where it is.
    if (!lock_.Held()) {
        notice = "The design file " + design_.string() + " is damaged. " + notice;
        return StartFresh();
    }
    const auto aside = FreeNameBeside(design_, "damaged-");
    const base::MoveResult moved = base::MoveDurably(design_, aside, ec);
    if (moved != base::MoveResult::Failed) {
        notice = "The design file " + design_.string() + " is damaged; it is kept as " + aside.string() +
                 " and a new design starts.";
        if (moved == base::MoveResult::NotDurable)
            notice += std::string(" ") + base::kNotDurableText + aside.string();
        return StartFresh();
    }
    savePath_ = FreeNameBeside(design_, "");
    lock_ = DesignLock(savePath_);
    notice = "The design file " + design_.string() + " is damaged and is kept as it is. " +
             (lock_.Held() ? "Your work is saved as " + savePath_.string() + "." : lock_.Error() + ".");
    return StartFresh();
}

bool DesignKeeper::Save(std::string& error, std::string* warning) {
    if (ReadOnly()) return true;
    std::string reason;
    bool durable = true;
    if (store_.Save(savePath_, reason, durable)) {
        // The save put a new file under the name: a hard link made to it later is locked as well.
        lock_.FollowSave();
        if (!durable && warning) *warning = base::kNotDurableText + savePath_.string();
        return true;
    }
    error = "Can't save the design as " + savePath_.string() + (reason.empty() ? "" : ": " + reason) +
            "; the file there is as it was.";
    return false;
}

}  // namespace host
