// Saving symbols and parts into library entries and loading them back.
#include <optional>
#include <string>
#include <vector>

#include "kernel/devices.h"
#include "kernel/symbols.h"
#include "platform/kernel/entry_codec.h"
#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;

namespace {

// Moves symbols and devices between the open design and library entries, with the entry codec
// turning them into bytes and back. A save finds the object and gives the library registry a
// callback that encodes it; a load takes the tagged entry from a reader, decodes it and hands the
// object to the store under the caller's id. D_SaveWholeDevice and D_ChangeLibDevice bypass the
// store: one encodes texts given by the caller, the other rewrites the texts inside an existing
// entry.
template <class Decode>
auto Load(LibReader reader, std::string_view tag, Decode decode) -> decltype(decode({})) {
    // There is no test for a kernel here, so callers must make sure of one first; both loads do so
    // by asking for the live store.
    impl::LibraryRegistry& libraries = CurrentKernel()->Libraries();
    const auto data = libraries.TakeEntry(reader, tag);
    // A missing entry gives null, just like a decoder that returns null, so callers have one
    // failure to handle.
    return data ? decode(*data) : nullptr;
}

}  // namespace

std::int32_t S_SaveSymbol(SymbolId id, LibWriter writer) {
    const impl::Symbol* symbol = FindSymbol(id);
    if (!symbol) return 0;
    // The entry's name is supplied by the registry when it calls back, not read from the symbol.
    // The callback refers to the symbol in place, without a copy.
    return CurrentKernel()->Libraries().WriteEncoded(
               writer, kSymbolLibTag,
               [&](std::string_view name, std::vector<std::byte>& out, std::size_t at) {
                   impl::EncodeSymbol(*symbol, name, out, at);
               })
               ? 1
               : 0;
}

SymbolId S_LoadSymbol(SymbolId id, LibReader reader) {
    Store* store = LiveStore();
    // Tested before the reader is touched, so no entry is taken from it when there is no design to
    // hold the result.
    if (!store || !store->Open()) return 0;
    auto symbol =
        Load(reader, kSymbolLibTag, [](std::span<const std::byte> data) { return impl::DecodeSymbol(data); });
    // The decoded symbol is handed over to the store, whose answer is the id to use from then on.
    return symbol ? store->PutSymbol(id, std::move(symbol)) : 0;
}

std::int32_t D_SaveDevice(DeviceId id, LibWriter writer) {
    const impl::Device* device = FindDevice(id);
    if (!device) return 0;
    return CurrentKernel()->Libraries().WriteEncoded(
               writer, kPartLibTag,
               [&](std::string_view name, std::vector<std::byte>& out, std::size_t at) {
                   impl::EncodeDevice(*device, name, out, at);
               })
               ? 1
               : 0;
}

std::int32_t D_SaveWholeDevice(std::string_view prefix, std::string_view text,
                               std::span<const DevicePinText> supplyPins,
                               std::span<const DeviceGroupText> groups, LibWriter writer) {
    KernelImpl* kernel = CurrentKernel();
    if (!kernel) return 0;
    // The view borrows the caller's strings and spans and copies none of them, so they must stay
    // unchanged until the write is done. No device has to exist in a design.
    const impl::DeviceView device{0, prefix, text, supplyPins, groups};
    return kernel->Libraries().WriteEncoded(writer, kPartLibTag,
                                            [&](std::string_view, std::vector<std::byte>& out,
                                                std::size_t at) { impl::EncodeDevice(device, out, at); })
               ? 1
               : 0;
}

DeviceId D_LoadDevice(DeviceId id, LibReader reader) {
    Store* store = LiveStore();
    if (!store || !store->Open()) return 0;
    auto device =
        Load(reader, kPartLibTag, [](std::span<const std::byte> data) { return impl::DecodeDevice(data); });
    return device ? store->PutDevice(id, std::move(device)) : 0;
}

std::int32_t D_ChangeLibDevice(Library library, std::string_view name, const DeviceTextChange& change) {
    KernelImpl* kernel = CurrentKernel();
    if (!kernel) return kDeviceMissing;
    // The callback answers false both for texts it can't read and for a change the caller turns
    // down. This flag tells the two apart once the registry reports Declined.
    bool damaged = false;
    const impl::EntryChange done = kernel->Libraries().ChangeNamed(
        library, name, kPartLibTag, [&](std::span<const std::byte> data, std::vector<std::byte>& out) {
            const std::optional<impl::DeviceTexts> texts = impl::ReadDeviceTexts(data);
            damaged = !texts;
            if (damaged) return false;
            // These start as the old texts, and the caller's function may point them elsewhere.
            // What they point to must outlive that function, because the rewrite below still reads
            // it.
            std::string_view prefix = texts->Prefix, text = texts->Text;
            if (!change(prefix, text)) return false;
            impl::RewriteDeviceTexts(data, *texts, prefix, text, out);
            return true;
        });
    switch (done) {
        case impl::EntryChange::Missing:
            return kDeviceMissing;
        case impl::EntryChange::Unreadable:
            return kDeviceUnloadable;
        case impl::EntryChange::Declined:
            // Unreadable texts count as unloadable; a change turned down by the caller counts as
            // unchanged.
            return damaged ? kDeviceUnloadable : kDeviceUnchanged;
        case impl::EntryChange::Unsaved:
            // A change that couldn't be saved gets the same answer as one turned down, so callers
            // can't tell them apart.
            return kDeviceUnchanged;
        case impl::EntryChange::Saved:
            // Saved is the one listed outcome that leads to kDeviceChanged. There is no default,
            // so a new outcome would end there too unless it gets a case of its own.
            break;
    }
    return kDeviceChanged;
}

}  // namespace kernel
