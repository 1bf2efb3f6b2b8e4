/*
 * Opens a work database in both kernels, then converts the engine's tables, and writes input files
 * for the tests.
 */
#include "engine_fixture.h"

#include <fstream>

#include "converter/sys_tables.h"
#include "converter/work_databases.h"

namespace converter::testing {

EngineFixture::EngineFixture() {
    NewWorkDbase16(Engine);
    NewWorkDbase32(Engine);
    ConvertTables32(Engine);
}

std::filesystem::path EngineFixture::WriteInput(const std::string& name,
                                                const std::vector<std::string>& lines) {
    const auto path = folder_.Path() / name;
    // Binary mode keeps each CR LF exactly as written.
    std::ofstream out(path, std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
    return path;
}

}  // namespace converter::testing
