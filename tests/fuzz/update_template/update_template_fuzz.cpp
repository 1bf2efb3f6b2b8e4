// Any bytes as a completed mass update template, run against a part library of three parts: the
// run ends cleanly and leaves a library that still opens. Every library line is pointed at that
// library, so that the run changes nothing else whatever the input names.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_lines.h"
#include "common/file_service.h"
#include "common/message_boxes.h"
#include "fuzz/fuzz_support.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "viewer/massupdate/template_format.h"
#include "viewer/massupdate/template_run.h"

namespace {

namespace fs = std::filesystem;

struct Scratch {
    // First, so that it goes last, after everything that may hold its files.
    const fuzz::ScratchFolder Own{"templatefuzz"};
    const fs::path Folder = Own.Path();

    Scratch() {
        if (kernel::DB_CreateDataBase("FUZZ", "MAINHIER", "MAINPAGE") == 0) std::abort();
        const kernel::Library library =
            kernel::E_OpenLibrary(Pristine(), kernel::kPartLibTag, kernel::kLibWrite);
        if (!library) std::abort();
        const std::pair<const char*, const char*> parts[] = {
            {"7400", "DIP14 Quad NAND\x80OLD\x80X7400"}, {"7402", "DIP14"}, {"a74", "SO8 Small"}};
        for (const auto& [name, text] : parts) {
            const kernel::DeviceId id = kernel::D_CreateDevice(0, name, "U", text);
            kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "NAND2")), 1, "A");
            const kernel::LibWriter writer = kernel::E_OpenLibToWrite(library, name);
            if (!writer || !kernel::D_SaveDevice(id, writer)) std::abort();
            kernel::E_CloseLibWrite(library);
            kernel::OM_Delete(kernel::DB_DeviceMap(), id);
        }
        kernel::E_CloseLibrary(library);
    }
    fs::path Pristine() const { return Folder / "PRISTINE.PART"; }
    fs::path Library() const { return Folder / "TTL.PART"; }
    fs::path Template() const { return Folder / "update.txt"; }

    kernel::KernelState State;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    fs::copy_file(scratch.Pristine(), scratch.Library(), fs::copy_options::overwrite_existing);
    {
        base::LineSplitter lines(std::string_view(reinterpret_cast<const char*>(data), size));
        std::ofstream out(scratch.Template(), std::ios::binary | std::ios::trunc);
        for (std::string line; lines.Next(line);) {
            const bool library = massupdate::ClassifyTemplateLine(line) == massupdate::TemplateLine::Library;
            out << (library ? massupdate::LibraryLine(scratch.Library().string()) : line) << "\r\n";
        }
    }
    fuzz::SilentBoxes boxes;
    common::FileState state;
    common::FileService files(state, boxes);
    massupdate::UpdateFromTemplate(files, state, {scratch.Template(), -41, [](std::string_view) {}});
    const kernel::Library library =
        kernel::E_OpenLibrary(scratch.Library(), kernel::kPartLibTag, kernel::kLibRead);
    if (!library) std::abort();
    kernel::E_CloseLibrary(library);
    return 0;
}
