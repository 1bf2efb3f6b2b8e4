#include "common/configuration.h"

#include "base/ini_file.h"
#include "base/paths.h"
#include "common/file_service.h"

namespace common {

const std::vector<std::string>& Configuration::List(LibList list) const {
    switch (list) {
        case LibList::Parts:
            return DevLibList;
        case LibList::Symbols:
            return SchLibList;
        default:
            return LayLibList;
    }
}

std::filesystem::path Configuration::LibDir() const {
    return base::PathFromText(LibDirPath);
}

void GetIniFileName(Configuration& config, const StringStore& store) {
    config.IniFileName = store.Get("IniFile").value_or(std::string());
}

std::string GetIniString(const Configuration& config, FileState& files, std::string_view section,
                         std::string_view key, std::string_view fallback) {
    files.CurrentFile = config.IniFileName;
    std::string value(fallback);
    if (!config.IniFileName.empty()) {
        if (const auto ini = base::IniFile::Load(base::PathFromText(config.IniFileName))) {
            value = ini->Get(section, key, fallback);
        }
    }
    if (value.size() > kIniValueLimit) value.resize(kIniValueLimit);
    return value;
}

void GetLibDir(Configuration& config, FileState& files) {
    config.LibDirPath = GetIniString(config, files, "Zuzud32", "LibDir", kDefaultLibDir);
    config.LibFolders.fill(config.LibDirPath);
}

void ReadLibLists(Configuration& config, FileState& files) {
    struct Sequence {
        std::string_view Section;
        std::vector<std::string>& List;
        std::int32_t& Count;
    };
    const Sequence sequences[] = {{"DEVLIBS", config.DevLibList, config.DevLibCount},
                                  {"SCHLIBS", config.SchLibList, config.SchLibCount},
                                  {"LAYLIBS", config.LayLibList, config.LayLibCount}};
    for (const Sequence& s : sequences) {
        s.List.assign(1, std::string());
        s.Count = 0;
        for (int n = 1;; ++n) {
            std::string value = GetIniString(config, files, s.Section, std::to_string(n), "");
            if (value.empty()) break;
            s.List.push_back(std::move(value));
            ++s.Count;
        }
    }
}

}  // namespace common
