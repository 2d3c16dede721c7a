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

std::vector<std::string> FromQt(const QStringList& lines) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

QStringList WrapText(const QString& text, const QFont& font, int width) {
    // The same paragraphs stand on thirteen windows: lay each out once.
    static QHash<QString, QStringList> laidOut;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (auto it = laidOut.constFind(key); it != laidOut.constEnd()) return *it;
    const QFontMetrics metrics(font);
    // Shaping is costly; words are measured one at a time, the blanks between them included.
    const std::vector<std::string> lines = rules::WrapText(
        text.toStdString(), [&metrics](std::string_view token) { return metrics.horizontalAdvance(ToQt(token)); },
        width);
    QStringList wrapped;
    for (const std::string& line : lines) wrapped.append(ToQt(line));
    laidOut.insert(key, wrapped);
    return wrapped;
}

QPixmap DecodePicture(const QString& resource) {
    // Told the format, Qt opens the one decoder it needs (PNG is built in); left to guess, it would load
    // every image plugin installed and ask each about the file first.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QString PictureResource(std::string_view picture) { return QStringLiteral(":/pictures/") + ToQt(picture); }

PanelWidget::PanelWidget(QWidget* parent, const QString& name, QRect rect, Colour colour, Panel::Bevel bevel)
    : QWidget(parent), colour_(colour), bevel_(bevel) {
    Define(this, name, rect);
    setFocusPolicy(Qt::NoFocus);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Resolve(colour_, palette(), Application::Instance().ClassicColours()));
    if (bevel_ == Panel::Bevel::Raised) {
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

TextWidget::TextWidget(QWidget* parent, const QString& name, QRect rect, const QString& text, const Font& font,
                       TextOptions options, Kind kind)
    : QLabel(parent), design_(rect), options_(options), kind_(kind) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFont(ToQFont(font));
    SetTextColour(this, font.colour);
    QLabel::setText(text);
    setFocusPolicy(Qt::NoFocus);
    Layout();
}

void TextWidget::SetText(const QString& text) {
    QLabel::setText(text);
    Layout();
    update();
}

void TextWidget::SetSizing(TextOptions options) {
    options_ = options;
    Layout();
    update();
}

void TextWidget::Layout() {
    const QFontMetrics metrics(font());
    const bool wraps = (options_ & WordWrap) && (kind_ == Kind::Label || (options_ & Fixed));
    lines_ = wraps ? WrapText(text(), font(), design_.width()) : QStringList{text()};
    if (options_ & Fixed) {
        setGeometry(design_);
        return;
    }
    if (kind_ == Kind::StaticText) {
        // Its one line plus 4 pixels each way.
        const int textHeight = text().isEmpty() ? 0 : metrics.height();
        setGeometry(design_.x(), design_.y(), metrics.horizontalAdvance(text()) + 4, textHeight + 4);
        return;
    }
    int width = 0;
    for (const QString& line : lines_) width = std::max(width, metrics.horizontalAdvance(line));
    setGeometry(design_.x(), design_.y(), width, static_cast<int>(lines_.size()) * metrics.height());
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
    for (const QString& line : lines_) {
        if (top >= height()) break;  // cut off at the bottom of the box
        auto it = shaped.find(fontKey + line);
        if (it == shaped.end()) {
            QStaticText text(line);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), font());
            it = shaped.insert(fontKey + line, text);
        }
        const int x = (options_ & Centred) ? (width() - metrics.horizontalAdvance(line)) / 2 : 0;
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

ButtonWidget::ButtonWidget(QWidget* parent, const QString& name, QRect rect, const QString& caption, const Font& font)
    : QPushButton(caption, parent) {
    Define(this, name, rect);
    setFont(ToQFont(font));
    SetTextColour(this, font.colour);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { Application::Instance().Invoke(handler_, onFailure_); });
}

void ButtonWidget::OnClick(std::function<void()> handler, OnFailure onFailure) {
    handler_ = std::move(handler);
    onFailure_ = onFailure;
}

ImageWidget::ImageWidget(QWidget* parent, const QString& name, QRect rect, const QString& resource,
                         const QString& shortName, const QString& description, Image::Fit fit)
    : QLabel(parent), resource_(resource), fit_(fit) {
    Define(this, name, rect);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(shortName);
    setAccessibleDescription(description);
}

