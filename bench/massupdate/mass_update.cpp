// A mass update from a template of 10,000 parts into one library, against one of 1,000 parts into
// another: the run must grow with the parts, not with the parts times the library.
#include <cstdio>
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

namespace {

class SilentBoxes : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

std::string Name(int i) {
    return "P" + std::to_string(i);
}

/// A library of `count` parts and a template that gives each of them new strings.
std::filesystem::path Prepare(const std::filesystem::path& folder, const std::string& stem, int count) {
    const auto library = folder / (stem + ".PART");
    const kernel::Library handle = kernel::E_OpenLibrary(library, kernel::kPartLibTag, kernel::kLibWrite);
    for (int i = 0; i < count; ++i) {
        const kernel::DeviceId id = kernel::D_CreateDevice(-50, Name(i), "U", "DIP14 Old\x80OLD\x80SIM");
        kernel::D_AddPin(kernel::D_GroupPinArray(id, kernel::D_AddGroup(id, "A", "NAND2")), 1, "A");
        (void)kernel::D_SaveDevice(id, kernel::E_OpenLibToWrite(handle, Name(i)));
        kernel::E_CloseLibWrite(handle);
    }
    kernel::OM_Delete(kernel::DB_DeviceMap(), -50);
    kernel::E_CloseLibrary(handle);
    const auto path = folder / (stem + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << "library:" << library.string() << "\r\n";
    for (int i = 0; i < count; ++i) out << Name(i) << " Full name " << i << "|CODE-" << i << "|^\r\n";
    return path;
}

}  // namespace

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const auto folder = bench::MemoryFolder("mass-update");
    const auto large = Prepare(folder, "LARGE", 10000);
    const auto small = Prepare(folder, "SMALL", 1000);
    SilentBoxes boxes;
    common::FileState files;
    common::FileService service(files, boxes);
    std::string log;
    auto run = [&](const std::filesystem::path& path) {
        log.clear();
        massupdate::UpdateFromTemplate(service, files,
                                       {path, -41, [&log](std::string_view entry) { log += entry; }});
    };
    run(large);
    bench::Note("log: " +
                log.substr(log.find('\n') + 1, log.find('\n', log.find('\n') + 1) - log.find('\n') - 1));
    return bench::Run({"mass-update", 12, [&] { run(large); }, [&] { run(small); }, 5});
}
