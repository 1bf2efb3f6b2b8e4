// One conversion engine for the whole of a fuzz run: both kernels with their untitled work
// databases, boxes that answer at once, and a scratch folder for the files an input becomes.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "converter/engine.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "fuzz/fuzz_support.h"
#include "kernel/kernel_state.h"

namespace fuzz {

struct ConverterEngine {
    // First, so that it goes last, after everything that may hold its files.
    const ScratchFolder Scratch{"convfuzz"};
    const std::filesystem::path Folder = Scratch.Path();

    ConverterEngine() {
        converter::NewWorkDbase16(Engine);
        converter::NewWorkDbase32(Engine);
        converter::ConvertTables32(Engine);
    }

    /// The input as a file of the scratch folder.
    std::filesystem::path Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const auto path = Folder / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }

    kernel::KernelState KernelState;
    kvxkern16to32::LegacyKernel K16;
    Q32_kvxKernel::KernelRoot K32;
    SilentBoxes Boxes;
    converter::ConversionEngine Engine{K16, K32, Boxes, {}, {}, {}, {}};
};

}  // namespace fuzz
