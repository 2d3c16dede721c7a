// How the Qt backend stands behind the face: the QObject of each component, and the face's types in Qt's terms.
#pragma once

#include "Controls.h"
#include "Geometry.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class Form;

// A component's QObject: its widget, or for an accessible group the object that stands for the group.
class Native {
public:
    explicit Native(QObject* object) : object_(object) {}
    QObject* Object() const { return object_; }
    QWidget* Widget() const { return qobject_cast<QWidget*>(object_.data()); }

private:
    QPointer<QObject> object_;  // Qt may delete it first, with its parent
};

namespace qt {

class FormWidget;
class PanelWidget;
class TextWidget;
class RadioWidget;
class ButtonWidget;
class ImageWidget;

inline QString ToQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }
inline QRect ToQt(Rect r) { return {r.x, r.y, r.width, r.height}; }
inline QSize ToQt(Size s) { return {s.width, s.height}; }
inline QPoint ToQt(Point p) { return {p.x, p.y}; }
inline QMargins ToQt(Margins m) { return {m.left, m.top, m.right, m.bottom}; }
inline Rect FromQt(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
inline Size FromQt(const QSize& s) { return {s.width(), s.height()}; }
inline Point FromQt(const QPoint& p) { return {p.x(), p.y()}; }
inline Margins FromQt(const QMargins& m) { return {m.left(), m.top(), m.right(), m.bottom()}; }

// The widget of a control (none for none): what the tests drive and look at.
QWidget* Widget(const Control* control);
FormWidget* Widget(const Form* form);
PanelWidget* Widget(const Panel* panel);
TextWidget* Widget(const TextControl* text);
RadioWidget* Widget(const RadioButton* radio);
ButtonWidget* Widget(const BitBtn* button);
ImageWidget* Widget(const Image* image);

// The form whose window a widget is, if it is one.
Form* FormOf(const QWidget* window);
// The control of a form that a widget is or is part of; none outside the forms.
Control* ControlOf(const QWidget* widget);

}  // namespace qt
}  // namespace toolkit
