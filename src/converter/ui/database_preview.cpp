/*
 * Draws a page or layout of the legacy database into a kept image and lets the user move through
 * it. The controls change the view state first, then Repaint has the picture render the image
 * anew; a paint event just copies that image to the screen. A fit needs a picture with a size, so
 * one that comes too early is remembered and made from the next resize. Pages are chosen by name:
 * the list holds names, and ClickPage looks the id up in the kernel's page map each time.
 */
#include "converter/ui/database_preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/controls/widget_setup.h"
#include "platform/legacy16/render/painter_canvas.h"

namespace converter::ui {
namespace {

using kvxkern16to32::PainterCanvas;

// Latin-1 gives each byte the code point of the same value, so ClickPage's toLatin1 returns the
// kernel's own bytes: 0xE9 becomes U+00E9 and then 0xE9 again.
QString FromAnsi(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background of an opaque widget, so paintEvent must cover the whole
    // area, with the image or with the window colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void PreviewPicture::Redraw(std::uint32_t background, const std::function<void(QPainter&)>& draw) {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels while the drawing stays in widget units: a 400 by 300
    // widget at ratio 1.5 gets a 600 by 450 image, and draw still works in 400 by 300.
    const QSize pixels = size() * ratio;
    if (pixels.isEmpty()) {
        image_ = QImage();
        update();
        return;
    }
    if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
    // A new image starts at ratio 1 and a kept one may carry an earlier ratio, so it is set on
    // each redraw.
    image_.setDevicePixelRatio(ratio);
    image_.fill(PainterCanvas::ToColour(background));
    QPainter painter(&image_);
    draw(painter);
    painter.end();
    update();
}

void PreviewPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(QPointF(0, 0), image_);
}

void PreviewPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized();
}

void PreviewPicture::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void PreviewPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit RightClicked(event->position());
}

