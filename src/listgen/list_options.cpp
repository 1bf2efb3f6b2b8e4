#include "listgen/list_options.h"

namespace listgen {

ListOptions::ListOptions() {
    ChooseMode(1);
}

void ListOptions::ChooseMode(int modeIndex) {
    if (modeIndex < 1 || modeIndex > 3) return;
    kind_ = static_cast<ListKind>(modeIndex - 1);
    optionChecked_ = {true, true, true, true};
    switch (kind_) {
        case ListKind::Parts:
            defaultListFile_ = "PartList.Txt";
            // The library check opens libraries for every part: it starts off.
            SetOption(3, false);
            return;
        case ListKind::Symbols:
            defaultListFile_ = "SymbList.Txt";
            break;
        case ListKind::Packages:
            defaultListFile_ = "PackList.Txt";
            break;
    }
    DeriveColumns();
}

void ListOptions::SetOption(int index, bool on) {
    optionChecked_.at(static_cast<std::size_t>(index)) = on;
    DeriveColumns();
}

void ListOptions::ChooseSelection(int index) {
    listAllFiles_ = index == 0;
    confirmLongRun_ = listAllFiles_ && usedInColumn_;
}

void ListOptions::DeriveColumns() {
    simCodeColumn_ = kind_ == ListKind::Symbols && optionChecked_[0];
    usedInColumn_ = (kind_ == ListKind::Symbols && optionChecked_[1]) ||
                    (kind_ == ListKind::Packages && optionChecked_[0]);
    confirmLongRun_ = usedInColumn_ && listAllFiles_;
}

std::array<OptionBox, 4> ListOptions::Boxes() const {
    switch (kind_) {
        case ListKind::Symbols:
            return {{{true, "Simulation Code ", 3160},
                     {true, "'Used in Part' List", 314},
                     {true, "Library Name", 99830},
                     {}}};
        case ListKind::Packages:
            return {{{true, "'Used in Part' List", 314}, {true, "Library Name", 99830}, {}, {}}};
        case ListKind::Parts:
            break;
    }
    return {{{true, "Package", 99816},
             {true, "No. of Groups", 3145},
             {true, "Symbol(s)", 3156},
             {true, "Check Symbol && Package Libraries", 3113}}};
}

}  // namespace listgen
