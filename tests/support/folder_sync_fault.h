// Makes the sync of a folder fail in this process, as a disk that loses its folder's update does,
// while the syncs of files go on as usual. Every writer here syncs through the system's fsync, so
// this reaches them all, in the program's own libraries as well.
#pragma once

namespace support {

/// From now on every sync of a folder fails with EIO, until `fail` is false again.
void FailFolderSyncs(bool fail);

/// Folder syncs fail while it lives.
class FolderSyncsFail {
  public:
    FolderSyncsFail() { FailFolderSyncs(true); }
    ~FolderSyncsFail() { FailFolderSyncs(false); }
    FolderSyncsFail(const FolderSyncsFail&) = delete;
    FolderSyncsFail& operator=(const FolderSyncsFail&) = delete;
};

}  // namespace support
