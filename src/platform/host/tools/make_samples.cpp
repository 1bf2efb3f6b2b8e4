// make_samples SOURCE OUTPUT: builds the sample libraries and design at build time.
#include <cstdio>

#include "kernel/kernel_state.h"
#include "platform/host/tools/sample_builder.h"

// Exits with 2 on a wrong call, with 1 when the build fails and with 0 after printing the counts.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_samples SOURCE-FOLDER OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    // Not used by name below, but BuildSamples needs a live kernel state, so this must be
    // constructed before the call and outlive it.
    kernel::KernelState kernelState;
    samples::BuildCounts counts;
    std::string error;
    if (!samples::BuildSamples(argv[1], argv[2], counts, error)) {
        std::fprintf(stderr, "make_samples: %s\n", error.c_str());
        return 1;
    }
    std::printf("make_samples: %d symbols, %d packages, %d padstacks, %d parts, %d components\n",
                counts.Symbols, counts.Packages, counts.Padstacks, counts.Parts, counts.Components);
    return 0;
}
