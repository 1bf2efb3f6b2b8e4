// C_ schematic and L_ layout components of the current hierarchy, layout texts and help.
#include "kernel/components.h"
#include "platform/kernel/face/face_support.h"
#include "platform/kernel/store/map_scan.h"

namespace kernel {

using namespace face;

namespace {

// Null when there is no live store, no open design or no current hierarchy, so callers need just
// one test.
impl::Hierarchy* CurrentHierarchy() {
    Store* store = LiveStore();
    return store && store->Open() ? store->Open()->CurrentHierarchy() : nullptr;
}

// `layout` picks between two separate maps, so the same id can name a different component in each.
impl::Component* FindComponent(bool layout, ComponentId id) {
    impl::Hierarchy* hier = CurrentHierarchy();
    if (!hier) return nullptr;
    auto& map = layout ? hier->LayComponents.Elements : hier->SchComponents.Elements;
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

// The next component of the cursor's map that passes the test.
template <class Test>
ComponentId SearchComponents(MapCursor& cursor, Test test) {
    // The map comes from the cursor, not from the current hierarchy, and must be a component map;
    // otherwise the result is 0. This is why the L_ searches can forward to the C_ ones: the
    // cursor already says which side is searched.
    Store* store = LiveStore();
    auto* map = store ? store->FindAs<impl::ObjMap<impl::Component>>(cursor.Map, impl::SlotKind::ComponentMap)
                      : nullptr;
    return map ? impl::ScanNext(*map, cursor, [&](const impl::Component& c) { return test(c); }) : 0;
}

Object Named(impl::Component* component) {
    // A component was found through the live store, so LiveStore() needs no null test here.
    return component ? LiveStore()->HandleOf(*component) : Object{};
}

Array TextsOf(impl::Component* component) {
    return component ? LiveStore()->HandleOf(component->Texts) : Array{};
}

}  // namespace

ComponentId C_SearchDevice(MapCursor& cursor, DeviceId part) {
    return SearchComponents(cursor, [&](const impl::Component& c) { return c.PartId == part; });
}

ComponentId L_SearchDevice(MapCursor& cursor, DeviceId part) {
    return C_SearchDevice(cursor, part);
}

ComponentId C_SearchSymbol(MapCursor& cursor, SymbolId symbol) {
    // One field serves both sides: a layout component keeps its package id there, as
    // L_ReadComponent shows.
    return SearchComponents(cursor, [&](const impl::Component& c) { return c.SymbolOrPackageId == symbol; });
}

ComponentId L_SearchSymbol(MapCursor& cursor, SymbolId symbol) {
    return C_SearchSymbol(cursor, symbol);
}

Object C_Component(ComponentId id) {
    return Named(FindComponent(false, id));
}

Object L_Component(ComponentId id) {
    return Named(FindComponent(true, id));
}

std::int32_t L_ReadComponent(ComponentId id, LayCompRec& rec) {
    const impl::Component* component = FindComponent(true, id);
    if (!component) return 0;
    // Cleared first, so nothing of an earlier record remains beside the package id. When the
    // component isn't found, `rec` is left as it was.
    rec = LayCompRec{};
    rec.PackageId = component->SymbolOrPackageId;
    return 1;
}

Array C_CompTextArray(ComponentId id) {
    return TextsOf(FindComponent(false, id));
}

Array L_CompTextArray(ComponentId id) {
    return TextsOf(FindComponent(true, id));
}

Object T_LayoutText(std::int32_t n) {
    impl::Hierarchy* hier = CurrentHierarchy();
    // A missing hierarchy and an `n` without an element both end in an empty Object.
    impl::Item* item = hier ? Element(hier->LayoutTexts, n) : nullptr;
    return item ? LiveStore()->HandleOf(*item) : Object{};
}

void N_SetNodeView(std::int32_t view) {
    Store* store = LiveStore();
    // Any nonzero view counts as on. The flag belongs to the design, not to one hierarchy, and
    // without an open design the call does nothing.
    if (store && store->Open()) store->Open()->LayoutNodeView = view != 0;
}

std::int32_t H_DispTopic(QWidget* window, std::string_view helpFile, std::int32_t topic) {
    KernelImpl* kernel = CurrentKernel();
    if (!kernel || !kernel->Help) return 0;
    kernel->Help(window, helpFile, topic);
    // 1 says that the help hook was called, not that the topic was found.
    return 1;
}

}  // namespace kernel
