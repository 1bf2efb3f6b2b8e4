#include "platform/kernel/store/object_clone.h"

namespace kernel::impl {

namespace {

template <class T>
std::unique_ptr<T> CopyPlain(const T& object) {
    auto copy = std::make_unique<T>(object);
    copy->Handle = 0;
    return copy;
}

void CopyItems(const ObjArray<Item>& from, ObjArray<Item>& to) {
    to.Elements.reserve(from.Elements.size());
    for (const auto& item : from.Elements) to.Elements.push_back(CopyPlain(*item));
}

}  // namespace

std::unique_ptr<Item> CloneItem(const Item& item) {
    return CopyPlain(item);
}

std::unique_ptr<PadStack> ClonePadStack(const PadStack& padstack) {
    auto copy = std::make_unique<PadStack>();
    static_cast<Obj&>(*copy) = padstack;
    copy->Handle = 0;
    copy->HoleDiameter = padstack.HoleDiameter;
    copy->HoleCategory = padstack.HoleCategory;
    CopyItems(padstack.Items, copy->Items);
    return copy;
}

std::unique_ptr<Symbol> CloneSymbol(const Symbol& symbol) {
    auto copy = std::make_unique<Symbol>();
    static_cast<Obj&>(*copy) = symbol;
    copy->Handle = 0;
    copy->SimCode = symbol.SimCode;
    copy->Entries.Elements.reserve(symbol.Entries.Elements.size());
    for (const auto& entry : symbol.Entries.Elements) copy->Entries.Elements.push_back(CopyPlain(*entry));
    CopyItems(symbol.Items, copy->Items);
    for (const auto& [key, padstack] : symbol.PadStacks.Elements)
        copy->PadStacks.Elements.emplace(key, ClonePadStack(*padstack));
    return copy;
}

}  // namespace kernel::impl
