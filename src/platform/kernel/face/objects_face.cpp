// OM_, OA_, IA_ and O_: maps, arrays and single objects.
#include <algorithm>
#include <type_traits>

#include "kernel/objects.h"
#include "platform/kernel/face/face_support.h"
#include "platform/kernel/store/map_scan.h"

namespace kernel {

using namespace face;
using impl::MatchesAnyBit;
using impl::MatchesExactly;
using impl::Obj;

namespace {

// The next key of a scan whose object passes the test; the cursor must come from this map.
template <class Test>
Key SearchMap(Map map, MapCursor& cursor, Test test) {
    // The cursor carries the handle of the map it was made for. If it is used with another map the
    // answer is 0 and the cursor doesn't move.
    if (cursor.Map != map.Value) return 0;
    return WithMap(map.Value, Key{0}, [&](auto& objects) { return impl::ScanNext(objects, cursor, test); });
}

}  // namespace

MapCursor OM_GetFirst(Map map) {
    // WithMap serves only as a test here: the callback ignores the map, so false means the handle
    // is stale or names something other than a map. Such a handle gets an empty cursor.
    const bool isMap = WithMap(map.Value, false, [](auto&) { return true; });
    return isMap ? MapCursor{map.Value, 0, impl::kScanStart} : MapCursor{};
}

// Call again with the same cursor for the next match; 0 ends the scan.
Key OM_SearchMask(Map map, MapCursor& cursor, std::int32_t value, std::int32_t mask) {
    return SearchMap(map, cursor, [&](const Obj& o) { return MatchesExactly(o.Status, value, mask); });
}

Key OM_SearchName(Map map, MapCursor& cursor, std::string_view name) {
    return SearchMap(map, cursor, [&](const Obj& o) { return o.Name == name; });
}

Key OM_SearchNameMask(Map map, MapCursor& cursor, std::string_view name, std::int32_t value,
                      std::int32_t mask) {
    // Both tests are made on one object in one scan. Running the two single searches in turn on a
    // shared cursor would step past objects that fail just one of them.
    return SearchMap(map, cursor,
                     [&](const Obj& o) { return o.Name == name && MatchesExactly(o.Status, value, mask); });
}

Object OM_Object(Map map, Key key) {
    return WithMap(map.Value, Object{}, [&](auto& objects) {
        const auto found = objects.Elements.find(key);
        return found == objects.Elements.end() ? Object{} : LiveStore()->HandleOf(*found->second);
    });
}

// All refusals come before the padstack changes hands, so a failed add leaves it loose and still
// usable through its handle.
Key OM_Add(Map map, Object object, Key key) {
    Store* store = LiveStore();
    auto* padstacks =
        store ? store->FindAs<impl::ObjMap<impl::PadStack>>(map.Value, impl::SlotKind::PadStackMap) : nullptr;
    auto* padstack = store ? store->Find<impl::PadStack>(object, impl::ObjKind::PadStack) : nullptr;
    // Only padstacks are made before they have a place in a map.
    if (!padstacks || !padstack) return 0;
    // Key 0 asks for a new key. If none can be given, or the caller's key is taken, the add is
    // refused and no entry is replaced.
    if (key == 0) key = impl::FreshKey(*padstacks, 1);
    if (key == 0 || padstacks->Elements.contains(key)) return 0;
    auto owned = store->TakeLoose(*padstack);
    // A padstack already in a map can still be found by its handle but is no longer loose, so this
    // stops it from getting two owners.
    if (!owned) return 0;
    // Ownership passes from the loose list to the map: the old owner lets go first, then the same
    // object is wrapped under its own type, so it is never deleted twice.
    owned.release();
    padstacks->Elements.emplace(key, std::unique_ptr<impl::PadStack>(padstack));
    return key;
}

std::int32_t OM_Delete(Map map, Key key) {
    return WithMap(map.Value, 0, [&](auto& objects) {
        const auto found = objects.Elements.find(key);
        if (found == objects.Elements.end()) return 0;
        Store* store = LiveStore();
        // The store must forget the object while it still exists; after the move or the erase
        // below this reference would be dead.
        store->Forget(*found->second);
        using Objects = std::decay_t<decltype(objects)>;
        // WithMap builds this callback for every map type, so the choice is made at compile time.
        // Devices and symbols are handed to the store for reuse; objects of the other types are
        // destroyed by the erase.
        if constexpr (std::is_same_v<Objects, impl::ObjMap<impl::Device>> ||
                      std::is_same_v<Objects, impl::ObjMap<impl::Symbol>>)
            store->Recycle(std::move(found->second));
        objects.Elements.erase(found);
        return 1;
    });
}

void OM_MaskAll(Map map, std::int32_t value, std::int32_t mask) {
    WithMap(map.Value, 0, [&](auto& objects) {
        // Clears the bits of mask, then sets those of value: status 13 with mask 5 and value 4
        // becomes 8, then 12. Bits of value outside the mask are set as well.
        for (auto& [key, object] : objects.Elements) SetStatus(*object, (object->Status & ~mask) | value);
        return 0;
    });
}

std::int32_t OA_GetCount(Array array) {
    // Pin arrays are tried first because WithArray doesn't know their kind. They can only be
    // counted here: OA_Object gives an empty handle for them.
    if (Store* store = LiveStore())
        if (auto* pins = store->FindAs<impl::DevicePinArray>(array.Value, impl::SlotKind::PinArray))
            return static_cast<std::int32_t>(pins->Pins.size());
    return WithArray(array.Value, 0,
                     [](auto& objects) { return static_cast<std::int32_t>(objects.Elements.size()); });
}

Object OA_Object(Array array, std::int32_t n) {
    return WithArray(array.Value, Object{}, [&](auto& objects) {
        // Element checks n, which counts from 1, so 0 or a number past the end gives an empty
        // handle.
        auto* element = Element(objects, n);
        return element ? LiveStore()->HandleOf(*element) : Object{};
    });
}

std::int32_t OA_Add(Array array, Object item) {
    Store* store = LiveStore();
    auto* items = FindItemArray(array);
    auto* loose = store ? store->Find<impl::Item>(item, impl::ObjKind::Item) : nullptr;
    // The new element's number is returned as a 32-bit value, so an array that has reached that
    // limit takes no more.
    if (!items || !loose || items->Elements.size() >= INT32_MAX) return 0;
    auto owned = store->TakeLoose(*loose);
    if (!owned) return 0;  // already in an array
    owned.release();
    items->Elements.emplace_back(loose);
    return static_cast<std::int32_t>(items->Elements.size());
}

// Elements after n move down by one: after deleting 2 of 4, the old 3 answers to 2. A caller that
// deletes several should go from the highest number to the lowest.
std::int32_t OA_Delete(Array array, std::int32_t n) {
    Store* store = LiveStore();
    auto erase = [&](auto& objects) {
        if (!Element(objects, n)) return 0;
        const auto at = objects.Elements.begin() + (n - 1);
        // As in OM_Delete, this must run before the erase destroys the object.
        store->Forget(**at);
        objects.Elements.erase(at);
        return 1;
    };
    if (!store) return 0;
    if (auto* items = FindItemArray(array)) return erase(*items);
    if (auto* entries = store->FindAs<impl::ObjArray<impl::Entry>>(array.Value, impl::SlotKind::EntryArray))
        return erase(*entries);
    return 0;  // layers stay 32
}

std::int32_t OA_SearchMask(Array array, std::int32_t start, std::int32_t mask) {
    return WithArray(array.Value, 0, [&](auto& objects) {
        const auto count = static_cast<std::int32_t>(objects.Elements.size());
        // A start below 1 begins at the first element. To go on after a hit, pass its number plus
        // one; 0 means no more.
        for (std::int32_t n = std::max(start, 1); n <= count; ++n)
            if (MatchesAnyBit(objects.Elements[static_cast<std::size_t>(n - 1)]->Status, mask)) return n;
        return 0;
    });
}

void OA_MaskAll(Array array, std::int32_t value, std::int32_t mask) {
    WithArray(array.Value, 0, [&](auto& objects) {
        for (auto& object : objects.Elements) SetStatus(*object, (object->Status & ~mask) | value);
        return 0;
    });
}

std::int32_t IA_FindFreeLink(Array array) {
    const auto* items = FindItemArray(array);
    if (!items) return 0;
    // Starting at 0 makes an empty array give 1 and leaves negative links out of account.
    std::int64_t highest = 0;
    for (const auto& item : items->Elements) highest = std::max<std::int64_t>(highest, item->Rec.Link);
    // The answer is one above the highest link, and gaps aren't reused: links 3 and 7 give 8. At
    // the largest 32-bit value adding one would overflow, so 0 says that no link is free.
    return highest >= INT32_MAX ? 0 : static_cast<std::int32_t>(highest + 1);
}

std::int32_t IA_SearchMaskLink(Array array, std::int32_t start, std::int32_t mask, std::int32_t link) {
    const auto* items = FindItemArray(array);
    if (!items) return 0;
    const auto count = static_cast<std::int32_t>(items->Elements.size());
    for (std::int32_t n = std::max(start, 1); n <= count; ++n) {
        const impl::Item& item = *items->Elements[static_cast<std::size_t>(n - 1)];
        // Link 0 stands for any link, which leaves only the mask to decide.
        if ((link == 0 || item.Rec.Link == link) && MatchesAnyBit(item.Status, mask)) return n;
    }
    return 0;
}

TextRef O_GetName(Object object) {
    Store* store = LiveStore();
    const Obj* found = store ? store->Find(object) : nullptr;
    // Interning gives a reference to hand on, where O_NameOf gives the characters directly and
    // adds nothing to the text table.
    return found ? store->Texts().Intern(found->Name) : 0;
}

std::string_view O_NameOf(Object object) {
    Store* store = LiveStore();
    const Obj* found = store ? store->Find(object) : nullptr;
    // The view comes from the object's own name, so use it before the object is renamed or
    // deleted.
    return found ? found->Name.View() : std::string_view{};
}

void O_Rename(Object object, std::string_view name) {
    Store* store = LiveStore();
    if (Obj* found = store ? store->Find(object) : nullptr) found->Name.assign(name);
}

std::int32_t O_GetStatus(Object object) {
    Store* store = LiveStore();
    const Obj* found = store ? store->Find(object) : nullptr;
    // A missing object gives 0, the same as an object whose status is 0.
    return found ? found->Status : 0;
}

std::int32_t O_Mask(Object object, std::int32_t value, std::int32_t mask) {
    Store* store = LiveStore();
    Obj* found = store ? store->Find(object) : nullptr;
    if (!found) return 0;
    // Status 6 with mask 2 and value 1 becomes 4, then 5. Value 0 with mask 0 changes nothing and
    // so just reads the status. SetStatus keeps an item's record in step.
    SetStatus(*found, (found->Status & ~mask) | value);
    return found->Status;
}

}  // namespace kernel
