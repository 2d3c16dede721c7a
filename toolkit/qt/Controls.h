// The controls of the window definitions: panels, labels, static texts, radio buttons, buttons, pictures.
#pragma once

#include "Style.h"
#include "TabOrder.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string_view>

namespace toolkit {

enum class OnFailure;

// UTF-8 text of the definitions and of the engine.
QString Text(std::string_view utf8);

// Breaks text at blanks so that every line, its blanks included, fits in width; a word longer than
// the width stands alone on its line. Every blank of the text is kept in some line.
QStringList WrapText(const QString& text, const QFont& font, int width);

// A picture built into the program, decoded in the format its name gives (a null pixmap if it cannot be).
QPixmap DecodePicture(const QString& resource);

enum TextOption {
    Fixed = 1,     // keeps its box instead of sizing itself to its text
    WordWrap = 2,  // breaks at word boundaries within its width
    Centred = 4,   // each line centred in the box
};
using TextOptions = int;

class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised };
    Panel(QWidget* parent, const char* name, QRect rect, Colour colour, Bevel bevel = Bevel::None);
    const Colour& Background() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_;
    Bevel bevel_;
};

// Lines of text painted exactly as written; shared by labels and static texts.
class TextControl : public QLabel {
    Q_OBJECT
public:
    QStringList Lines() const { return lines_; }
    void SetText(const QString& text);

protected:
    TextControl(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font,
                TextOptions options);
    void paintEvent(QPaintEvent* event) override;
    virtual void Layout() = 0;

    QRect design_;
    Font font_;
    TextOptions options_;
    QStringList lines_;
};

// A label: a graphic control, never focused; sizes itself to its text unless fixed.
class Label : public TextControl {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font,
          TextOptions options = 0);

protected:
    void Layout() override;
};

// A static text: a windowed control; sized to its one line plus 4 pixels, or a fixed box that wraps and
// is cut off at its bottom.
class StaticText : public TextControl {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font,
               TextOptions options);
    static constexpr TextOptions SizedToText = 0;
    static constexpr TextOptions Box = Fixed | WordWrap;
    void SetSizing(TextOptions options);

protected:
    void Layout() override;
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const char* name, QRect rect, const QString& text, const Font& font);

protected:
    // The whole control answers a click, not only its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A push button with a coloured caption and no glyph.
class BitBtn : public QPushButton {
    Q_OBJECT
public:
    BitBtn(QWidget* parent, const char* name, QRect rect, const QString& caption, const Font& font);
    // Binds the click to a handler, inside the guard; a later binding replaces an earlier one.
    void OnClick(std::function<void()> handler, OnFailure onFailure);

private:
    std::function<void()> handler_;
    OnFailure onFailure_{};
};

// A plain push button in its window's font.
class Button : public BitBtn {
    Q_OBJECT
public:
    Button(QWidget* parent, const char* name, QRect rect, const QString& caption);
};

// A picture drawn at its own size from the control's top-left corner and clipped to the control.
class Image : public QLabel {
    Q_OBJECT
public:
    enum class Fit { Natural, ShrinkToFit };
    // The short name and the description of what the picture shows are for assistive technology.
    Image(QWidget* parent, const char* name, QRect rect, const QString& resource, const QString& shortName,
          const QString& description, Fit fit = Fit::Natural);
    // Decoded once per picture, when a control showing it first needs it; shared by every control.
    QPixmap Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString resource_;
    Fit fit_;
};

}  // namespace toolkit
