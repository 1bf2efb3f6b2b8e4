// A mass update from a template that rewrites every part of a library of 10,000 parts, or the
// first argument, with no old data in it.
#include <cstdlib>

#include "mass_update.h"

int main(int argc, char** argv) {
    return bench::massupdate::RunMassUpdate("mass-update", argc > 1 ? std::atoi(argv[1]) : 10000, false);
}
