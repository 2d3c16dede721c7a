// What assistive technology is told about the program's windows beyond what they show: roles, groups, states.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMessageBox;

namespace toolkit {

// Keeps Qt on the desktop's accessibility bus whether or not a screen reader runs at start-up, so that one
// started later finds the program. Only sets Qt's own switch; no call of its own, so start-up never waits.
// Called once, before the application object exists.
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
