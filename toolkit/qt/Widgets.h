// The widgets behind the face's controls: panels, labels, static texts, radio buttons, buttons, pictures.
#pragma once

#include "Controls.h"
#include "Style.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QWidget>

namespace toolkit::qt {

// How a font measures (rules/TextWrap.h), each piece shaped once per font.
rules::TextMetrics MetricsOf(const QFont& font);

// A picture built into the program, decoded in the format its name gives (a null pixmap if it cannot be).
QPixmap DecodePicture(const QString& resource);
// The resource of a picture named by its file in assets/images.
QString PictureResource(std::string_view picture);

class PanelWidget : public QWidget {
    Q_OBJECT
public:
    PanelWidget(QWidget* parent, const Panel* panel);
    Colour Background() const { return panel_->Background(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel* panel_;
};

// Lines of text painted exactly as written; shared by labels and static texts.
class TextWidget : public QLabel {
    Q_OBJECT
public:
    TextWidget(QWidget* parent, const TextControl* control);
    const TextControl* Face() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TextControl* control_;  // what it shows: its text, lines and options
};

class RadioWidget : public QRadioButton {
    Q_OBJECT
public:
    RadioWidget(QWidget* parent, const QString& name, QRect rect, const QString& text, const Font& font);

protected:
    // The whole control answers a click, not only its mark and caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A push button with a coloured caption and no glyph.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(QWidget* parent, BitBtn* button);
};

// A picture drawn at its own size from the control's top-left corner and clipped to the control.
class ImageWidget : public QLabel {
    Q_OBJECT
public:
    ImageWidget(QWidget* parent, const Image* image);
    // Decoded once per picture, when a control showing it first needs it; shared by every control.
    QPixmap Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const Image* image_;
};

}  // namespace toolkit::qt
