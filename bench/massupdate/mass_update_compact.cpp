// The mass update of mass-update on the library that one such update leaves, about half old data,
// as every second update of a library meets it: that update compacts the library.
#include <cstdlib>

#include "mass_update.h"

int main(int argc, char** argv) {
    return bench::massupdate::RunMassUpdate("mass-update-compact", argc > 1 ? std::atoi(argv[1]) : 10000,
                                            true);
}
