// The widgets behind the face's controls, and the controls' face served by them.
#include "Widgets.h"

#include "Application.h"
#include "FormWidget.h"
#include "Native.h"
#include "Palette.h"
#include "rules/TextWrap.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QStaticText>
#include <algorithm>

namespace toolkit::qt {

namespace {

void SetTextColour(QWidget* control, const Colour& colour) {
    if (colour == clWindowText) return;  // follows its window's palette, the classic one included
    QPalette pal = control->palette();
    const QColor resolved = Resolve(colour, pal);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, role, resolved);
    control->setPalette(pal);
}

void Define(QWidget* control, const QString& name, QRect rect) {
    control->setObjectName(name);
    control->setGeometry(rect);
}

}  // namespace

rules::TextMetrics MetricsOf(const QFont& font) {
    // Shaping is costly and the same paragraphs stand on thirteen windows: each piece is measured once per font.
    static QHash<QString, int> widths;
    const QFontMetrics metrics(font);
    return {[metrics, prefix = font.key() + u'\x1f'](std::string_view piece) {
                const QString text = ToQt(piece);
                const QString key = prefix + text;
                if (auto it = widths.constFind(key); it != widths.constEnd()) return *it;
                return *widths.insert(key, metrics.horizontalAdvance(text));
            },
            metrics.height()};
}

QPixmap DecodePicture(const QString& resource) {
    // Told the format, Qt opens the one decoder it needs (PNG is built in); left to guess, it would load
    // every image plugin installed and ask each about the file first.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QString PictureResource(std::string_view picture) { return QStringLiteral(":/pictures/") + ToQt(picture); }

PanelWidget::PanelWidget(QWidget* parent, const Panel* panel) : QWidget(parent), panel_(panel) {
    Define(this, ToQt(panel->Name()), ToQt(panel->Bounds()));
    setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Resolve(panel_->Background(), palette(), Application::Instance().ClassicColours()));
    if (panel_->Edge() == Panel::Bevel::Raised) {
        // Two raised rings of one pixel each: light on the top and left, shadow on the bottom and right.
        const QPalette& pal = palette();
        for (int ring = 0; ring < 2; ++ring) {
            const QRect r = rect().adjusted(ring, ring, -ring, -ring);  // rect().right() is already the last column
            painter.setPen(ring == 0 ? pal.color(QPalette::Light) : pal.color(QPalette::Midlight));
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(ring == 0 ? pal.color(QPalette::Shadow) : pal.color(QPalette::Dark));
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        }
    }
}

TextWidget::TextWidget(QWidget* parent, const TextControl* control) : QLabel(parent), control_(control) {
    Define(this, ToQt(control->Name()), ToQt(control->Bounds()));
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(control->TextFont()));
    SetTextColour(this, control->TextFont().colour);
    QLabel::setText(ToQt(control->Text()));  // what assistive technology reads
    setFocusPolicy(Qt::NoFocus);
}

void TextWidget::paintEvent(QPaintEvent*) {
    // Shaped lines are kept: the windows repeat the same paragraphs, and shaping is the cost of a paint.
    static QHash<QString, QStaticText> shaped;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QString fontKey = font().key() + u'\x1f';
    int top = 0;
    for (const std::string& laidOut : control_->Lines()) {
        if (top >= height()) break;  // cut off at the bottom of the box
        const QString line = ToQt(laidOut);
        auto it = shaped.find(fontKey + line);
        if (it == shaped.end()) {
            QStaticText text(line);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font());
            it = shaped.insert(fontKey + line, text);
        }
        const int x = (control_->Options() & Centred) ? (width() - metrics.horizontalAdvance(line)) / 2 : 0;
        painter.drawStaticText(QPoint(x, top), *it);
        top += metrics.height();
    }
}

RadioWidget::RadioWidget(QWidget* parent, const QString& name, QRect rect, const QString& text, const Font& font)
    : QRadioButton(text, parent) {
    Define(this, name, rect);
    setFont(ToQFont(font));
    SetTextColour(this, font.colour);
    // Only a checked option is a tab stop; the keyboard rules look at the checked state itself, the
    // focus policy tells assistive technology the same.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QRadioButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
}

ButtonWidget::ButtonWidget(QWidget* parent, BitBtn* button) : QPushButton(ToQt(button->Caption()), parent) {
    Define(this, ToQt(button->Name()), ToQt(button->Bounds()));
    setFont(ToQFont(button->TextFont()));
    SetTextColour(this, button->TextFont().colour);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [button] { button->Clicked(); });
}

ImageWidget::ImageWidget(QWidget* parent, const Image* image) : QLabel(parent), image_(image) {
    Define(this, ToQt(image->Name()), ToQt(image->Bounds()));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(ToQt(image->AccessibleName()));
    setAccessibleDescription(ToQt(image->AccessibleDescription()));
}