void PreviewPicture::keyPressEvent(QKeyEvent* event) {
    // Shift must be the sole modifier: Ctrl+Shift+U goes on to the base class.
    if (event->modifiers() == Qt::ShiftModifier && (event->key() == Qt::Key_U || event->key() == Qt::Key_D)) {
        emit ZoomKey(event->key() == Qt::Key_U ? 0 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

DatabasePreview::DatabasePreview(ConversionEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine), view_(engine) {
    setObjectName("framePreview");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    const std::pair<const char*, const char*> options[] = {{"Schematic", "4516"}, {"Layout", "4515"}};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[i].first, this);
        option->setObjectName(QStringLiteral("Optmode(%1)").arg(i));
        controls::SetTag(option, QString::fromLatin1(options[i].second));
        connect(option, &QRadioButton::clicked, this, [this, i] { ClickOptmode(i); });
        row->addWidget(option);
        Optmode_[static_cast<std::size_t>(i)] = option;
    }
    // Checking a button from code raises no clicked signal, so this marks the option without
    // running ClickOptmode.
    Optmode_[0]->setChecked(true);
    cmbPage_ = controls::NameWidget(new QComboBox(this), "cmbPage");
    cmbPage_->setMinimumContentsLength(12);
    // The activated signal comes from the user's choice, even of the entry already current, and
    // not from setCurrentIndex. That is why SelectPageNamed calls ClickPage itself.
    connect(cmbPage_, &QComboBox::activated, this, [this] { ClickPage(); });
    row->addWidget(cmbPage_);
    row->addStretch();
    cmdMagnify_[0] = controls::Button(this, "cmdMagnify(0)", "Zoom In");
    cmdMagnify_[1] = controls::Button(this, "cmdMagnify(1)", "Zoom Out");
    for (int i = 0; i < 2; ++i) {
        // The magnify buttons step on the mouse going down.
        connect(cmdMagnify_[static_cast<std::size_t>(i)], &QPushButton::pressed, this,
                [this, i] { ZoomUpDwn(i); });
        row->addWidget(cmdMagnify_[static_cast<std::size_t>(i)]);
    }
    cmdRedraw_ = controls::Button(this, "cmdRedraw", "Redraw", "4519");
    connect(cmdRedraw_, &QPushButton::clicked, this, &DatabasePreview::RedrawToCentre);
    row->addWidget(cmdRedraw_);
    layout->addLayout(row);
    ViewPicture_ = controls::NameWidget(new PreviewPicture(this), "ViewPicture");
    layout->addWidget(ViewPicture_, 1);
    connect(ViewPicture_, &PreviewPicture::RightClicked, this, [this](QPointF pixel) {
        view_.Recentre(pixel.x(), pixel.y(), ViewPicture_->Size());
        Repaint();
    });
    connect(ViewPicture_, &PreviewPicture::ZoomKey, this, &DatabasePreview::ZoomUpDwn);
    connect(ViewPicture_, &PreviewPicture::Resized, this, [this] {
        if (fitPending_)
            RedrawToCentre();
        else
            Repaint();
    });
}

std::uint32_t DatabasePreview::Background() const {
    // The mask keeps the low 24 bits, the 0x00BBGGRR that Redraw expects: 0x02FF8000 becomes
    // 0x00FF8000, which is blue 255, green 128 and red 0.
    return static_cast<std::uint32_t>(engine_.Tables.ColourMap[view_.ViewMode == 0 ? 31 : 63].Colour) &
           0xFFFFFF;
}

void DatabasePreview::Repaint() {
    ViewPicture_->Redraw(Background(), [this](QPainter& painter) {
        PainterCanvas canvas(painter);
        view_.Paint(canvas, ViewPicture_->Size());
    });
}

void DatabasePreview::RedrawToCentre() {
    // When the view could not be fitted, the flag makes the next Resized signal try the fit again;
    // once it succeeds, a resize just repaints and keeps the user's zoom and centre.
    fitPending_ = !view_.RedrawToCentre(ViewPicture_->Size());
    Repaint();
}

void DatabasePreview::ZoomUpDwn(int direction) {
    view_.ZoomUpDwn(static_cast<std::int16_t>(direction));
    Repaint();
}

void DatabasePreview::SetViewMode(int mode) {
    // A mode other than 1 counts as schematic. The click handler is called by hand because
    // setChecked does not raise it.
    Optmode_[mode == 1 ? 1 : 0]->setChecked(true);
    ClickOptmode(mode == 1 ? 1 : 0);
}

void DatabasePreview::ClickOptmode(int index) {
    view_.ViewMode = static_cast<std::int16_t>(index);
    // The page list belongs to the schematic view and is hidden in the layout view.
    cmbPage_->setVisible(index == 0);
    RedrawToCentre();
}

void DatabasePreview::ClickPage() {
    auto& k16 = engine_.K16;
    const std::string name = cmbPage_->currentText().toLatin1().toStdString();
    const kvxkern16to32::Id16 id = k16.OM_FindNameMask(k16.DB_PageMap(), name, 0, 0);
    // The view is refitted only when it accepts the page; otherwise zoom, centre and image stay as
    // they are.
    if (view_.SelectPage(id)) RedrawToCentre();
}

void DatabasePreview::FillPageList() {
    // Filling the list must not choose a page: that is the caller's click.
    const QSignalBlocker block(cmbPage_);
    cmbPage_->clear();
    auto& k16 = engine_.K16;
    const kvxkern16to32::Handle map = k16.DB_PageMap();
    kvxkern16to32::LegacyCursor cursor = k16.OM_GetFirst(map);
    // The search moves the cursor on at each call, and id 0 ends the walk, at once for an empty
    // map.
    for (kvxkern16to32::Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0;
         id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        const std::string name = k16.O_GetName(k16.OM_Object(map, id));
        // ClickPage has just the name to go by, so an object is listed only if a lookup of its
        // name finds an id.
        if (k16.OM_FindNameMask(map, name, 0, 0) > 0) cmbPage_->addItem(FromAnsi(name));
    }
}

bool DatabasePreview::SelectPageNamed(const std::string& name) {
    bool chosen = false;
    for (int i = 0; i < cmbPage_->count(); ++i) {
        // The loop goes on after a match: with two entries of the same name ClickPage runs twice
        // and the later one stays current.
        if (cmbPage_->itemText(i) != FromAnsi(name)) continue;
        {
            const QSignalBlocker block(cmbPage_);
            cmbPage_->setCurrentIndex(i);
        }
        ClickPage();
        chosen = true;
    }
    return chosen;
}

}  // namespace converter::ui
