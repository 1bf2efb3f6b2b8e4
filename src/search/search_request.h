// What a text of the find field asks for, by kind and context: the dispatch of a search.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "search/library_scan.h"
#include "search/name_pattern.h"

namespace search {

/// The items of the Context menu; 5 is its separator.
enum SearchContext : int {
    kContextName = 0,
    kContextSimCode = 1,
    kContextElement = 2,
    kContextSubcircuit = 3,
    kContextUsedBy = 4,
    kContextFullName = 6,
    kContextIndexCode = 7,
    kContextSimReference = 8,
    kContextAlias = 9,
};

struct NameRequest {
    NamePattern Pattern;
};
struct SimCodeRequest {
    std::int32_t Code = 0;
};
struct SimElementRequest {
    std::string Code, Model, Variant;
};
struct UsageRequest {
    /// 0 a schematic symbol, 1 a layout package.
    int UsageKind = 0;
    std::string Name;
};
struct AliasRequest {
    std::string PartName;
    std::string LibraryPath;
};

using SearchRequest =
    std::variant<NameRequest, SimCodeRequest, SimElementRequest, UsageRequest, AliasRequest>;

struct DispatchedSearch {
    int Context = kContextName;
    SearchRequest Request;
};

/// The search a find text starts, or nothing for a text that starts none. In the parts kind a
/// text whose first comma field is USAGES, USAGEL or ALIAS is that request whatever the context.
[[nodiscard]] std::optional<DispatchedSearch> DispatchSearch(std::string_view text, SearchKind kind,
                                                             int context);

/// Where the library path of a find text starts: past the second comma of a USAGES, USAGEL or
/// ALIAS request, which names its part's library as the file system does (UTF-8) while the rest
/// is in the code page. npos for a text that holds no library path.
[[nodiscard]] std::size_t LibraryPathStart(std::string_view text, SearchKind kind, int context);

}  // namespace search
