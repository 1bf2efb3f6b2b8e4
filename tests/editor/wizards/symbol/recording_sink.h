// A sink that keeps what a generator writes, measuring texts as the kernel does.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "editor/wizards/symbol/symbol_sink.h"

namespace editor::wizard::testing {

// Attributes comes first so that AddEntry can fill it alone; the position stays zero until
// PlaceEntry is called.
struct RecordedEntry {
    NewEntry Attributes;
    std::int32_t X = 0, Y = 0, ShiftX = 0, ShiftY = 0, Angle = 0;
};

struct RecordedItem {
    kernel::ItemRec Rec;
    std::string Text;
};

class RecordingSink : public SymbolSink {
  public:
    kernel::SymbolId Create(std::string_view name) override {
        // Recorded even when creation is made to fail, so an empty Name means Create was never
        // called. Id 0 stands for failure; 7 is just some other value.
        Name = name;
        return CreateFails ? 0 : 7;
    }
    std::int32_t AddEntry(const NewEntry& entry) override {
        Entries.push_back({entry});
        // The size after the push is the new entry's number, so numbers start at 1.
        return static_cast<std::int32_t>(Entries.size());
    }
    void PlaceEntry(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t sx, std::int32_t sy,
                    std::int32_t angle) override {
        // Entry numbers start at 1, the vector at 0. A number that was not handed out, 0 included,
        // makes at() throw instead of writing elsewhere.
        RecordedEntry& e = Entries.at(static_cast<std::size_t>(n - 1));
        e.X = x, e.Y = y, e.ShiftX = sx, e.ShiftY = sy, e.Angle = angle;
    }
    bool AddItem(const kernel::ItemRec& item, std::string_view text) override {
        // Copies the text, because a string_view need not outlive the call.
        Items.push_back({item, std::string(text)});
        return true;
    }
    /// The box of the entry positions and of every line's two ends and every circle; enough for the
    /// placeholder rules.
    kernel::ExtentRec Frame() override {
        bool any = false;
        kernel::ExtentRec f;
        auto add = [&](std::int32_t x, std::int32_t y) {
            // The first point seeds all four edges; otherwise the default record would take part
            // in the minimum and maximum. With nothing recorded the default record is returned.
            if (!any) f = {x, y, x, y};
            any = true;
            f = {std::min(f.Xmin, x), std::min(f.Ymin, y), std::max(f.Xmax, x), std::max(f.Ymax, y)};
        };
        for (const auto& e : Entries) add(e.X, e.Y);
        for (const auto& [r, text] : Items) {
            if (r.Type == kernel::kItemLine || r.Type == kernel::kItemRectangle)
                add(r.X, r.Y), add(r.X + r.P1, r.Y + r.P2);
            // P1 is the circle's radius here, while for lines and rectangles P1 and P2 are offsets
            // from the start.
            if (r.Type == kernel::kItemCircle) add(r.X - r.P1, r.Y - r.P1), add(r.X + r.P1, r.Y + r.P1);
        }
        return f;
    }
    kernel::TextExtentRec TextSize(std::int32_t w, std::int32_t h, std::int32_t count) override {
        // Each character is six width units wide: "10" at 10000 measures 120000 by 60000.
        return {6 * w * count, 6 * h};
    }
    // Angles are in thousandths of a degree. The remainder keeps its sign, so a negative angle
    // stays negative.
    std::int32_t AngleAdj(std::int32_t angle) override { return angle % 360000; }

    // Returns matches in the order they were written, which tests rely on when they index. The
    // pointers refer into Items and become invalid when another item is added or the sink goes
    // away.
    std::vector<const RecordedItem*> OfType(std::int32_t type) const {
        std::vector<const RecordedItem*> found;
        for (const auto& item : Items)
            if (item.Rec.Type == type) found.push_back(&item);
        return found;
    }
    // Gives the first text item with exactly this content, or null if there is none.
    const RecordedItem* Text(std::string_view text) const {
        for (const auto& item : Items)
            if (item.Rec.Type == kernel::kItemText && item.Text == text) return &item;
        return nullptr;
    }

    std::string Name;
    bool CreateFails = false;
    std::vector<RecordedEntry> Entries;
    std::vector<RecordedItem> Items;
};

}  // namespace editor::wizard::testing
