/*
 * Keeps one load flag per application in the string store, "1" or "0" under the key that LoadedKey
 * builds for writer and reader alike, and formats the state records.
 */
#include "platform/host/registry.h"

#include "platform/host/app_ids.h"

namespace host {
namespace {

std::string SignedField(std::int32_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace

std::string LoadedKey(std::string_view id) {
    // The inner call trims the id before the prefix goes on; blanks in front of it would otherwise
    // end up inside the key. " lib " gives "MW_LIB".
    return NormaliseId("MW_" + NormaliseId(id));
}

void PublishAppList(StringStore& store, std::span<const std::string_view> ids) {
    std::string list;
    for (const auto id : ids) {
        if (!list.empty()) list += ',';
        list += id;
        SetLoaded(store, id, false);
    }
    store.Set(kAllApsKey, list);
}

void SetLoaded(StringStore& store, std::string_view id, bool loaded) {
    store.Set(LoadedKey(id), loaded ? "1" : "0");
}

bool IsLoaded(const StringStore& store, std::string_view id) {
    // A value other than "1", an empty one included, counts as not loaded.
    return store.Get(LoadedKey(id)) == "1";
}

std::string FormatStateRecord(std::string_view caption, std::int32_t windowState, std::int32_t editOpen,
                              std::int32_t busy, std::int32_t modalDepth) {
    return std::string(caption) + "," + SignedField(windowState) + "," + SignedField(editOpen) + "," +
           SignedField(busy) + "," + SignedField(modalDepth);
}

}  // namespace host
