// What assistive technology is told about the program's windows beyond what they show: roles, groups, states.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QMessageBox;

namespace toolkit {

// Whether Qt itself starts talking to the accessibility bus when the desktop's switch is turned on after the
// program started. Qt 6.4 reads the switch once, at start-up; 6.8 and 6.11 follow it (the a11y_switch test
// measures it on each release and fails when this does not match; the versions between were not measured and
// keep the toolkit's switch).
inline constexpr bool kQtFollowsAccessibilitySwitch = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// Keeps Qt on the desktop's accessibility bus whether or not a screen reader runs at start-up, so that one
// started later finds the program, where Qt does not follow the desktop's switch. Only sets Qt's own switch;
// no call of its own, so start-up never waits. Called once, before the application object exists.
void StayOnAccessibilityBus();

// Installs the toolkit's accessible interfaces; once the application object exists.
void InstallAccessibleInterfaces();

// Controls with one parent that assistive technology sees as one group, labelled by a control of the same
// window (a question over its options, an item of a list over its answer). Changes nothing on screen.
class AccessibleGroup : public QObject {
    Q_OBJECT
public:
    AccessibleGroup(QWidget* container, QList<QWidget*> members, QWidget* label);

    QWidget* Container() const { return container_; }
    const QList<QWidget*>& Members() const { return members_; }
    QWidget* LabelWidget() const { return label_; }
    void SetLabel(QWidget* label);
    // The group a control belongs to, if any.
    static AccessibleGroup* Of(const QWidget* control);

private:
    QWidget* container_;
    QList<QWidget*> members_;
    QPointer<QWidget> label_;
};

// Tells assistive technology that a text is a heading.
void MarkHeading(QWidget* text);
// Names a message box's standard icon after the box's caption; once the caption is set.
void NameNoticeIcon(QMessageBox* box);
// Gives a window a label of its own, said in place of its caption when the window comes up.
void LabelWindow(QWidget* window, QWidget* label);

}  // namespace toolkit
