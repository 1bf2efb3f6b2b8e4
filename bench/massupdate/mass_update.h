// A mass update from a template that rewrites every part of a library, in a folder on disk with its
// syncs, against rewriting the library's resulting bytes with one sync and a rename.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/file_service.h"
#include "harness.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "viewer/massupdate/template_run.h"

namespace bench::massupdate {

class SilentBoxes : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

inline std::string Name(int i) {
    return "P" + std::to_string(i);
}

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

/// Writes the bytes into the file and syncs it.
inline void WriteSynced(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

inline void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0) std::abort();
    ::close(fd);
}

/// A library of `count` parts and a template that gives each of them new strings.
inline std::filesystem::path Prepare(const std::filesystem::path& library, int count) {
    const kernel::Library handle = kernel::E_OpenLibrary(library, kernel::kPartLibTag, kernel::kLibBatch);
    for (int i = 0; i < count; ++i) {
        const kernel::DeviceId id = kernel::D_CreateDevice(-50, Name(i), "U", "DIP14 Old\x80OLD\x80SIM");
        kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "NAND2")), 1, "A");
        (void)kernel::D_SaveDevice(id, kernel::E_OpenLibToWrite(handle, Name(i)));
        kernel::E_CloseLibWrite(handle);
    }
    kernel::OM_Delete(kernel::DB_DeviceMap(), -50);
    if (kernel::E_CloseLibrary(handle) == 0) std::abort();
    const auto path = library.parent_path() / "UPDATE.txt";
    std::ofstream out(path, std::ios::binary);
    out << "library:" << library.string() << "\r\n";
    for (int i = 0; i < count; ++i) out << Name(i) << " Full name " << i << "|CODE-" << i << "|^\r\n";
    return path;
}

/// Runs the case `name` on `count` parts. With `halfOld`, each round starts from the library as one
/// full update left it, about half of it old data.
inline int RunMassUpdate(const char* name, int count, bool halfOld) {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const bench::ScratchFolder folder(false);
    const auto library = folder / "LIB.PART";
    const auto templatePath = Prepare(library, count);
    SilentBoxes boxes;
    common::FileState files;
    common::FileService service(files, boxes);
    std::string log;
    auto work = [&] {
        log.clear();
        ::massupdate::UpdateFromTemplate(
            service, files, {templatePath, -41, [&log](std::string_view entry) { log += entry; }});
    };
    if (halfOld) work();
    const std::string before = ReadWhole(library);
    // Each round starts from the same library, on disk already.
    auto restore = [&] { WriteSynced(library, before); };
    restore();
    work();
    const std::string after = ReadWhole(library);
    bench::Note("log: " +
                log.substr(log.find('\n') + 1, log.find('\n', log.find('\n') + 1) - log.find('\n') - 1));
    bench::Note(std::to_string(count) + " parts, library of " + std::to_string(before.size()) + " bytes, " +
                std::to_string(after.size()) + " after");

    // The plain way to the same library: read what the run reads, write the result beside the
    // library, sync it, rename it into place and sync the folder.
    const auto target = folder / "FLOOR.PART";
    const auto temp = folder / "FLOOR.PART.tmp";
    std::size_t read = 0;
    auto floor = [&] {
        read = ReadWhole(templatePath).size() + ReadWhole(library).size();
        WriteSynced(temp, after);
        std::filesystem::rename(temp, target);
        SyncFolder(folder.Path());
    };
    const int status = bench::Run({name, 3, work, floor, 9, restore, restore});
    return read > 0 ? status : 1;
}

}  // namespace bench::massupdate
