// The automatic association of parts with the records of the external information database: a
// part takes the key of the first record whose associate field contains its name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/massupdate/part_rows.h"

namespace massupdate {

struct EidScanRec {
    std::string AssocValue;
    std::string KeyValue;
};

/// Records from 1; element 0 is there and unused.
using EidScanTable = std::vector<EidScanRec>;

class EidDatabase;

/// The associate and key values of every record of the database, in its order; `count` is the
/// number of records it holds. Nothing when a field number is out of range or a read fails.
[[nodiscard]] std::optional<EidScanTable> ReadEidScanTable(const EidDatabase& db, std::int32_t associateField,
                                                           std::int32_t keyField, std::int64_t count);

struct AssociationOutcome {
    /// False when a part name made an invalid pattern; the rows before it are done.
    bool Done = true;
    std::string FailedName;
};

/// Gives every row (only those without a code when `emptyOnly`), in order, the key of the first
/// record whose associate value matches "*" + name + "*", or the empty code when none does, and
/// marks it changed. `progress` hears each row before it is matched.
AssociationOutcome AssociateParts(PartRowList& rows, const EidScanTable& records, bool emptyOnly,
                                  const std::function<void(const PartRowRec&)>& progress = {});

}  // namespace massupdate
