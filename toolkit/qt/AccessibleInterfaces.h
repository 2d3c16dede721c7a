// What assistive technology is told about the program's windows through Qt: interfaces, groups, the switch.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

class QMessageBox;

namespace toolkit::qt {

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

// The properties by which widgets tell the interfaces what they are.
inline constexpr const char* kGroup = "toolkitAccessibleGroup";
inline constexpr const char* kLabelFor = "toolkitLabelsGroup";
inline constexpr const char* kHeading = "toolkitHeading";
inline constexpr const char* kLabelledBy = "toolkitLabelledBy";
inline constexpr const char* kItemList = "toolkitItemList";
inline constexpr const char* kCurrentItem = "toolkitCurrentItem";

// What stands for a face AccessibleGroup: the object whose interface is the group.
class GroupObject : public QObject {
    Q_OBJECT
public:
    GroupObject(QWidget* container, QList<QWidget*> members, QWidget* label);

    QWidget* Container() const { return container_; }
    const QList<QWidget*>& Members() const { return members_; }
    QWidget* LabelWidget() const { return label_; }
    void SetLabel(QWidget* label);
    // The group a control belongs to, if any.
    static GroupObject* Of(const QWidget* control);

private:
    QWidget* container_;
    QList<QWidget*> members_;
    QPointer<QWidget> label_;
};

// The arrow keys on a container whose groups are read item by item (toolkit::ReadItemByItem): whether the
// step stayed among its items (the next one is then said); past either end the focus moves on.
bool StepThroughItems(QWidget* container, bool forward);
// The focus has just come onto the control by the arrow keys: a container read item by item starts at its
// first item going forward, at its last going back.
void EnterItems(QWidget* control, bool forward);

// Names a message box's standard icon after the box's caption; once the caption is set.
void NameNoticeIcon(QMessageBox* box);

}  // namespace toolkit::qt