QPixmap ImageWidget::Picture() const {
    // Thirteen windows show the same photograph: decode it once, and none before it is needed.
    static QHash<QString, QPixmap> decoded;
    const QString resource = PictureResource(image_->Picture());
    auto it = decoded.find(resource);
    if (it == decoded.end()) it = decoded.insert(resource, DecodePicture(resource));
    return *it;
}

void ImageWidget::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (pixmap().isNull()) QLabel::setPixmap(Picture());  // also tells assistive technology it is a picture
}

void ImageWidget::paintEvent(QPaintEvent*) {
    const QPixmap picture = Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = picture.deviceIndependentSize().toSize();
    if (image_->Fitting() == Image::Fit::ShrinkToFit && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
}

QWidget* Widget(const Control* control) {
    return control != nullptr && control->Handle() != nullptr ? control->Handle()->Widget() : nullptr;
}
template <class W, class C>
W* Typed(const C* control) {
    return static_cast<W*>(Widget(static_cast<const Control*>(control)));
}
FormWidget* Widget(const Form* form) { return Typed<FormWidget>(form); }
PanelWidget* Widget(const Panel* panel) { return Typed<PanelWidget>(panel); }
TextWidget* Widget(const TextControl* text) { return Typed<TextWidget>(text); }
RadioWidget* Widget(const RadioButton* radio) { return Typed<RadioWidget>(radio); }
ButtonWidget* Widget(const BitBtn* button) { return Typed<ButtonWidget>(button); }
ImageWidget* Widget(const Image* image) { return Typed<ImageWidget>(image); }

}  // namespace toolkit::qt

namespace toolkit {

using qt::ToQt;
using qt::Widget;

void Component::ReleaseNative(Native* native) {
    if (native == nullptr) return;
    delete native->Object();
    delete native;
}

void Control::ShowBounds() { Widget(this)->setGeometry(ToQt(bounds_)); }
void Control::SetVisible(bool visible) { Widget(this)->setVisible(visible); }
bool Control::Visible() const {
    const QWidget* widget = Widget(this);
    return widget->isVisibleTo(widget->window());
}
void Control::Focus(FocusBy by) {
    // Qt shows the focus once the keyboard has moved it (Tab or Shift+Tab).
    switch (by) {
    case FocusBy::Tab:
        Widget(this)->setFocus(Qt::TabFocusReason);
        return;
    case FocusBy::Backtab:
        Widget(this)->setFocus(Qt::BacktabFocusReason);
        return;
    case FocusBy::Return:
        Widget(this)->setFocus(Qt::ActiveWindowFocusReason);
        return;
    case FocusBy::Program:
        break;
    }
    Widget(this)->setFocus(Qt::OtherFocusReason);
}
void Control::ShowAccessibleName() { Widget(this)->setAccessibleName(ToQt(accessibleName_)); }
void Control::ShowAccessibleDescription() { Widget(this)->setAccessibleDescription(ToQt(accessibleDescription_)); }

void Panel::MakeNative() { native_ = new Native(new qt::PanelWidget(Widget(Parent()), this)); }

rules::TextMetrics TextControl::Metrics() const { return qt::MetricsOf(Widget(this)->font()); }
void TextControl::ShowLayout() {
    Widget(this)->setGeometry(ToQt(bounds_));
    Widget(this)->update();
}
void TextControl::ShowText() { Widget(this)->setText(ToQt(text_)); }

void Label::MakeNative() { native_ = new Native(new qt::TextWidget(Widget(Parent()), this)); }
void StaticText::MakeNative() { native_ = new Native(new qt::TextWidget(Widget(Parent()), this)); }

void RadioButton::MakeNative() {
    native_ = new Native(new qt::RadioWidget(Widget(Parent()), ToQt(Name()), ToQt(bounds_), ToQt(text_), font_));
}
bool RadioButton::Checked() const { return Widget(this)->isChecked(); }
void RadioButton::SetChecked(bool checked) {
    qt::RadioWidget* radio = Widget(this);
    // An auto-exclusive button keeps itself checked, so that its group always has one: the program's options
    // may have none.
    const bool exclusive = radio->autoExclusive();
    if (!checked) radio->setAutoExclusive(false);
    radio->setChecked(checked);
    radio->setAutoExclusive(exclusive);
}

void BitBtn::MakeNative() { native_ = new Native(new qt::ButtonWidget(Widget(Parent()), this)); }
void BitBtn::ShowCaption() { Widget(this)->setText(ToQt(caption_)); }
void BitBtn::Click() { Widget(this)->click(); }

void Image::MakeNative() { native_ = new Native(new qt::ImageWidget(Widget(Parent()), this)); }

}  // namespace toolkit
