#include "platform/kernel/store/design_file.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/library/entry_crc.h"
#include "platform/kernel/store/field_bytes.h"
#include "platform/kernel/store/file_map_codec.h"
#include "platform/kernel/store/object_codec.h"

namespace kernel::impl {

namespace {

constexpr char kTag[8] = {'Z', 'U', 'Z', 'Q', 'P', 'B', '\x1A', '\0'};

enum Section : std::uint32_t {
    kHeader = 1,
    kTables = 2,
    kTextSizes = 3,
    kLayers = 4,
    kSymbols = 5,
    kDevices = 6,
    kPadStacks = 7,
    kHierarchies = 8,
    kConnectivity = 9,  // per hierarchy: nets, buses, vias, bend points, traces, junctions, branches
    kFileMap = 20,
};

bool IsWorkId(std::int32_t id) {
    return id <= -1 && id >= -99;
}

void WriteHierarchy(OutBytes& out, const Hierarchy& hier) {
    out.I32(hier.Status);
    out.Text(hier.Name);
    out.I32(hier.CurrentPage);
    WriteMap(out, hier.Pages, [](OutBytes& o, const Page& page) {
        o.I32(page.Status);
        o.Text(page.Name);
    });
    WriteMap(out, hier.SchComponents, [](OutBytes& o, const Component& c) { WriteComponent(o, c); });
    WriteMap(out, hier.LayComponents, [](OutBytes& o, const Component& c) { WriteComponent(o, c); });
    WriteItems(out, hier.LayoutTexts);
}

std::unique_ptr<Hierarchy> ReadHierarchy(InBytes& in) {
    auto hier = std::make_unique<Hierarchy>();
    hier->Status = in.I32();
    hier->Name = in.Text();
    hier->CurrentPage = in.I32();
    const bool whole = ReadMap(in, hier->Pages,
                               [](InBytes& i) {
                                   auto page = std::make_unique<Page>();
                                   page->Status = i.I32();
                                   page->Name = i.Text();
                                   return i.Good() ? std::move(page) : nullptr;
                               }) &&
                       ReadMap(in, hier->SchComponents,
                               [](InBytes& i) { return ReadComponent(i, ObjKind::SchComponent); }) &&
                       ReadMap(in, hier->LayComponents,
                               [](InBytes& i) { return ReadComponent(i, ObjKind::LayComponent); }) &&
                       ReadItems(in, hier->LayoutTexts);
    return whole ? std::move(hier) : nullptr;
}

void WriteNet(OutBytes& out, const Net& net) {
    out.I32(net.Status);
    out.Text(net.Name);
    out.U32(static_cast<std::uint32_t>(net.Nodes.size()));
    for (const auto& node : net.Nodes) {
        out.I32(node->Id);
        out.I32(node->Status);
        for (const std::int32_t value : node->Values) out.I32(value);
        out.I32(node->X), out.I32(node->Y);
    }
    out.U32(static_cast<std::uint32_t>(net.Members.size()));
    for (const auto& [number, netId] : net.Members) out.I32(number), out.I32(netId);
}

std::unique_ptr<Net> ReadNet(InBytes& in, ObjKind kind) {
    auto net = std::make_unique<Net>(kind);
    net->Status = in.I32();
    net->Name = in.Text();
    const std::uint32_t nodes = in.Count(32);
    for (std::uint32_t i = 0; i < nodes && in.Good(); ++i) {
        auto node = std::make_unique<NetNode>();
        node->Id = in.I32();
        node->Status = in.I32();
        for (std::int32_t& value : node->Values) value = in.I32();
        node->X = in.I32(), node->Y = in.I32();
        net->Nodes.push_back(std::move(node));
    }
    const std::uint32_t members = in.Count(8);
    for (std::uint32_t i = 0; i < members && in.Good(); ++i) {
        const std::int32_t number = in.I32();
        if (!net->Members.emplace(number, in.I32()).second) in.Fail();
    }
    return in.Good() ? std::move(net) : nullptr;
}

void WritePoint(OutBytes& out, const DesignPoint& point) {
    for (const std::int32_t value :
         {point.Status, point.X, point.Y, point.Value1, point.Value2, point.PageId})
        out.I32(value);
}

std::unique_ptr<DesignPoint> ReadPoint(InBytes& in, ObjKind kind) {
    auto point = std::make_unique<DesignPoint>(kind);
    for (std::int32_t* field :
         {&point->Status, &point->X, &point->Y, &point->Value1, &point->Value2, &point->PageId})
        *field = in.I32();
    return in.Good() ? std::move(point) : nullptr;
}

void WritePath(OutBytes& out, const DesignPath& path) {
    out.I32(path.Status), out.I32(path.Value1), out.I32(path.PageId), out.I32(path.LastRecord);
    out.U32(static_cast<std::uint32_t>(path.Records.size()));
    for (const auto& [no, r] : path.Records) {
        out.I32(no);
        for (const std::int32_t value : {r.Kind, r.X, r.Y, r.Value1, r.Value2, r.Width, r.Gap,
                                         std::int32_t{r.Arc}, r.VectorX, r.VectorY, r.ArcValue})
            out.I32(value);
    }
    WriteItems(out, path.Texts);
}

std::unique_ptr<DesignPath> ReadPath(InBytes& in, ObjKind kind) {
    auto path = std::make_unique<DesignPath>(kind);
    path->Status = in.I32(), path->Value1 = in.I32(), path->PageId = in.I32(), path->LastRecord = in.I32();
    const std::uint32_t records = in.Count(48);
    for (std::uint32_t i = 0; i < records && in.Good(); ++i) {
        const std::int32_t no = in.I32();
        PathRecord r;
        std::int32_t arc = 0;
        for (std::int32_t* field : {&r.Kind, &r.X, &r.Y, &r.Value1, &r.Value2, &r.Width, &r.Gap, &arc,
                                    &r.VectorX, &r.VectorY, &r.ArcValue})
            *field = in.I32();
        r.Arc = arc != 0;
        if (no < 1 || !path->Records.emplace(no, r).second) in.Fail();
    }
    if (!in.Good() || !ReadItems(in, path->Texts)) return nullptr;
    return path;
}

void WriteConnectivity(OutBytes& out, const Hierarchy& hier) {
    WriteMap(out, hier.Nets, WriteNet);
    WriteMap(out, hier.Buses, WriteNet);
    WriteMap(out, hier.Vias, WritePoint);
    WriteMap(out, hier.BendPoints, WritePoint);
    WriteMap(out, hier.Traces, WritePath);
    WriteMap(out, hier.Junctions, WritePoint);
    WriteMap(out, hier.Branches, WritePath);
}

bool ReadConnectivity(InBytes& in, Hierarchy& hier) {
    const auto of = [](ObjKind kind, auto read) { return [=](InBytes& i) { return read(i, kind); }; };
    return ReadMap(in, hier.Nets, of(ObjKind::Net, ReadNet)) &&
           ReadMap(in, hier.Buses, of(ObjKind::Bus, ReadNet)) &&
           ReadMap(in, hier.Vias, of(ObjKind::Via, ReadPoint)) &&
           ReadMap(in, hier.BendPoints, of(ObjKind::BendPoint, ReadPoint)) &&
           ReadMap(in, hier.Traces, of(ObjKind::Trace, ReadPath)) &&
           ReadMap(in, hier.Junctions, of(ObjKind::Junction, ReadPoint)) &&
           ReadMap(in, hier.Branches, of(ObjKind::Branch, ReadPath));
}

// Writes the objects of a design-wide map, work ids left out.
template <class T, class WriteOne>
void WriteDesignMap(OutBytes& out, const ObjMap<T>& map, WriteOne writeOne) {
    const auto kept = std::count_if(map.Elements.begin(), map.Elements.end(),
                                    [](const auto& element) { return !IsWorkId(element.first); });
    out.U32(static_cast<std::uint32_t>(kept));
    for (const auto& [key, object] : map.Elements) {
        if (IsWorkId(key)) continue;
        out.I32(key);
        writeOne(out, *object);
    }
}

void WriteSection(OutBytes& out, Section id, auto writeBody) {
    out.U32(id);
    const std::size_t block = out.Begin();
    writeBody(out);
    out.End(block);
}

bool ReadSection(InBytes& in, std::uint32_t id, DesignImage& image, bool& sawHeader) {
    Design& design = *image.Body;
    switch (id) {
        case kHeader:
            sawHeader = true;
            design.Status = in.I32();
            design.Name = in.Text();
            design.NextSymbol = in.I32();
            design.NextDevice = in.I32();
            design.CurrentHier = in.I32();
            return in.Good();
        case kTables: {
            const std::uint32_t count = in.Count(8);
            for (std::uint32_t i = 0; i < count && in.Good(); ++i) {
                const std::uint32_t n = in.U32();
                const std::uint32_t size = in.U32();
                const auto bytes = in.Raw(size);
                if (!in.Good() || n >= kTableCount || size != TableSize(static_cast<int>(n))) return false;
                image.Tables.Bytes[n].assign(bytes.begin(), bytes.end());
            }
            return in.Good();
        }
        case kTextSizes:
            for (TextSizeRec& size : image.TextSizes) {
                size.CharWidth = in.I32();
                size.CharHeight = in.I32();
                size.LineWidth = in.I32();
            }
            return in.Good();
        case kLayers:
            if (in.U32() != static_cast<std::uint32_t>(kLayerCount)) return false;
            for (auto& layer : design.Layers.Elements) {
                layer->Status = in.I32();
                layer->Name = in.Text();
            }
            return in.Good();
        case kSymbols:
            return ReadMap(in, design.Symbols, [](InBytes& i) { return ReadSymbol(i); });
        case kDevices:
            return ReadMap(in, design.Devices, [](InBytes& i) { return ReadDevice(i); });
        case kPadStacks:
            return ReadMap(in, design.PadStacks, [](InBytes& i) { return ReadPadStack(i); });
        case kHierarchies:
            return ReadMap(in, design.Hierarchies, [](InBytes& i) { return ReadHierarchy(i); });
        case kConnectivity: {
            // One block per hierarchy that has any, after the hierarchies themselves.
            const std::uint32_t count = in.Count(8);
            for (std::uint32_t n = 0; n < count && in.Good(); ++n) {
                const auto found = design.Hierarchies.Elements.find(in.I32());
                InBytes block = in.Block();
                if (found == design.Hierarchies.Elements.end() || !in.Good() ||
                    !ReadConnectivity(block, *found->second))
                    return false;
            }
            return in.Good();
        }
        case kFileMap:
            return ReadFileMap(in, design.Files);
        default:
            return true;  // a section of a later version
    }
}

// Fresh ids stay above every id in use, whatever the counters in the file say.
template <class T>
std::int32_t NextAbove(const ObjMap<T>& map, std::int32_t next) {
    const std::int32_t fresh = FreshKey(map, next);
    return fresh == 0 ? next : fresh;
}

}  // namespace

std::vector<std::byte> EncodeDesign(const Design& design, const SystemTables& tables,
                                    const TextSizeTable& sizes) {
    OutBytes out;
    out.Raw(std::as_bytes(std::span(kTag)));
    out.U32(kDesignFileVersion);
    WriteSection(out, kHeader, [&](OutBytes& o) {
        o.I32(design.Status);
        o.Text(design.Name);
        o.I32(design.NextSymbol);
        o.I32(design.NextDevice);
        o.I32(design.CurrentHier);
    });
    WriteSection(out, kTables, [&](OutBytes& o) {
        o.U32(static_cast<std::uint32_t>(kTableCount - 2));
        for (int n = 0; n < kTableCount; ++n) {
            if (IsKernelTable(n)) continue;
            o.U32(static_cast<std::uint32_t>(n));
            o.U32(static_cast<std::uint32_t>(tables.Bytes[n].size()));
            o.Raw(tables.Bytes[n]);
        }
    });
    WriteSection(out, kTextSizes, [&](OutBytes& o) {
        for (const TextSizeRec& size : sizes)
            o.I32(size.CharWidth), o.I32(size.CharHeight), o.I32(size.LineWidth);
    });
    WriteSection(out, kLayers, [&](OutBytes& o) {
        o.U32(static_cast<std::uint32_t>(design.Layers.Elements.size()));
        for (const auto& layer : design.Layers.Elements) o.I32(layer->Status), o.Text(layer->Name);
    });
    WriteSection(out, kSymbols, [&](OutBytes& o) {
        WriteDesignMap(o, design.Symbols, [](OutBytes& w, const Symbol& s) { WriteSymbol(w, s); });
    });
    WriteSection(out, kDevices, [&](OutBytes& o) {
        WriteDesignMap(o, design.Devices, [](OutBytes& w, const Device& d) { WriteDevice(w, d); });
    });
    WriteSection(out, kPadStacks, [&](OutBytes& o) {
        WriteMap(o, design.PadStacks, [](OutBytes& w, const PadStack& p) { WritePadStack(w, p); });
    });
    WriteSection(out, kHierarchies, [&](OutBytes& o) {
        WriteMap(o, design.Hierarchies, [](OutBytes& w, const Hierarchy& h) { WriteHierarchy(w, h); });
    });
    WriteSection(out, kConnectivity, [&](OutBytes& o) {
        o.U32(static_cast<std::uint32_t>(design.Hierarchies.Elements.size()));
        for (const auto& [id, hier] : design.Hierarchies.Elements) {
            o.I32(id);
            const std::size_t block = o.Begin();
            WriteConnectivity(o, *hier);
            o.End(block);
        }
    });
    WriteSection(out, kFileMap, [&](OutBytes& o) { WriteFileMap(o, design.Files); });
    out.U32(EntryCrc(out.Bytes()));
    return std::move(out.Bytes());
}

std::optional<DesignImage> DecodeDesign(std::span<const std::byte> bytes) {
    constexpr std::size_t kFrame = sizeof(kTag) + 4 + 4;
    if (bytes.size() < kFrame || std::memcmp(bytes.data(), kTag, sizeof(kTag)) != 0) return std::nullopt;
    const auto body = bytes.first(bytes.size() - 4);
    InBytes crcReader(bytes.last(4));
    if (crcReader.U32() != EntryCrc(body)) return std::nullopt;
    InBytes in(body.subspan(sizeof(kTag)));
    const std::uint32_t version = in.U32();
    if (version == 0 || version > kDesignFileVersion) return std::nullopt;

    DesignImage image{NewDesign({}), {}, DefaultTextSizes()};
    ResetTables(image.Tables, false);
    bool sawHeader = false;
    while (in.Good() && !in.AtEnd()) {
        const std::uint32_t id = in.U32();
        InBytes section = in.Block();
        if (!in.Good() || !ReadSection(section, id, image, sawHeader)) return std::nullopt;
    }
    Design& design = *image.Body;
    if (!in.Good() || !sawHeader) return std::nullopt;
    if (!design.Hierarchies.Elements.contains(design.CurrentHier)) design.CurrentHier = 0;
    design.NextSymbol = NextAbove(design.Symbols, design.NextSymbol);
    design.NextDevice = NextAbove(design.Devices, design.NextDevice);
    return image;
}

}  // namespace kernel::impl
