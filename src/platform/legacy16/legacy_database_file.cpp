// The database file reader of the legacy kernel: the text form of docs/file-formats.md, read line
// by line into a database of its own, which replaces the open one only once the whole file read.
#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>

#include "base/regular_file.h"
#include "platform/legacy16/legacy_fields.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/legacy16/legacy_kernel_state.h"

namespace kvxkern16to32 {
namespace {

constexpr std::string_view kFormWord = "ZUZ16DB";
// Databases of the legacy kernel stay far below this; a larger file is none of ours.
constexpr std::size_t kMaxDatabaseBytes = std::size_t{1} << 30;

/// The state of one reading: which block is open, and which object the member lines after it
/// belong to.
class DatabaseReader {
  public:
    explicit DatabaseReader(LegacyKernel& kernel) : k_(kernel) {}

    /// One line's fields, the first a word; false when the line is a fault.
    bool Line(std::string_view raw, const std::vector<LegacyField>& fields);
    /// True when the file ended where it may.
    bool Finish() { return ended_ && firstHier_ != 0 && k_.DB_SetCurHier(firstHier_) != 0; }

  private:
    // While a block is open its lines go to BlockLine, whatever word they start with.
    enum class Block { None, Symbol, Device, PadStack, File };
    // The objects that can take member lines. An object with no entry here, such as a via, leaves
    // no owner open.
    enum class Owner { None, Net, Bus, Trace, LayComp, SchComp, Branch };

    // Takes the lines that may stand before any hierarchy, and opens the blocks.
    bool Head(const std::string& word, LegacyFieldReader& in);
    bool BlockLine(std::string_view raw, const std::string& word, const std::vector<LegacyField>& fields);
    // Takes the objects that live in the current hierarchy, and opens an owner for those with
    // members.
    bool Design(const std::string& word, LegacyFieldReader& in);
    bool Member(const std::string& word, LegacyFieldReader& in);
    /// Ends the member lines of the open owner: its stated count must match what followed.
    bool CloseOwner();
    void Own(Owner owner, Id16 id, Id16 expected = 0) {
        owner_ = owner;
        ownerId_ = id;
        expected_ = expected;
        seen_ = 0;
    }

