// Hierarchies, pages and components for those who build designs.
#include "kernel/design_builder.h"
#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;

namespace {

// Adds an object under a wanted key, or a fresh one for 0; a taken key is refused.
template <class T>
std::int32_t AddKeyed(impl::ObjMap<T>& map, std::int32_t id, std::unique_ptr<T> object) {
    if (id == 0) id = impl::FreshKey(map, 1);
    if (id == 0 || !map.Elements.emplace(id, std::move(object)).second) return 0;
    return id;
}

impl::Hierarchy* CurrentHierarchy() {
    Store* store = LiveStore();
    return store && store->Open() ? store->Open()->CurrentHierarchy() : nullptr;
}

std::unique_ptr<impl::Component> MakeComponent(impl::ObjKind kind, std::string_view name,
                                               const ComponentPlacement& place) {
    auto component = std::make_unique<impl::Component>(kind);
    component->Name = name;
    component->Status = 1;
    component->PartId = place.Part;
    component->SymbolOrPackageId = place.SymbolOrPackage;
    component->PageId = place.Page;
    component->X = place.X, component->Y = place.Y;
    component->Angle = place.Angle, component->Mirror = place.Mirror;
    return component;
}

}  // namespace

HierarchyId DB_AddHierarchy(HierarchyId id, std::string_view name) {
    Store* store = LiveStore();
    if (!store || !store->Open()) return 0;
    auto hier = std::make_unique<impl::Hierarchy>();
    hier->Name = name;
    return AddKeyed(store->Open()->Hierarchies, id, std::move(hier));
}

std::int32_t DB_AddPage(HierarchyId hierarchy, std::int32_t id, std::string_view name) {
    Store* store = LiveStore();
    impl::Design* design = store ? store->Open() : nullptr;
    if (!design) return 0;
    const auto found = design->Hierarchies.Elements.find(hierarchy);
    if (found == design->Hierarchies.Elements.end()) return 0;
    impl::Hierarchy& hier = *found->second;
    auto page = std::make_unique<impl::Page>();
    page->Name = name;
    const std::int32_t added = AddKeyed(hier.Pages, id, std::move(page));
    if (added != 0 && hier.CurrentPage == 0) hier.CurrentPage = added;
    return added;
}

ComponentId C_AddComponent(ComponentId id, std::string_view name, const ComponentPlacement& place) {
    impl::Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    ComponentPlacement onPage = place;
    if (onPage.Page == 0) onPage.Page = hier->CurrentPage;
    if (!hier->Pages.Elements.contains(onPage.Page)) return 0;
    return AddKeyed(hier->SchComponents, id, MakeComponent(impl::ObjKind::SchComponent, name, onPage));
}

ComponentId L_AddComponent(ComponentId id, std::string_view name, const ComponentPlacement& place) {
    impl::Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    ComponentPlacement board = place;
    board.Page = 0;
    return AddKeyed(hier->LayComponents, id, MakeComponent(impl::ObjKind::LayComponent, name, board));
}

}  // namespace kernel
