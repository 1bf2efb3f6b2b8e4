/*
 * Builds the main window's menu bar and keeps its named actions and menus in two maps, so that
 * other code reaches them by name instead of by pointer. The constructor adds the menus in bar
 * order and leaves the colour and layer menus to helpers. Later calls such as ApplyChecks and
 * SetLayerNames look actions up by the names given at construction, so a name changed in one place
 * must change in the others too.
 */
#include "editor/workspace/ui/main_menus.h"

#include <QAction>
#include <QMenu>
#include <iterator>

#include "platform/controls/text_bridge.h"

namespace editor {
namespace {

// Pairs the number used in an item's name with its caption. The numbers start at 32 and have a
// gap, so the position in the table cannot stand in for them: the "Grid" entry becomes
// "M_Ccolor(62)".
struct CategoryName {
    int Index;
    const char* Name;
};

// The drawing categories whose colour the Color menu sets; 62 and 63 are the view's own.
constexpr CategoryName kCategoryNames[] = {
    {32, "Comp.Outline"}, {33, "Comp.Name"},  {34, "Comp.Description"},
    {35, "Entry"},        {36, "Entry Name"}, {37, "Entry Number"},
    {38, "Pinout"},       {39, "Bus"},        {40, "Bus Name"},
    {41, "Wire"},         {42, "Wire Name"},  {43, "Junction"},
    {44, "Text"},         {45, "Node Mark"},  {62, "Grid"},
    {63, "Background"},
};

// The position here becomes the number in the action's name, so reordering the list moves names to
// other colours: "RED" is "M_Scolor(4)".
constexpr const char* kStandardColourNames[] = {
    "BLACK",    "BLUE",      "GREEN",      "CYAN",      "RED",      "MAGENTA",      "BROWN",  "LIGHTGRAY",
    "DARKGRAY", "LIGHTBLUE", "LIGHTGREEN", "LIGHTCYAN", "LIGHTRED", "LIGHTMAGENTA", "YELLOW", "WHITE",
};

// The position is the number in the action's name: "Dot" is "M_DrawStyle(2)".
constexpr const char* kStyleNames[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot"};

// Forms the name of one member of a numbered group: "M_DrawStyle" and 2 give "M_DrawStyle(2)". The
// layer items also use it for their first captions, where "Layer " and 0 give "Layer (0)".
std::string Indexed(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

QString LayerCaption(const std::string& name) {
    // A layer name is plain text in a menu: "&" would underline the next letter.
    return controls::ToQt(name).replace("&", "&&");
}

}  // namespace

MainMenus::MainMenus(QMenuBar* bar) {
    // Keeps the bar inside the window on platforms that would otherwise move it to a system-wide
    // menu bar.
    bar->setNativeMenuBar(false);
    QMenu* file = AddMenu(bar, "M_File", QObject::tr("&File"));
    AddItem(file, "M_LoadSmbS", QObject::tr("Load Symbol(s)"));
    AddItem(file, "M_SaveSmbS", QObject::tr("Save Symbol(s)"));
    AddItem(file, "M_LoadSmbL", QObject::tr("Load Package(s)"));
    AddItem(file, "M_SaveSmbL", QObject::tr("Save Package(s)"));
    AddItem(file, "M_LoadDevice", QObject::tr("Load Part(s)"));
    AddItem(file, "M_SaveDevice", QObject::tr("Save Part(s)"));
    file->addSeparator();
    AddItem(file, "M_Print", QObject::tr("&Print"));
    AddItem(file, "M_Psetup", QObject::tr("Printer &Setup"));
    AddItem(file, "M_Scopy", QObject::tr("Copy Screen to Clipboard"), false,
            QKeySequence(Qt::CTRL | Qt::Key_C));
    file->addSeparator();
    AddItem(file, "M_Exit", QObject::tr("E&xit"));

    // The bar's order is that of the commands' help numbers.
    AddColourMenu(bar);
    QMenu* style = AddMenu(bar, "M_Style", QObject::tr("S&tyle"));
    for (int i = 0; i < static_cast<int>(std::size(kStyleNames)); ++i)
        AddItem(style, Indexed("M_DrawStyle", i), QObject::tr(kStyleNames[i]), true);
    AddLayerMenu(bar);

    QMenu* edit = AddMenu(bar, "M_Edit", QObject::tr("&Edit"));
    // These numbers start at 1. Padstack is 4, the same number SettingsPanel::Fill compares
    // EditKind with.
    AddItem(edit, "M_FSI(1)", QObject::tr("Par&t"), true);
    AddItem(edit, "M_FSI(2)", QObject::tr("&Symbol"), true);
    AddItem(edit, "M_FSI(3)", QObject::tr("Pac&kage"), true);
    AddItem(edit, "M_FSI(4)", QObject::tr("&Padstack"), true);
    edit->addSeparator();
    AddItem(edit, "M_Restore", QObject::tr("&Restore"));
    AddItem(edit, "M_EndEdit", QObject::tr("&End Edit"));

    QMenu* prefs = AddMenu(bar, "M_Pref", QObject::tr("&Preferences"));
    AddItem(prefs, "M_Tbar", QObject::tr("Toolbar"), true, QKeySequence(Qt::CTRL | Qt::Key_B));
    AddItem(prefs, "M_Sbars", QObject::tr("Scroll Bars"), true, QKeySequence(Qt::CTRL | Qt::Key_R));
    AddItem(prefs, "M_Tpan", QObject::tr("Settings Panel"), true, QKeySequence(Qt::CTRL | Qt::Key_U));
    prefs->addSeparator();
    AddItem(prefs, "M_PlayerTop", QObject::tr("Active Layer On &Top"), true);
    AddItem(prefs, "M_LayerSq", QObject::tr("&Stacked Layers"), true);
    prefs->addSeparator();
    AddItem(prefs, "M_Measure", QObject::tr("X/Y Coords:"), false, QKeySequence(Qt::CTRL | Qt::Key_M));
    AddItem(prefs, "M_XYmeasure(0)", QObject::tr("Centre"), true);
    AddItem(prefs, "M_XYmeasure(1)", QObject::tr("Symbol Datum"), true);
    AddItem(prefs, "M_XYmeasure(2)", QObject::tr("RefPoint"), true);

    // This title opens no menu but is itself an action, so Action finds it and Menu does not.
    AddBarItem(bar, "M_SimCode", QObject::tr("&Sim. Code"));

    QMenu* view = AddMenu(bar, "M_View", QObject::tr("&View"));
    QMenu* symbol = AddMenu(view, "M_ViewSch", QObject::tr("&Symbol"));
    AddItem(symbol, "M_PAtext", QObject::tr("&PA Text"), true);
    AddItem(symbol, "M_Enumber", QObject::tr("&Entry Number"), true);
    AddItem(symbol, "M_MonoSch", QObject::tr("&Monochrome"), true);
    QMenu* package = AddMenu(view, "M_ViewLay", QObject::tr("&Package"));
    AddItem(package, "M_ActiveLayers", QObject::tr("&Active Layers"));
    AddItem(package, "M_TrueSize", QObject::tr("&True Size"), true);
    AddItem(package, "M_PadFrame", QObject::tr("&Pad Frames"), true);
    AddItem(package, "M_AgapView", QObject::tr("&Airgap View"), true);
    AddItem(package, "M_HrfView", QObject::tr("&Hrf Items"), true);
    AddItem(package, "M_Pnumber", QObject::tr("Pad &Numbers"), true);
    AddItem(package, "M_MonoLay", QObject::tr("&Monochrome"), true);

    QMenu* unit = AddMenu(bar, "M_UnitType", QObject::tr("&Unit"));
    AddItem(unit, "M_Inches", QObject::tr("&Inches"), true);
    AddItem(unit, "M_Mm", QObject::tr("&Millimeters"), true);

    AddBarItem(bar, "M_Help", QObject::tr("&?Help"));

    // The editing engine's yes-or-no question, shown as a popup only.
    auto* query = new QMenu(bar);
    query->setObjectName("M_Conf");
    menus_["M_Conf"] = query;
    // The question starts out empty; its text has to be set through Action("M_Query"). Being
    // disabled, the line reads as a heading and cannot be chosen.
    AddItem(query, "M_Query", QString())->setEnabled(false);
    query->addSeparator();
    AddItem(query, "M_Yes", QObject::tr("Yes"));
    AddItem(query, "M_No", QObject::tr("No"));
}

// Adds two groups of ticked items: the drawing categories, named by category number, and below
// them a submenu of standard colours, named by position.
void MainMenus::AddColourMenu(QMenuBar* bar) {
    QMenu* colour = AddMenu(bar, "M_Color", QObject::tr("&Color"));
    for (const CategoryName& category : kCategoryNames)
        AddItem(colour, Indexed("M_Ccolor", category.Index), QObject::tr(category.Name), true);
    colour->addSeparator();
    QMenu* standard = AddMenu(colour, "M_StdColor", QObject::tr("&Standard Colours"));
    for (int i = 0; i < static_cast<int>(std::size(kStandardColourNames)); ++i)
        AddItem(standard, Indexed("M_Scolor", i), QObject::tr(kStandardColourNames[i]), true);
}

void MainMenus::AddLayerMenu(QMenuBar* bar) {
    QMenu* layer = AddMenu(bar, "M_Layer", QObject::tr("&Layer"));
    QAction* place = AddItem(layer, "M_PlaceLayer", QObject::tr("Place on:"));
    // ShowPlaceCaption changes the visibility alone, so the caption stays unselectable even while
    // it is shown.
    place->setEnabled(false);
    place->setVisible(false);
    AddItem(layer, "M_LayComp", QObject::tr("&Comp Side"), true);
    QMenu* component = AddMenu(layer, "M_LayCompList", QObject::tr("Component Layers"));
    for (int i = 0; i < 16; ++i)
        AddItem(component, Indexed("M_SelLayC", i), QString::fromStdString(Indexed("Layer ", i)), true);
    AddItem(layer, "M_LaySold", QObject::tr("&Solder Side"), true);
    QMenu* solder = AddMenu(layer, "M_LaySoldList", QObject::tr("Solder Layers"));
    // The name counts up while the caption counts down: "M_SelLayS(16)" starts as "Layer (31)" and
    // "M_SelLayS(31)" as "Layer (16)". SetLayerNames has to use the same 47 - k, or names would
    // land on the wrong layers.
    for (int k = 16; k < 32; ++k)
        AddItem(solder, Indexed("M_SelLayS", k), QString::fromStdString(Indexed("Layer ", 47 - k)), true);
}

// The array is indexed by layer number, which for the component side is also the item number. The
// action names must match those AddLayerMenu registered, since Action returns null for an unknown
// name.
void MainMenus::SetLayerNames(const std::array<std::string, 32>& names) const {
    for (int i = 0; i < 16; ++i) Action(Indexed("M_SelLayC", i))->setText(LayerCaption(names[i]));
    // Solder-side item k shows layer 47 - k, so the outermost layer comes first.
    for (int k = 16; k < 32; ++k) Action(Indexed("M_SelLayS", k))->setText(LayerCaption(names[47 - k]));
}

void MainMenus::ShowPlaceCaption(bool shown) const {
    Action("M_PlaceLayer")->setVisible(shown);
}

QAction* MainMenus::AddBarItem(QMenuBar* bar, const std::string& name, const QString& caption) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(QString::fromStdString(name));
    actions_[name] = action;
    return action;
}

// Creates a menu owned by its parent and registers it. The parent decides how it is attached: a
// bar gets a new title, a menu gets a submenu. Any other widget would own the menu without showing
// an entry for it.
QMenu* MainMenus::AddMenu(QWidget* parent, const std::string& name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromStdString(name));
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        bar->addMenu(menu);
    } else if (auto* owner = qobject_cast<QMenu*>(parent)) {
        owner->addMenu(menu);
    }
    menus_[name] = menu;
    return menu;
}

// Adds an action and registers it under its name. Names must be unique: a second item with the
// same name would take over the map entry, and the first would stay in the menu but no longer be
// found. An empty shortcut leaves the action without one.
QAction* MainMenus::AddItem(QMenu* menu, const std::string& name, const QString& caption, bool checkable,
                            const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromStdString(name));
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    actions_[name] = action;
    return action;
}

QAction* MainMenus::Action(const std::string& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainMenus::Menu(const std::string& name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MainMenus::ApplyChecks(const std::vector<MenuCheck>& checks) const {
    for (const MenuCheck& check : checks) {
        // A name without an action is skipped. setChecked does not emit triggered(), so refreshing
        // the ticks does not run commands connected to that signal.
        if (QAction* action = Action(check.Name)) action->setChecked(check.Checked);
    }
}

}  // namespace editor
