// Every shared control in one window, to look at under different scales and palettes.
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/controls/drawing_surface.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/help_window.h"
#include "platform/controls/progress_box.h"
#include "platform/controls/ribbon_bar.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/value_field.h"
#include "support/dark_palette.h"

namespace {

// The box gets no parent here; adding it to a window's layout hands it over, and content becomes
// the box's child in the same way.
QGroupBox* Box(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

controls::Grid* MakeGrid() {
    auto* grid = new controls::Grid;
    grid->setObjectName("Grid");
    controls::GridModel& model = grid->Model();
    model.SetCols(3);
    model.SetHeading(true);
    model.SetNameColumn(true);
    model.setCell(0, 0, "Pin");
    model.setCell(0, 1, "Name");
    model.setCell(0, 2, "Type");
    // 0xB0 is the degree sign in Windows-1252, a single byte and not a piece of UTF-8.
    const char* names[] = {"VCC", "GND", "CLK", "D0", "D1", "RESET\xB0", "OE"};
    for (int i = 0; i < 7; ++i) model.AddRow({std::to_string(i + 1), names[i], i < 2 ? "Power" : "I/O"});
    // Row 0 is the heading, so row 3 is CLK; it gets two lines for the text with a line break set
    // next.
    model.SetRowLines(3, 2);
    model.setCell(3, 2, "Input\nclock");
    model.SetColAlign(0, controls::CellAlign::Right);
    // Colours are 0x00BBGGRR, so this is a dark red on the type of GND.
    model.SetCellColour(2, 2, 0x000000C0);
    model.Press(2, 1);
    model.Extend(4, 2);
    // Fewer than the heading and seven rows, so the grid has to scroll.
    grid->SetVisibleRows(6);
    grid->Refresh();
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Set before the widgets are built, so that they start out with the chosen palette.
    if (app.arguments().contains("--dark")) QApplication::setPalette(support::DarkPalette());

    QWidget window;
    window.setObjectName("Gallery");
    window.setWindowTitle("Controls");
    auto* columns = new QHBoxLayout(&window);

    // Stays on the stack of main, and so is there for the ribbon as long as the event loop runs.
    controls::PictureStrip strip;
    (void)strip.Load(ZUZ_SOURCE_DIR "/data/icons/controls/gallery_tools.svg", 4);
    auto* ribbon = new controls::RibbonBar("F_FSI", 4, Qt::Vertical);
    ribbon->SetPictures(&strip);
    // Only button 1 has the first flag on and only button 3 the third flag off, which puts the
    // different states side by side.
    for (int i = 0; i < 4; ++i) ribbon->Model().Fill(i, {i == 1, 1, i != 3, true, "Tool", i});
    columns->addWidget(ribbon);

    auto* left = new QVBoxLayout;
    left->addWidget(Box("Grid", MakeGrid()));
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    auto* text = new controls::ValueField;
    text->setObjectName("F_Tgap");
    text->SetValue("0.2540mm");
    auto* combo = new controls::ValueField(controls::ValueField::Kind::Combo);
    combo->setObjectName("F_GridSnap(0)");
    combo->SetItems({"0.6350mm", "1.2700mm", "2.5400mm"});
    // Not one of the items, so the field shows a value from outside its list.
    combo->SetValue("1.0000mm");
    form->addRow("Agap:", text);
    form->addRow("Grid:", combo);
    left->addWidget(Box("Value fields", fields));
    auto* names = new controls::SortedList(true);
    names->Pin("(new)");
    // Mixed case and an accented capital put the sort order to use; (new) is both pinned and part
    // of the list.
    names->Assign({"r10", "R2", "cap_0805", "(new)", "Diode", "\xC9tage"});
    names->SetMarked(2, true);
    left->addWidget(Box("Sorted list", names));
    columns->addLayout(left, 1);

    auto* middle = new QVBoxLayout;
    auto* drives = new controls::DriveList;
    auto* folders = new controls::FolderList;
    auto* files = new controls::FileList;
    (void)folders->SetPath(ZUZ_SOURCE_DIR "/src/platform");
    files->SetPattern("*.h;*.txt");
    (void)files->SetPath(ZUZ_SOURCE_DIR "/src/platform/controls");
    // Connected after the first SetPath calls, so the file list starts in controls and follows the
    // folder list from its next change on.
    QObject::connect(folders, &controls::FolderList::Changed, files,
                     [files](const std::filesystem::path& p) { (void)files->SetPath(p); });
    auto* lists = new QWidget;
    auto* listLayout = new QVBoxLayout(lists);
    listLayout->addWidget(drives);
    listLayout->addWidget(folders);
    listLayout->addWidget(files);
    middle->addWidget(Box("Drive, folder and file lists", lists));
    columns->addLayout(middle, 1);

    auto* surface = new controls::DrawingSurface;
    surface->setObjectName("ViewPicture");
    surface->SetBackground(0x00000000);
    surface->Mapping().Fit({-1000, -1000, 1000, 1000});
    // Rebuilds the whole scene and runs on Resized, so the rectangle is mapped again for the new
    // size.
    auto redraw = [surface] {
        surface->ClearScene();
        QPainter painter(surface->SceneDevice());
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        const auto a = surface->Mapping().WorldToPixel({-800, -600});
        const auto b = surface->Mapping().WorldToPixel({800, 600});
        // World Y points up and pixel Y down, so the top left corner in pixels is made of a.X and
        // b.Y.
        painter.drawRect(QRectF(QPointF(a.X, b.Y), QPointF(b.X, a.Y)));
        painter.drawText(QPointF(a.X + 6, b.Y + 18), "U1  74HC00");
        surface->Repaint();
    };
    QObject::connect(surface, &controls::DrawingSurface::Resized, surface, redraw);
    // The overlay is drawn in pixels and is not part of the scene, so ClearScene does not remove
    // it.
    surface->SetOverlayPainter([](QPainter& painter) {
        painter.setPen(QPen(Qt::cyan, 1, Qt::DashLine));
        painter.drawLine(10, 10, 120, 60);
    });
    surface->SetCursorKind(kernel::kCursorOperation);
    auto* right = new QVBoxLayout;
    right->addWidget(Box("Drawing surface", surface), 1);
    auto* showHelp = new QPushButton("Help");
    right->addWidget(showHelp);
    columns->addLayout(right, 1);

    controls::HelpWindow help(ZUZ_SOURCE_DIR "/tests/platform/controls/gallery_help");
    // help is also the context object, so the connection ends with it and the captured reference
    // is not used afterwards.
    QObject::connect(showHelp, &QPushButton::clicked, &help,
                     [&help] { help.ShowTopic("KVXLIBED.HLP", 135); });

    window.resize(1100, 560);
    window.show();
    // A child on the stack must be destroyed before its parent, which would otherwise delete it;
    // being declared after window ensures that.
    controls::ProgressBox progress(&window);
    progress.SetText("Package Printout");
    progress.SetSteps(6);
    progress.SetValue(2);
    if (app.arguments().contains("--progress")) progress.show();
    if (app.arguments().contains("--help")) help.ShowTopic("KVXLIBED.HLP", 136);
    return QApplication::exec();
}
