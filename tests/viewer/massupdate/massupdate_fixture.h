// Part libraries and external information databases for the mass update tests.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace massupdate::testing {

/// A part name and its text: package name, then optionally a blank and the strings joined by 128.
using FixturePart = std::pair<std::string, std::string>;

/// Gives the test process a kernel with an open design.
void EnsureKernel();
void WritePartLibrary(const std::filesystem::path& path, const std::vector<FixturePart>& parts);
/// The text and the prefix of a part in a library; empty when it is not there.
std::string PartText(const std::filesystem::path& path, const std::string& name);
std::string PartPrefix(const std::filesystem::path& path, const std::string& name);
/// Runs SQL statements against a new database file.
void MakeDatabase(const std::filesystem::path& path, const std::string& sql);
/// A table "Device" (Code key, PartName, Note) of `count` records: code "K<i>", name "N<i>".
void MakeNumberedDatabase(const std::filesystem::path& path, int count);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace massupdate::testing
