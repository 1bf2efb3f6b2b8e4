/*
 * Keeps the numbered library messages in one compile-time table and finds a row by its code. A row
 * holds a text to put first, a text to put last and a flag saying whether the message takes a text
 * of its own. The codes have gaps, so the lookup compares codes and never uses one as an index.
 * The table lives as long as the program, so a pointer to a row stays valid and needs no release.
 */
#include "common/lib_errors.h"

#include <array>

namespace common {
namespace {

// An empty suffix has message id 0, which GetLocalMessage answers with the empty default without
// asking for a translation. The blanks at the inner ends matter: code 3 with the text ABC between
// its parts reads "Part: ABC already exists".
constexpr std::array kLibErrors = {
    LibError{1, {"Symbol/Package: ", 991282}, {" is not used in any Part", 99788}},
    LibError{2, {"Can't quit at this time", 99362}, {}, false},
    LibError{3, {"Part: ", 99562}, {" already exists", 99196}},
    LibError{4, {"Symbol/Package: ", 991282}, {" already exists", 99196}},
    LibError{5, {"Can't load Symbol/Package: ", 99357}, {}},
    LibError{6, {"Can't find Symbol/Package: ", 99350}, {}},
    LibError{7, {"Symbol/Package with name: ", 991280}, {" already loaded", 99197}},
    LibError{8, {"Can't delete Symbol/Package: ", 99342}, {" from disk library", 99708}},
    LibError{9, {"Can't copy library element: ", 99289}, {}},
    LibError{10, {"Can't save Symbol/Package: ", 99380}, {}},
    LibError{13, {"Can't find Part: ", 99345}, {}},
    LibError{14, {"Can't read Part: ", 99364}, {}},
    LibError{15, {"Can't load Part: ", 99353}, {}},
    LibError{16, {"Can't find Symbol/Package: ", 99350}, {}},
    LibError{17, {"Part with name: ", 99558}, {" already loaded", 99197}},
    LibError{18, {"Can't delete Part: ", 99338}, {" from disk library", 99708}},
    LibError{19, {"Can't move Symbol/Package: ", 99360}, {}},
    LibError{20, {"Can't save Part: ", 99375}, {}},
    LibError{21, {"Range Error: ", 991089}, {}},
    LibError{22, {"Wrong output file extension", 991413}, {}, false},
    LibError{51, {"Pin assignment(s) missing or not matching entry names in group symbol.", 991038}, {}},
    LibError{52, {"Pin: ", 991043}, {" already assigned", 99195}},
    LibError{55, {"Incomplete Part description.", 99772}, {}, false},
    LibError{62, {"Can't create Part: ", 99302}, {}},
    LibError{63, {"Can't create group in Part: ", 99304}, {}},
    LibError{65, {"Can't create P/S pin in Part: ", 99314}, {}},
    LibError{66, {"Can't create signal pin in Part: ", 99323}, {}},
    LibError{70, {"No Part File selected", 99940}, {}, false},
    LibError{72, {"Can't create Symbol/Package: ", 99327}, {}},
    LibError{80, {"Can't open library: ", 99361}, {}},
    LibError{83, {"Can't create Padstack: ", 99317}, {}},
    LibError{85, {"Can't create item in Symbol/Package: ", 99307}, {}},
};

}  // namespace

const LibError* FindLibError(std::int32_t code) {
    // The scan returns the first match, so a second row with the same code would never be reached.
    for (const LibError& row : kLibErrors) {
        if (row.Code == code) return &row;
    }
    return nullptr;
}

}  // namespace common