QPixmap ImageWidget::Picture() const {
    // Thirteen windows show the same photograph: decode it once, and none before it is needed.
    static QHash<QString, QPixmap> decoded;
    auto it = decoded.find(resource_);
    if (it == decoded.end()) it = decoded.insert(resource_, DecodePicture(resource_));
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
    if (fit_ == Image::Fit::ShrinkToFit && (size.width() > width() || size.height() > height()))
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

using qt::FromQt;
using qt::ToQt;
using qt::Widget;

void Component::ReleaseNative(Native* native) {
    if (native == nullptr) return;
    delete native->Object();
    delete native;
}

Rect Control::Bounds() const { return FromQt(Widget(this)->geometry()); }
void Control::SetBounds(Rect bounds) { Widget(this)->setGeometry(ToQt(bounds)); }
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
void Control::SetAccessibleName(std::string_view name) { Widget(this)->setAccessibleName(ToQt(name)); }
void Control::SetAccessibleDescription(std::string_view description) {
    Widget(this)->setAccessibleDescription(ToQt(description));
}

Panel::Panel(Control* parent, std::string_view name, Rect rect, Colour colour, Bevel bevel)
    : Control(parent, name), colour_(colour) {
    native_ = new Native(new qt::PanelWidget(Widget(parent), ToQt(name), ToQt(rect), colour, bevel));
}

TextControl::TextControl(Control* parent, std::string_view name) : Control(parent, name) {}
std::string TextControl::Text() const { return FromQt(Widget(this)->text()); }
void TextControl::SetText(std::string_view text) { Widget(this)->SetText(ToQt(text)); }
std::vector<std::string> TextControl::Lines() const { return FromQt(Widget(this)->Lines()); }

Label::Label(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
             TextOptions options)
    : TextControl(parent, name) {
    native_ = new Native(new qt::TextWidget(Widget(parent), ToQt(name), ToQt(rect), ToQt(text), font, options,
                                            qt::TextWidget::Kind::Label));
    textColour_ = font.colour;
}

StaticText::StaticText(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
                       TextOptions options)
    : TextControl(parent, name) {
    native_ = new Native(new qt::TextWidget(Widget(parent), ToQt(name), ToQt(rect), ToQt(text), font, options,
                                            qt::TextWidget::Kind::StaticText));
    textColour_ = font.colour;
}

void StaticText::SetSizing(TextOptions options) { Widget(this)->SetSizing(options); }

RadioButton::RadioButton(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font)
    : Control(parent, name) {
    native_ = new Native(new qt::RadioWidget(Widget(parent), ToQt(name), ToQt(rect), ToQt(text), font));
    textColour_ = font.colour;
}
bool RadioButton::Checked() const { return Widget(this)->isChecked(); }
void RadioButton::SetChecked(bool checked) { Widget(this)->setChecked(checked); }

BitBtn::BitBtn(Control* parent, std::string_view name, Rect rect, std::string_view caption, const Font& font)
    : Control(parent, name) {
    native_ = new Native(new qt::ButtonWidget(Widget(parent), ToQt(name), ToQt(rect), ToQt(caption), font));
}
void BitBtn::OnClick(std::function<void()> handler, OnFailure onFailure) {
    Widget(this)->OnClick(std::move(handler), onFailure);
}
std::string BitBtn::Caption() const { return FromQt(Widget(this)->text()); }
void BitBtn::SetCaption(std::string_view caption) { Widget(this)->setText(ToQt(caption)); }
void BitBtn::Click() { Widget(this)->click(); }

Button::Button(Control* parent, std::string_view name, Rect rect, std::string_view caption)
    : BitBtn(parent, name, rect, caption, DefaultFont()) {}

Image::Image(Control* parent, std::string_view name, Rect rect, std::string_view picture, std::string_view shortName,
             std::string_view description, Fit fit)
    : Control(parent, name) {
    native_ = new Native(new qt::ImageWidget(Widget(parent), ToQt(name), ToQt(rect), qt::PictureResource(picture),
                                             ToQt(shortName), ToQt(description), fit));
}

}  // namespace toolkit
