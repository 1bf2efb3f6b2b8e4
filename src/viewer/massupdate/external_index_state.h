// What the external index windows share, kept by the viewer for as long as it is loaded: the open
// external information database, the part lists and where an accepted record goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewer/massupdate/eid_database.h"
#include "viewer/massupdate/part_rows.h"

namespace massupdate {

/// Where a window stood when it was closed; a width of 0 keeps its own.
struct WindowPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
};

struct ExternalIndexState {
    /// Path of the open database file; empty when none is open.
    std::string EidFilePath;
    /// Shared, so that a browser page still being read keeps the database it started on.
    std::shared_ptr<EidDatabase> Eid;
    /// Name of the key field, and its place among the fields.
    std::string EidKeyField;
    std::int32_t EidKeyColumn = 0;
    std::int32_t AssociateFieldIndex = 0;
    /// The grid row (and row of PartRows) and column that take an accepted key.
    std::int32_t TargetRow = 0;
    std::int32_t TargetColumn = 0;
    /// The part name the browser filters by; empty to browse every record.
    std::string AssociatePartName;
    /// True while the browser holds loaded records.
    bool BrowserOpen = false;
    /// The rows shown, and the rows as read from the library or as last saved.
    PartRowList PartRows{1};
    PartRowList SavedPartRows{1};
    /// The values of the record the association viewer shows last.
    std::vector<std::string> AssocRow;
    WindowPlace BrowserPlace;
    WindowPlace ViewerPlace;
};

}  // namespace massupdate
