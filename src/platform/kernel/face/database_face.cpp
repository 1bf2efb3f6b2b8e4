// DB_: the open design, its maps and the design file.
#include "base/safe_write.h"
#include "kernel/database.h"
#include "platform/kernel/face/face_support.h"
#include "platform/kernel/store/address_space.h"
#include "platform/kernel/store/design_file.h"

namespace kernel {

using namespace face;

namespace {

// Far above any real design, and small enough that a hostile file cannot exhaust memory.
constexpr std::size_t kMaxDesignFile = std::size_t{1} << 30;

// A design can only come from a live store, so the functions below use LiveStore() without a test
// once they have a design or a hierarchy.
impl::Design* OpenDesign() {
    Store* store = LiveStore();
    return store ? store->Open() : nullptr;
}

impl::Hierarchy* CurrentHierarchy() {
    impl::Design* design = OpenDesign();
    return design ? design->CurrentHierarchy() : nullptr;
}

}  // namespace

Object DB_DataBase() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(*design) : Object{};
}

std::int32_t DB_CreateDataBase(std::string_view name, std::string_view hierarchy, std::string_view page) {
    Store* store = LiveStore();
    if (!store) return 0;
    store->Create(name, hierarchy, page);
    return 1;
}

std::int32_t DB_LoadDataBase(const std::filesystem::path& path) {
    Store* store = LiveStore();
    if (!store) return 0;
    // The file is read and decoded in full before the store is touched, so a file that can't be
    // read or decoded returns 0 and leaves the open design as it was.
    const auto bytes = impl::ReadWholeFile(path, kMaxDesignFile);
    auto image = bytes ? impl::DecodeDesign(*bytes) : std::nullopt;
    if (!image) return 0;
    store->Replace(std::move(image->Body), image->Tables, image->TextSizes);
    return 1;
}

std::int32_t DB_SaveDataBase(const std::filesystem::path& path) {
    Store* store = LiveStore();
    if (!store || !store->Open()) return 0;
    const auto bytes = impl::EncodeDesign(*store->Open(), store->Tables(), store->TextSizes());
    // A path that ends in a separator, such as "designs/", has no file name and is refused before
    // any file is touched.
    if (path.empty() || !path.has_filename()) return 0;
    base::SafeFile file(path);
    impl::RemoveOldTemporaries(file.Target());
    file.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!file.Commit()) return 0;
    // There are three results: 0 when nothing was committed, 1 when the file is committed and
    // durable, and kLibNotDurable when it is committed but not known to be durable. A caller must
    // not treat the last as a failed save.
    return file.Durable() ? 1 : kLibNotDurable;
}

std::int32_t DB_DiscardDataBase() {
    Store* store = LiveStore();
    if (!store || !store->Open()) return 0;
    store->Discard();
    return 1;
}

Map DB_SymbMap() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(design->Symbols) : Map{};
}

Map DB_DeviceMap() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(design->Devices) : Map{};
}

Map DB_PadStackMap() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(design->PadStacks) : Map{};
}

Map DB_HierarchyMap() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(design->Hierarchies) : Map{};
}

HierarchyId DB_CurHier() {
    impl::Design* design = OpenDesign();
    // The stored id is returned only while it still leads to a hierarchy; otherwise the caller
    // gets 0, which DB_SetCurHier refuses as an id.
    return design && design->CurrentHierarchy() ? design->CurrentHier : 0;
}

std::int32_t DB_SetCurHier(HierarchyId id) {
    impl::Design* design = OpenDesign();
    // A refused id changes nothing: with hierarchies 1 and 2 and 2 current, setting 5 returns 0
    // and 2 stays current.
    if (!design || id == 0 || !design->Hierarchies.Elements.contains(id)) return 0;
    design->CurrentHier = id;
    return 1;
}

Map DB_PageMap() {
    impl::Hierarchy* hier = CurrentHierarchy();
    return hier ? LiveStore()->HandleOf(hier->Pages) : Map{};
}

std::int32_t DB_CurPage() {
    impl::Hierarchy* hier = CurrentHierarchy();
    // Each hierarchy has its own current page, so a change of hierarchy changes the page too. A
    // page id that is no longer in the map reads as 0.
    return hier && hier->Pages.Elements.contains(hier->CurrentPage) ? hier->CurrentPage : 0;
}

std::int32_t DB_SetCurPage(std::int32_t id) {
    impl::Hierarchy* hier = CurrentHierarchy();
    // As with hierarchies, 0 and unknown ids are refused and the current page is kept.
    if (!hier || id == 0 || !hier->Pages.Elements.contains(id)) return 0;
    hier->CurrentPage = id;
    return 1;
}

Map DB_SchCompMap() {
    impl::Hierarchy* hier = CurrentHierarchy();
    return hier ? LiveStore()->HandleOf(hier->SchComponents) : Map{};
}

Map DB_LayCompMap() {
    impl::Hierarchy* hier = CurrentHierarchy();
    return hier ? LiveStore()->HandleOf(hier->LayComponents) : Map{};
}

Array DB_LayoutTextArray() {
    impl::Hierarchy* hier = CurrentHierarchy();
    return hier ? LiveStore()->HandleOf(hier->LayoutTexts) : Array{};
}

Array DB_LayerArray() {
    impl::Design* design = OpenDesign();
    return design ? LiveStore()->HandleOf(design->Layers) : Array{};
}

Address DB_TextSizeTable() {
    // A fixed address that needs a live store but no open design, unlike the maps and arrays
    // above.
    return LiveStore() ? impl::kTextSizeAddress : Address{};
}

}  // namespace kernel