    LegacyKernel& k_;
    // These three turn true in this order: form line, database name, END.
    bool formSeen_ = false;
    bool named_ = false;
    bool ended_ = false;
    Block block_ = Block::None;
    // The id from the block's first line, held until the end line hands the finished object to the
    // kernel.
    Id16 blockId_ = 0;
    std::string blockName_;
    // Raw lines of a symbol or device block, parsed together at its end.
    std::vector<std::string> blockLines_;
    // Filled line by line while its block is open, then handed over to the kernel.
    std::unique_ptr<LegacyPadStack> padStack_;
    LegacyFileBlock file_;
    Owner owner_ = Owner::None;
    Id16 ownerId_ = 0;
    // The count stated by the owner's own line. It is compared for nets and layout components and
    // has no effect for the other owners.
    Id16 expected_ = 0;
    std::int32_t seen_ = 0;
    // Id of the first hierarchy, 0 until one is read. Design lines are refused while it is 0, and
    // Finish makes this hierarchy current again after later ones have been.
    Id16 firstHier_ = 0;
};

bool DatabaseReader::Line(std::string_view raw, const std::vector<LegacyField>& fields) {
    // The caller passes no empty field list, so fields[0] exists. Any line with fields after END
    // is a fault.
    if (ended_ || fields[0].IsText) return false;
    const std::string& word = fields[0].Value;
    if (!formSeen_) {
        // The first line that has fields must be the form word and nothing else.
        formSeen_ = word == kFormWord && fields.size() == 1;
        return formSeen_;
    }
    // This comes before the keyword tests, because a block may hold words such as TEXT or ITEM
    // that mean something else outside it.
    if (block_ != Block::None) return BlockLine(raw, word, fields);
    LegacyFieldReader in(fields, 1);
    if (!named_) {
        std::string name;
        // The database is created last in the chain, so a line with a bad name or extra fields
        // creates none.
        named_ = word == "DATABASE" && in.Text(name) && in.AtEnd() && k_.DB_CreateEmptyDataBase(name) != 0;
        return named_;
    }
    if (word == "END") {
        // END also closes the last owner, so a net that is short of nodes at the end of the file
        // is still caught.
        ended_ = in.AtEnd() && CloseOwner();
        return ended_;
    }
    static constexpr std::array<std::string_view, 10> kMembers = {
        "NODE", "MEMBER", "LINE", "ARC", "LINK", "POINT", "TEXT", "ITEM", "LAYOUTTEXT", "LAYOUTITEM"};
    // Member words are tested before CloseOwner, since they belong to the owner that is still
    // open.
    if (std::find(kMembers.begin(), kMembers.end(), word) != kMembers.end()) return Member(word, in);
    // Any other word ends the owner. A net that states 3 nodes and is followed by 2 makes the line
    // after them the fault.
    if (!CloseOwner()) return false;
    static constexpr std::array<std::string_view, 7> kHeads = {
        "LAYER", "SYMBOLDEF", "DEVICEDEF", "VIAPADSTACK", "HIER", "PAGE", "FILE"};
    if (std::find(kHeads.begin(), kHeads.end(), word) != kHeads.end()) return Head(word, in);
    return Design(word, in);
}

bool DatabaseReader::Head(const std::string& word, LegacyFieldReader& in) {
    if (word == "LAYER") {
        Id16 n = 0;
        std::string name;
        // Layer numbers start at 1 and go up to kLegacyLayerCount inclusive.
        if (!in.Number(n) || n < 1 || n > kLegacyLayerCount || !in.Text(name) || !in.AtEnd()) return false;
        k_.O_Rename(k_.OA_Object(k_.DB_LayerArray(), n), name);
        return true;
    }
    if (word == "SYMBOLDEF") {
        // The id goes straight into the member, because the symbol is not added until ENDSYMBOL.
        // An id of 0 is refused here, before the block's lines are collected.
        if (!in.Number(blockId_) || blockId_ == 0 || !in.Text(blockName_) || !in.AtEnd()) return false;
        block_ = Block::Symbol;
        blockLines_.clear();
        return true;
    }
    if (word == "DEVICEDEF") {
        if (!in.Number(blockId_) || blockId_ == 0 || !in.AtEnd()) return false;
        block_ = Block::Device;
        blockLines_.clear();
        return true;
    }
    if (word == "VIAPADSTACK") {
        padStack_ = std::make_unique<LegacyPadStack>();
        // A reference into the new pad stack, so the fields read below land in the object itself.
        LegacyPadStackRec& rec = padStack_->Rec;
        if (!in.Number(blockId_) || blockId_ == 0 || !in.Number(rec.Status) || !in.Number(rec.HoleDiameter) ||
            !in.Number(rec.HoleCategory) || !in.AtEnd())
            return false;
        // The status is held by the object as well as by its record, and both are set from the
        // line.
        padStack_->Status = rec.Status;
        block_ = Block::PadStack;
        return true;
    }
    if (word == "FILE") {
        // The block opens only if its first line was good; from then on file_ collects the
        // contents.
        if (!file_.Start(in)) return false;
        block_ = Block::File;
        return true;
    }
    if (word == "HIER") {
        Id16 id = 0, status = 0;
        std::string name;
        if (!in.Number(id) || !in.Number(status) || !in.Text(name) || !in.AtEnd() ||
            k_.DB_CreateHierarchy(id, name, status) == 0)
            return false;
        // A second hierarchy leaves the first one's id in place for Finish.
        if (firstHier_ == 0) firstHier_ = id;
        // Creating a hierarchy makes it current only if none was, so this call is what sends the
        // pages and objects that follow into the new one.
        return k_.DB_SetCurHier(id) != 0;
    }
    if (word == "PAGE") {
        Id16 id = 0, status = 0;
        std::string name;
        // The page goes into the current hierarchy, so a PAGE line before the first HIER line
        // fails.
        return in.Number(id) && in.Number(status) && in.Text(name) && in.AtEnd() &&
               k_.DB_CreatePage(id, name, status) != 0;
    }
    return false;
}

bool DatabaseReader::BlockLine(std::string_view raw, const std::string& word,
                               const std::vector<LegacyField>& fields) {
    if (block_ == Block::File) {
        // Contents are passed on raw, not as split fields. Only ENDFILE standing alone ends the
        // block.
        if (fields.size() != 1 || word != "ENDFILE") return file_.AddLine(raw);
        block_ = Block::None;
        // The bytes are moved out only after Whole has accepted them, so an incomplete file is a
        // fault and is not created.
        return file_.Whole() &&
               k_.F_CreateFile(file_.Id, file_.Name, file_.Status, std::move(file_.Bytes)) != 0;
    }
    // The end word must suit the open block: ENDDEVICE inside a symbol counts as one of the
    // symbol's own lines.
    const bool ends = fields.size() == 1 && ((block_ == Block::Symbol && word == "ENDSYMBOL") ||
                                             (block_ == Block::Device && word == "ENDDEVICE") ||
                                             (block_ == Block::PadStack && word == "ENDPADSTACK"));
    if (ends) {
        // The kind is copied because block_ is cleared before the object is added.
        const Block block = block_;
        block_ = Block::None;
        if (block == Block::PadStack) return k_.S_AddPadStack(blockId_, std::move(padStack_)) != 0;
        if (block == Block::Device) {
            std::unique_ptr<LegacyDevice> device = ParseLegacyDevice(blockLines_);
            // A block that did not parse gives a null device, which makes the end line the fault.
            return device && k_.D_AddDevice(blockId_, std::move(device)) != 0;
        }
        std::unique_ptr<LegacySymbol> symbol = ParseLegacySymbol(blockLines_);
        if (!symbol) return false;
        // The name comes from the SYMBOLDEF line and replaces whatever the parser may have set.
        symbol->Name = blockName_;
        return k_.S_AddSymbol(blockId_, std::move(symbol)) != 0;
    }
    if (block_ == Block::PadStack) {
        LegacyFieldReader in(fields, 1);
        LegacyItemRec rec;
        // A pad stack holds just these two kinds of line; the last argument tells the item reader
        // which of the two it has.
        if ((word != "ITEM" && word != "TEXT") || !ReadLegacyItem(in, rec, word == "TEXT")) return false;
        // Stops the shapes at the largest count an Id16 can hold.
        if (padStack_->Shapes.Items.size() >= static_cast<std::size_t>(std::numeric_limits<Id16>::max()))
            return false;
        auto item = std::make_unique<LegacyItem>();
        // The status is taken before rec is moved from on the next line.
        item->Status = rec.Status;
        item->Rec = std::move(rec);
        padStack_->Shapes.Items.push_back(std::move(item));
        return true;
    }
    // Symbol and part lines are read as a library entry's, once the block is whole.
    blockLines_.emplace_back(raw);
    return true;
}

bool DatabaseReader::Design(const std::string& word, LegacyFieldReader& in) {
    if (firstHier_ == 0) return false;  // design objects belong to a hierarchy
    Id16 id = 0;
    // The id is the first field after the word for all the objects below.
    if (!in.Number(id)) return false;
    if (word == "NET" || word == "BUS") {
        LegacyNetRec rec;
        if (!in.Number(rec.Status) || !in.Text(rec.Name) || !in.Number(rec.Count) || rec.Count < 0 ||
            !in.AtEnd())
            return false;
        // For a net the count must be met exactly by its NODE lines. For a bus CloseOwner does not
        // compare it, but N_SetBusMember uses it as the highest member number.
        Own(word == "NET" ? Owner::Net : Owner::Bus, id, rec.Count);
        return (word == "NET" ? k_.N_AddNet(id, rec) : k_.N_AddBus(id, rec)) != 0;
    }
    // Both words have the same fields but go into separate maps. No owner is opened, because
    // neither takes member lines.
    if (word == "VIA" || word == "BEND") {
        LegacyViaRec rec;
        if (!in.Number(rec.Status) || !in.Number(rec.X) || !in.Number(rec.Y) || !in.Number(rec.Value1) ||
            !in.Number(rec.Value2) || !in.AtEnd())
            return false;
        return (word == "VIA" ? k_.V_AddVia(id, rec) : k_.T_AddBendPoint(id, rec)) != 0;
    }
    if (word == "TRACE") {
        LegacyTraceRec rec;
        if (!in.Number(rec.Status) || !in.Number(rec.Value1) || !in.Number(rec.RecordCount) || !in.AtEnd())
            return false;
        // No count is passed on. T_AddRecord checks record numbers against the stated RecordCount
        // instead, so a trace may have fewer records than it states.
        Own(Owner::Trace, id);
        return k_.T_AddTrace(id, rec) != 0;
    }
    if (word == "LAYCOMP") {
        LegacyLayCompRec rec;
        if (!in.Number(rec.Status) || !in.Text(rec.Name) || !in.Number(rec.X) || !in.Number(rec.Y) ||
            !in.Number(rec.Angle) || !in.Number(rec.Value1) || !in.Number(rec.Value2) ||
            !in.Number(rec.Value3) || !in.Number(rec.LinkCount) || rec.LinkCount < 0 || !in.AtEnd())
            return false;
        // The stated link count is kept here for checking. The kernel's own count starts at 0 and
        // rises with the LINK lines.
        Own(Owner::LayComp, id, rec.LinkCount);
        return k_.L_AddComponent(id, rec) != 0;
    }
    if (word == "JUNCTION") {
        LegacyJunctionRec rec;
        if (!in.Number(rec.Status) || !in.Number(rec.Page) || !in.Number(rec.X) || !in.Number(rec.Y) ||
            !in.AtEnd())
            return false;
        return k_.J_AddJunction(id, rec) != 0;
    }
    if (word == "SCHCOMP") {
        LegacySchCompRec rec;
        // The fields are read in the order of the line, which is not that of their numbers: Page
        // stands between Value4 and Value5, and Angle before Value6. Changing the order would
        // still parse but would put numbers in the wrong fields.
        if (!in.Number(rec.Status) || !in.Text(rec.Name) || !in.Number(rec.X) || !in.Number(rec.Y) ||
            !in.Number(rec.Value1) || !in.Number(rec.Value2) || !in.Number(rec.Value3) ||
            !in.Number(rec.Value4) || !in.Number(rec.Page) || !in.Number(rec.Value5) ||
            !in.Number(rec.Angle) || !in.Number(rec.Value6) || !in.AtEnd())
            return false;
        Own(Owner::SchComp, id);
        return k_.C_AddComponent(id, rec) != 0;
    }
    if (word == "BRANCH") {
        LegacyBranchRec rec;
        if (!in.Number(rec.Status) || !in.Number(rec.Value1) || !in.Number(rec.Page) ||
            !in.Number(rec.RecordCount) || !in.AtEnd())
            return false;
        // As with a trace, the record numbers are checked against RecordCount by the kernel, not
        // counted here.
        Own(Owner::Branch, id);
        return k_.B_AddBranch(id, rec) != 0;
    }
    return false;
}

bool DatabaseReader::Member(const std::string& word, LegacyFieldReader& in) {
    if (word == "LAYOUTTEXT" || word == "LAYOUTITEM") {
        LegacyItemRec rec;
        // These belong to the hierarchy and not to the open owner, so they close it first and its
        // count is checked. A NODE line after one of them is then a fault.
        return firstHier_ != 0 && CloseOwner() && ReadLegacyItem(in, rec, word == "LAYOUTTEXT") &&
               k_.T_AddLayoutText(rec) != 0;
    }
    switch (owner_) {
        case Owner::Net:
            if (word == "NODE") {
                Id16 node = 0;
                LegacyNodeRec rec;
                if (!in.Number(node) || !in.Number(rec.Flags) || !in.Number(rec.Value1) ||
                    !in.Number(rec.Value2) || !in.Number(rec.Value3) || !in.Number(rec.Value4) ||
                    !in.Number(rec.X) || !in.Number(rec.Y) || !in.AtEnd())
                    return false;
                // Counted before the comparison: with 2 nodes stated, the third makes seen_ 3 and
                // is refused at its own line.
                return ++seen_ <= expected_ && k_.N_AddNode(ownerId_, node, rec) != 0;
            }
            return false;
        case Owner::Bus:
            if (word == "MEMBER") {
                Id16 member = 0, net = 0;
                // The net is given by its id alone.
                return in.Number(member) && in.Number(net) && in.AtEnd() &&
                       k_.N_SetBusMember(ownerId_, member, net) != 0;
            }
            return false;
        case Owner::Trace:
            if (word == "LINE" || word == "ARC") {
                Id16 n = 0;
                LegacyTraceSegRec rec;
                // The kind is read before the rest because it decides which fields follow.
                if (!in.Number(n) || !in.Number(rec.Kind)) return false;
                // The kind decides the record's form, so a line cannot carry an arc's kind.
                if (rec.IsArc() != (word == "ARC")) return false;
                // An arc has three fields here and a line four; X and Y follow in both.
                const bool fields = word == "ARC" ? in.Number(rec.VectorX) && in.Number(rec.VectorY) &&
                                                        in.Number(rec.ArcValue)
                                                  : in.Number(rec.Value1) && in.Number(rec.Value2) &&
                                                        in.Number(rec.Width) && in.Number(rec.Gap);
                return fields && in.Number(rec.X) && in.Number(rec.Y) && in.AtEnd() &&
                       k_.T_AddRecord(ownerId_, n, rec) != 0;
            }
            return false;
        case Owner::Branch:
            if (word == "POINT") {
                Id16 n = 0;
                LegacyBranchSegRec rec;
                return in.Number(n) && in.Number(rec.Value1) && in.Number(rec.Value2) && in.Number(rec.X) &&
                       in.Number(rec.Y) && in.AtEnd() && k_.B_AddRecord(ownerId_, n, rec) != 0;
            }
            // Branches take TEXT and ITEM like the components do. The test of owner_ below keeps
            // LINK for layout components.
            [[fallthrough]];
        case Owner::LayComp:
        case Owner::SchComp:
            if (word == "LINK" && owner_ == Owner::LayComp) {
                Id16 schComp = 0;
                ++seen_;
                // One LINK more than stated fails here, and one fewer fails in CloseOwner.
                return in.Number(schComp) && in.AtEnd() && seen_ <= expected_ &&
                       k_.L_AddSchCompId(ownerId_, schComp) != 0;
            }
            if (word == "TEXT" || word == "ITEM") {
                LegacyItemRec rec;
                if (!ReadLegacyItem(in, rec, word == "TEXT")) return false;
                // The branch case is what remains once both component owners are ruled out.
                const Id16 added = owner_ == Owner::LayComp   ? k_.L_AddText(ownerId_, rec)
                                   : owner_ == Owner::SchComp ? k_.C_AddText(ownerId_, rec)
                                                              : k_.B_AddText(ownerId_, rec);
                return added != 0;
            }
            return false;
        case Owner::None:
            return false;
    }
    return false;
}

bool DatabaseReader::CloseOwner() {
    // True for owners whose count need not match. It is also true when no owner is open, so
    // closing twice is harmless.
    const bool counted = owner_ != Owner::Net && owner_ != Owner::LayComp;
    const bool matches = counted || seen_ == expected_;
    // The owner is cleared even on a mismatch, which ends the reading anyway.
    owner_ = Owner::None;
    return matches;
}

}  // namespace

Id16 LegacyKernel::DB_LoadDataBase(const std::string& path) {
    std::error_code error;
    const auto text = base::ReadRegularFile(path, error, kMaxDatabaseBytes);
    // When no text comes back the result is 0 and the open database stays as it was. The error
    // code is not passed on.
    return text ? DB_ReadDataBase(*text) : 0;
}

Id16 LegacyKernel::DB_ReadDataBase(std::string_view text, std::size_t* faultLine) {
    // A kernel of its own takes the file, handing out handles from where ours stand, so that the
    // database it makes can move over whole.
    LegacyKernel scratch;
    // Starting from our next handle keeps the new handles apart from those already given out by
    // this kernel.
    scratch.nextHandle_ = nextHandle_;
    DatabaseReader reader(scratch);
    std::size_t number = 0;
    std::size_t start = 0;
    bool fault = false;
    // The fields of each line are written over those of the line before, so that a file of
    // hundreds of thousands of lines makes no new room for every one.
    std::vector<LegacyField> fields;
    while (start < text.size() && !fault) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline. The start then moves past the end of the text, which
        // ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Blank lines are counted but not passed on, so line numbers match the file and Line can
        // rely on a first field.
        fault = !SplitLegacyLine(line, fields) || (!fields.empty() && !reader.Line(line, fields));
    }
    if (fault || !reader.Finish()) {
        // When the lines were good but the file stopped too early, the fault is put one past the
        // last: 10 lines without END give 11.
        if (faultLine) *faultLine = fault ? number : number + 1;
        return 0;
    }
    // Nothing of this kernel has changed up to here, so a failed reading leaves the open database
    // in use.
    DB_DiscardDataBase();
    database_ = std::move(scratch.database_);
    // The handle table points at maps and items inside the new database, so the two have to move
    // together.
    handles_ = std::move(scratch.handles_);
    // Takes the counter on past the handles given out during the reading, so that the next new
    // handle is not one of them.
    nextHandle_ = scratch.nextHandle_;
    return 1;
}

}  // namespace kvxkern16to32
