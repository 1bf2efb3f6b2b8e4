// KvxLocal32: the translated texts of the suite, looked up by message number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#define KVXLOCAL_API __attribute__((visibility("default")))

namespace locale {

struct MessageFileError;

/// The translation of a message number as a NUL-terminated Windows-1252 text, or nullptr when the
/// number has none (or no LocaleState exists). The text stays valid for the owner's lifetime, also
/// across a later Load: callers copy it, and never free it.
KVXLOCAL_API const char* L32_Object_GetMessage(std::int32_t number);

/// The one owner of the loaded messages. The host makes it before any server starts; a test may make
/// its own. While it lives, L32_Object_GetMessage answers from the file it loaded last.
class KVXLOCAL_API LocaleState {
  public:
    LocaleState();
    ~LocaleState();
    LocaleState(const LocaleState&) = delete;
    LocaleState& operator=(const LocaleState&) = delete;

    /// Replaces the messages by those of the file. On a file that can't be read the messages stay as
    /// they were and the result is false. Bad lines are skipped and listed in `skipped`.
    bool Load(const std::filesystem::path& path, std::string& error,
              std::vector<std::string>* skipped = nullptr);
    /// Forgets every translation, so the built-in texts show.
    void Clear();
    [[nodiscard]] const char* Find(std::int32_t number) const;

  private:
    struct Catalog;
    std::unique_ptr<Catalog> current_;
    LocaleState* previous_ = nullptr;
    // Texts handed out stay valid until the owner goes, so earlier catalogs are kept.
    std::vector<std::unique_ptr<Catalog>> retired_;
};

}  // namespace locale
