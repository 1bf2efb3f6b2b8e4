/*
 * Works out where the user's settings and data live and fills in what is missing there.
 * FindUserFolders turns the environment into two folders, which PrepareUserFiles then creates and
 * fills. The INI file comes last, because its library sections list what the library folder holds
 * by then. The first step that fails ends the work with its text in the result.
 */
#include "platform/host/first_run.h"

#include <algorithm>
#include <system_error>

#include "base/folder_sync.h"
#include "base/safe_write.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all come out as an empty path, which the caller reads as "not
// given".
fs::path FromVariable(const char* value) {
    if (value == nullptr || *value == '\0') return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();  // XDG says to ignore a relative one
}

bool MakeFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The second test catches a path that is there but is something other than a folder.
    if (ec || !fs::is_directory(folder)) {
        error = "Can't create the folder " + folder.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

// The copy goes to a hidden folder first, so a failed copy never leaves a half library folder; its
// files are on disk before it takes the library folder's name, so a crash leaves no empty ones.
bool CopySamples(const fs::path& samples, const fs::path& libDir, std::string& error, std::string& warning) {
    std::error_code ec;
    const fs::path temp = libDir.parent_path() / ".LIB.copying";
    // The temporary name is fixed, so what an interrupted earlier copy left there has to go first.
    fs::remove_all(temp, ec);
    fs::copy(samples, temp, fs::copy_options::recursive, ec);
    // A failed sync doesn't stop the move; it only leads to the warning below.
    const bool synced = !ec && base::SyncTree(temp);
    // After a failed copy the move is skipped, and ec still holds the copy's error for the
    // message.
    const base::MoveResult moved = ec ? base::MoveResult::Failed : base::MoveDurably(temp, libDir, ec);
    if (moved == base::MoveResult::Failed) {
        error = "Can't copy the sample libraries to " + libDir.string() + ": " + ec.message();
        // This reuses ec, so the message has to be built before it.
        fs::remove_all(temp, ec);
        return false;
    }
    if (!synced || moved == base::MoveResult::NotDurable) warning = base::kNotDurableText + libDir.string();
    return true;
}

// The simulator's files that ship beside the sample libraries go into a folder that is still empty,
// so that the user's own files, and the ones the user deleted, stay as they are.
bool CopyIntoEmptyFolder(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // A missing source, a target that holds anything and a target that can't be read all mean
    // there is nothing to copy, which counts as success.
    if (!fs::is_directory(from, ec) || !fs::is_empty(to, ec) || ec) return true;
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) error = "Can't copy the simulator files to " + to.string() + ": " + ec.message();
    return !ec;
}

// Looks at the folder itself, not at its subfolders. A folder that can't be opened gives an empty
// list.
std::vector<std::string> LibraryFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    }
    // A directory is read in no fixed order; sorting gives the same files the same numbers in the
    // INI file.
    std::sort(names.begin(), names.end());
    return names;
}

void AppendSection(std::string& text, const char* section, const std::vector<std::string>& files,
                   const char* extension) {
    text += std::string("\r\n[") + section + "]\r\n";
    int n = 0;
    for (const auto& file : files) {
        // The number counts matching files only: from A.PART, B.SYMBOL and C.PART, the extension
        // ".PART" gives "1=A.PART" and "2=C.PART". The comparison minds case.
        if (fs::path(file).extension() == extension) text += std::to_string(++n) + "=" + file + "\r\n";
    }
}

}  // namespace

UserFolders FindUserFolders(const std::function<const char*(const char*)>& getenv, std::string& error) {
    const fs::path home = FromVariable(getenv("HOME"));
    fs::path config = FromVariable(getenv("XDG_CONFIG_HOME"));
    fs::path data = FromVariable(getenv("XDG_DATA_HOME"));
    // HOME only fills in for a missing XDG variable. With HOME=/home/u and neither XDG variable
    // set, the settings go to /home/u/.config/zuzud32 and the data to
    // /home/u/.local/share/zuzud32.
    if (config.empty() && !home.empty()) config = home / ".config";
    if (data.empty() && !home.empty()) data = home / ".local" / "share";
    // HOME may be missing as long as both XDG variables are given. On failure both folders are
    // empty, never just one.
    if (config.empty() || data.empty()) {
        error = "Can't tell where your files go: HOME is not set (nor XDG_CONFIG_HOME and XDG_DATA_HOME).";
        return {};
    }
    return {config / "zuzud32", data / "zuzud32"};
}

std::string DefaultIniText(const UserFolders& folders, const std::vector<std::string>& libraryFiles) {
    const std::string lib = folders.LibDir().string();
    const std::string job = (folders.Data / "JOB").string();
    const std::string sys = (folders.Data / "SYS").string();
    const std::string sim = (folders.Data / "SIM").string();
    std::string text = "; Settings of the Zuzud32 library tools, made on the first run. Yours to change.\r\n";
    text += "[Zuzud32]\r\nLibDir=" + lib + "\r\nJobDir=" + job + "\r\nSysDir=" + sys +
            "\r\nQWT3JobDir=" + job + "\r\n";
    // These five keys all point to the one SIM folder.
    for (const char* key : {"QLScml", "QLSudn", "QLSmod", "QLSsbk", "QLSwrk"}) {
        text += std::string(key) + "=" + sim + "\r\n";
    }
    // One list feeds three sections, split by extension; a file with another extension appears in
    // none of them.
    AppendSection(text, "DEVLIBS", libraryFiles, ".PART");
    AppendSection(text, "SCHLIBS", libraryFiles, ".SYMBOL");
    AppendSection(text, "LAYLIBS", libraryFiles, ".PACKAGE");
    text += "\r\n[PADSTACKS]\r\nI=" + (folders.LibDir() / "PADSTACK.PADSTACK").string() + "\r\n";
    return text;
}

SetupResult PrepareUserFiles(const UserFolders& folders, const fs::path& samples) {
    SetupResult result;
    for (const auto& folder :
         {folders.Config, folders.Data, folders.Data / "JOB", folders.Data / "SYS", folders.Data / "SIM"}) {
        if (!MakeFolder(folder, result.Error)) return result;
    }
    std::error_code ec;
    if (!samples.empty()) {
        for (const char* folder : {"SYS", "SIM"}) {
            // SYS and SIM are looked for beside the samples folder: samples in /opt/x/LIB take
            // them from /opt/x/SYS and /opt/x/SIM.
            if (!CopyIntoEmptyFolder(samples.parent_path() / folder, folders.Data / folder, result.Error))
                return result;
        }
    }
    // Only a missing library folder is filled; one the user has emptied stays empty.
    if (!fs::exists(folders.LibDir(), ec) && !samples.empty() && fs::is_directory(samples, ec)) {
        if (!CopySamples(samples, folders.LibDir(), result.Error, result.Warning)) return result;
        result.CopiedSamples = true;
    }
    // An INI file already there is kept even when the samples were copied just now, so it gains no
    // entries for them.
    if (!fs::exists(folders.IniFile(), ec)) {
        // Read after the copy, so a new INI file names the libraries just put in place.
        const fs::path listed = fs::is_directory(folders.LibDir(), ec) ? folders.LibDir() : samples;
        if (!base::WriteFileSafely(folders.IniFile(), DefaultIniText(folders, LibraryFiles(listed)),
                                   &result.Error)) {
            result.Error = "Can't create the settings file: " + result.Error;
            return result;
        }
        result.CreatedIni = true;
    }
    // Set only here, so every early return above leaves it false.
    result.Ok = true;
    return result;
}

}  // namespace host
