// The controls of the window definitions: panels, labels, static texts, radio buttons, buttons, pictures.
#include "Controls.h"

#include "Application.h"
#include "Form.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QStaticText>
#include <algorithm>

namespace toolkit {

namespace {

void SetTextColour(QWidget* control, const Colour& colour) {
    if (colour == clWindowText) return;  // follows its window's palette, the classic one included
    QPalette pal = control->palette();
    const QColor resolved = colour.Resolve(pal);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, role, resolved);
    control->setPalette(pal);
}

void Define(QWidget* control, const char* name, QRect rect) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
}

}  // namespace

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QStringList WrapText(const QString& text, const QFont& font, int width) {
    // The same paragraphs stand on thirteen windows: lay each out once.
    static QHash<QString, QStringList> laidOut;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (auto it = laidOut.constFind(key); it != laidOut.constEnd()) return *it;
    const QFontMetrics metrics(font);

    QStringList lines;
    QString line;
    int lineWidth = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && text[i] != u' ') ++i;
        while (i < n && text[i] == u' ') ++i;
        const QString token = text.mid(start, i - start);
        // Shaping is costly; words are measured one at a time, the blanks between them included.
        const int tokenWidth = metrics.horizontalAdvance(token);
        if (line.isEmpty() || lineWidth + tokenWidth <= width) {
            line += token;
            lineWidth += tokenWidth;
        } else {
            lines.append(line);
            line = token;
            lineWidth = tokenWidth;
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
    laidOut.insert(key, lines);
    return lines;
}

QPixmap DecodePicture(const QString& resource) {
    // Told the format, Qt opens the one decoder it needs (PNG is built in); left to guess, it would load
    // every image plugin installed and ask each about the file first.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

Panel::Panel(QWidget* parent, const char* name, QRect rect, Colour colour, Bevel bevel)
    : QWidget(parent), colour_(colour), bevel_(bevel) {
    Define(this, name, rect);
    MakeWindowed(this);
    setFocusPolicy(Qt::NoFocus);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto* form = qobject_cast<const Form*>(window());
    painter.fillRect(rect(), colour_.Resolve(palette(), form != nullptr && form->ClassicColours()));
    if (bevel_ == Bevel::Raised) {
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

TextControl::TextControl(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font,
                         TextOptions options)
    : QLabel(parent), design_(rect), font_(font), options_(options) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setFont(font.ToQFont());
    SetTextColour(this, font.colour);
    QLabel::setText(text);
}

void TextControl::SetText(const QString& text) {
    QLabel::setText(text);
    Layout();
    update();
}

void TextControl::paintEvent(QPaintEvent*) {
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

Label::Label(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font, TextOptions options)
    : TextControl(parent, name, rect, text, font, options) {
    setFocusPolicy(Qt::NoFocus);
    Layout();
}

void Label::Layout() {
    const QFontMetrics metrics(font());
    lines_ = (options_ & WordWrap) ? WrapText(text(), font(), design_.width()) : QStringList{text()};
    if (options_ & Fixed) {
        setGeometry(design_);
        return;
    }
    int width = 0;
    for (const QString& line : lines_) width = std::max(width, metrics.horizontalAdvance(line));
    setGeometry(design_.x(), design_.y(), width, static_cast<int>(lines_.size()) * metrics.height());
}

StaticText::StaticText(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font,
                       TextOptions options)
    : TextControl(parent, name, rect, text, font, options) {
    MakeWindowed(this);
    setFocusPolicy(Qt::NoFocus);
    Layout();
}

void StaticText::Layout() {
    const QFontMetrics metrics(font());
    if (options_ & Fixed) {
        lines_ = (options_ & WordWrap) ? WrapText(text(), font(), design_.width()) : QStringList{text()};
        setGeometry(design_);
        return;
    }
    lines_ = QStringList{text()};
    const int textHeight = text().isEmpty() ? 0 : metrics.height();
    setGeometry(design_.x(), design_.y(), metrics.horizontalAdvance(text()) + 4, textHeight + 4);
}

void StaticText::SetSizing(TextOptions options) {
    options_ = options;
    Layout();
    update();
}

RadioButton::RadioButton(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font)
    : QRadioButton(text, parent) {
    Define(this, name, rect);
    MakeWindowed(this);
    setFont(font.ToQFont());
    SetTextColour(this, font.colour);
    // Only a checked option is a tab stop; the keyboard rules look at the checked state itself, the
    // focus policy tells assistive technology the same.
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QRadioButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
}

BitBtn::BitBtn(QWidget* parent, const char* name, QRect rect, const QString& caption, const Font& font)
    : QPushButton(caption, parent) {
    Define(this, name, rect);
    MakeWindowed(this);
    setFont(font.ToQFont());
    SetTextColour(this, font.colour);
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { Application::Instance().Invoke(handler_, onFailure_); });
}

void BitBtn::OnClick(std::function<void()> handler, OnFailure onFailure) {
    handler_ = std::move(handler);
    onFailure_ = onFailure;
}

Button::Button(QWidget* parent, const char* name, QRect rect, const QString& caption)
    : BitBtn(parent, name, rect, caption, DefaultFont()) {}

Image::Image(QWidget* parent, const char* name, QRect rect, const QString& resource, const QString& shortName,
             const QString& description, Fit fit)
    : QLabel(parent), resource_(resource), fit_(fit) {
    Define(this, name, rect);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(shortName);
    setAccessibleDescription(description);
}

QPixmap Image::Picture() const {
    // Thirteen windows show the same photograph: decode it once, and none before it is needed.
    static QHash<QString, QPixmap> decoded;
    auto it = decoded.find(resource_);
    if (it == decoded.end()) it = decoded.insert(resource_, DecodePicture(resource_));
    return *it;
}

void Image::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (pixmap().isNull()) QLabel::setPixmap(Picture());  // also tells assistive technology it is a picture
}

void Image::paintEvent(QPaintEvent*) {
    const QPixmap picture = Picture();
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = picture.deviceIndependentSize().toSize();
    if (fit_ == Fit::ShrinkToFit && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
}

}  // namespace toolkit
