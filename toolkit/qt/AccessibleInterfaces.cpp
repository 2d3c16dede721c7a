// What assistive technology is told about the program's windows: roles, groups, relations and states.
#include "AccessibleInterfaces.h"

#include "Accessibility.h"
#include "FormWidget.h"
#include "Native.h"
#include "QtInternals.h"
#include "Widgets.h"
#include "rules/Spoken.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace toolkit::qt {
namespace {

bool BlankOnly(const QString& text) { return rules::BlankOnly(text.toStdString()); }

// The texts among `widget`'s children that `take` takes, in turn (see rules::TextsInTurn).
template <class Take>
QString TextsInTurn(const QWidget* widget, Take take) {
    std::vector<std::string> texts;
    for (auto* text : widget->findChildren<TextWidget*>())
        if (take(text)) texts.push_back(text->text().toStdString());
    return QString::fromStdString(rules::TextsInTurn(texts));
}

QString TextsWithin(const QWidget* container) {
    return TextsInTurn(container, [container](const TextWidget* text) { return text->isVisibleTo(container); });
}

QString HeadingsWithin(const QWidget* window) {
    return TextsInTurn(window, [](const TextWidget* text) { return text->Face()->Heading(); });
}

QAccessibleInterface* Interface(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// A container read item by item (toolkit::ReadItemByItem), and where one of its groups stands among its items.
bool ReadByItems(const QWidget* container) {
    const Control* face = container != nullptr ? ControlOf(container) : nullptr;
    return face != nullptr && face->ReadsItemByItem();
}

std::optional<std::size_t> PlaceOfItem(const QWidget* container, const GroupObject* group) {
    const std::vector<AccessibleGroup*> items = ItemsOf(ControlOf(container));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Handle()->Object() == group) return i;
    return std::nullopt;
}

// What a window is announced with beyond its caption: a message box's text; a form's own description, or
// else its headings.
QString SummaryOf(const QWidget* window) {
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) return box->text();
    const QString own = window->accessibleDescription();
    return own.isEmpty() ? HeadingsWithin(window) : own;
}

// A message box's text as its label: an object of its own beside the box's children, so that moving through
// the box never meets it. Orca 48 and later read an alert's label and name, and of its texts only those of
// three words or more.
class WindowSummary : public QObject {
    Q_OBJECT
public:
    explicit WindowSummary(QWidget* window) : QObject(window) {}
    QWidget* Window() const { return static_cast<QWidget*>(parent()); }
    static WindowSummary* Of(QWidget* window) {
        auto* summary = window->findChild<WindowSummary*>(QString(), Qt::FindDirectChildrenOnly);
        return summary != nullptr ? summary : new WindowSummary(window);
    }
};

class SummaryAccessible : public QAccessibleObject {
public:
    explicit SummaryAccessible(WindowSummary* summary) : QAccessibleObject(summary) {}
    QAccessibleInterface* parent() const override { return Interface(Summary()->Window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? SummaryOf(Summary()->Window()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QRect rect() const override { return {}; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        if (!(match & QAccessible::Labelled)) return {};
        return {{Interface(Summary()->Window()), QAccessible::Labelled}};
    }

private:
    WindowSummary* Summary() const { return static_cast<WindowSummary*>(object()); }
};

// A toolkit control as assistive technology sees it: the members of a group stand under the group, not
// under their parent. A text also offers its words as a text, read only: Qt 6.8 and later tell of every new
// text of a label as a change of text, which reaches a screen reader only from an object with a text.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    enum class Kind { Window, Container, Text, Option };
    ControlAccessible(QWidget* widget, Kind kind, QAccessible::Role role)
        : QAccessibleWidget(widget, role), kind_(kind) {}

    QAccessibleInterface* parent() const override {
        if (GroupObject* group = GroupObject::Of(widget())) return Interface(group);
        return QAccessibleWidget::parent();
    }
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    QAccessible::Role role() const override {
        if (kind_ == Kind::Text && static_cast<const TextWidget*>(widget())->Face()->Heading())
            return QAccessible::Heading;
        if (kind_ == Kind::Container && ReadByItems(widget())) return QAccessible::List;
        return QAccessibleWidget::role();
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && kind_ == Kind::Text)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (kind_ == Kind::Text) return Told();
            if (kind_ == Kind::Option) return static_cast<QAbstractButton*>(widget())->text();
        }
        // A panel that the arrow keys can reach says what it holds: its texts, in order; a list's items say
        // it one at a time.
        if (t == QAccessible::Description && kind_ == Kind::Container && widget()->accessibleDescription().isEmpty())
            return ReadByItems(widget()) ? QString() : TextsWithin(widget());
        // A window is announced with its summary before its caption, as its name: Orca 43 says a window's
        // description as it comes up, Orca 48 its label and name, Orca 51 only its name.
        if (kind_ == Kind::Window && widget()->property(kLabelledBy).isNull()) {
            if (t == QAccessible::Description) return QString();
            if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
                const QString summary = SummaryOf(widget());
                if (!summary.isEmpty()) return summary + QLatin1Char(' ') + widget()->windowTitle();
            }
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A text of blanks only says nothing; it is left out rather than read as an empty label.
        if (kind_ == Kind::Text && BlankOnly(static_cast<QLabel*>(widget())->text())) state.invisible = true;
        if (kind_ == Kind::Option) {
            state.checkable = true;
            state.checked = static_cast<QAbstractButton*>(widget())->isChecked();
        }
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto result = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            if (QObject* labelled = widget()->property(kLabelFor).value<QObject*>())
                result.append({Interface(labelled), QAccessible::Labelled});
        }
        if (match & QAccessible::Label) {
            if (QObject* label = widget()->property(kLabelledBy).value<QObject*>())
                result.append({Interface(label), QAccessible::Label});
        }
        return result;
    }

    // The text as a text: what its name tells, with no caret and no selection.
    QString text(int start, int end) const override { return Told().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Told().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (kind_ == Kind::Option) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (kind_ == Kind::Option && action == pressAction()) {
            static_cast<QAbstractButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QString Told() const {
        return QString::fromStdString(rules::AsSentence(static_cast<QLabel*>(widget())->text().toStdString()));
    }

    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child == nullptr) continue;
            auto* control = qobject_cast<QWidget*>(child->object());
            if (GroupObject* group = control ? GroupObject::Of(control) : nullptr) {
                child = Interface(group);
                if (children.contains(child)) continue;
            }
            children.append(child);
        }
        return children;
    }

    Kind kind_;
};

// The group itself: a grouping labelled by its label control, holding its members.
class GroupAccessible : public QAccessibleObject {
public:
    explicit GroupAccessible(GroupObject* group) : QAccessibleObject(group) {}

    QWindow* window() const override { return Group()->Container()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return Interface(Group()->Container()); }
    // An item is one object, said whole: Orca 51 would say its texts again after it as its descendants.
    int childCount() const override { return IsItem() ? 0 : static_cast<int>(Group()->Members().size()); }
    QAccessibleInterface* child(int index) const override {
        if (IsItem()) return nullptr;
        const auto& members = Group()->Members();
        return index >= 0 && index < members.size() ? Interface(members[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (IsItem() || child == nullptr) return -1;
        return static_cast<int>(Group()->Members().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    // A group of options is told as a list: Orca 48 and later say the group of an option on every move unless
    // a member-of relation (which Qt cannot give) ties it to the option before, and they look for that group
    // in the option's panels up to the nearest list. Entering the list, its label is said once.
    QAccessible::Role role() const override {
        if (IsItem()) return QAccessible::ListItem;
        const auto& members = Group()->Members();
        const bool options = !members.isEmpty() && std::all_of(members.begin(), members.end(), [](QWidget* m) {
            return qobject_cast<RadioWidget*>(m) != nullptr;
        });
        return options ? QAccessible::List : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override {
        // An item is said as one: its texts in turn.
        if (t == QAccessible::Name && IsItem()) {
            std::vector<std::string> texts;
            for (QWidget* member : Group()->Members())
                if (auto* text = qobject_cast<TextWidget*>(member); text && text->isVisibleTo(Group()->Container()))
                    texts.push_back(text->text().toStdString());
            return QString::fromStdString(rules::TextsInTurn(texts));
        }
        QWidget* label = Group()->LabelWidget();
        if (t == QAccessible::Name && label != nullptr) {
            QAccessibleInterface* labelInterface = Interface(label);
            return labelInterface ? labelInterface->text(QAccessible::Name) : QString();
        }
        return QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const auto& members = Group()->Members();
        state.invisible = std::none_of(members.begin(), members.end(), [](QWidget* m) { return m->isVisible(); });
        if (IsItem()) {
            const QWidget* container = Group()->Container();
            const std::optional<std::size_t>& at = ControlOf(container)->CurrentItem();
            state.focusable = true;
            state.focused = container->hasFocus() && at && at == PlaceOfItem(container, Group());
        }
        return state;
    }
    QRect rect() const override {
        QRect area;
        for (QWidget* member : Group()->Members())
            if (member->isVisible()) area |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
        return area;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        if (!(match & QAccessible::Label) || Group()->LabelWidget() == nullptr) return {};
        return {{Interface(Group()->LabelWidget()), QAccessible::Label}};
    }

private:
    GroupObject* Group() const { return static_cast<GroupObject*>(object()); }
    bool IsItem() const { return ReadByItems(Group()->Container()); }
};

// The notice box: an alert that keeps the rest of the program from input while it is up.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        auto* box = static_cast<QMessageBox*>(widget());
        if (t == QAccessible::Value) return box->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
    // Its text as its label (see WindowSummary).
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto result = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Label) && !SummaryOf(widget()).isEmpty())
            result.append({Interface(WindowSummary::Of(widget())), QAccessible::Label});
        return result;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("toolkit::qt::FormWidget")) {
        auto* form = static_cast<FormWidget*>(object);
        const auto role = form->Border() == BorderStyle::Dialog ? QAccessible::Dialog : QAccessible::Window;
        return new ControlAccessible(form, ControlAccessible::Kind::Window, role);
    }
    if (className == QLatin1String("toolkit::qt::PanelWidget"))
        return new ControlAccessible(static_cast<QWidget*>(object), ControlAccessible::Kind::Container,
                                     QAccessible::Client);
    if (className == QLatin1String("toolkit::qt::TextWidget"))
        return new ControlAccessible(static_cast<QWidget*>(object), ControlAccessible::Kind::Text,
                                     QAccessible::StaticText);
    if (className == QLatin1String("toolkit::qt::RadioWidget"))
        return new ControlAccessible(static_cast<QWidget*>(object), ControlAccessible::Kind::Option,
                                     QAccessible::RadioButton);
    if (className == QLatin1String("toolkit::qt::GroupObject"))
        return new GroupAccessible(static_cast<GroupObject*>(object));
    if (className == QLatin1String("toolkit::qt::WindowSummary"))
        return new SummaryAccessible(static_cast<WindowSummary*>(object));
    if (className == QLatin1String("QMessageBox")) return new NoticeAccessible(static_cast<QMessageBox*>(object));
    return nullptr;
}

// Qt reads its switch once, when it first looks for the accessibility bus; after that the program's
// children must not inherit it.
class ForgetSwitchOnceActive : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) qunsetenv(kSwitch);
    }
    static constexpr const char* kSwitch = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
};

bool g_switchSetHere = false;

}  // namespace

GroupObject::GroupObject(QWidget* container, QList<QWidget*> members, QWidget* label)
    : QObject(container), container_(container), members_(std::move(members)), label_(label) {
    for (QWidget* member : members_) member->setProperty(kGroup, QVariant::fromValue<QObject*>(this));
    if (label != nullptr) label->setProperty(kLabelFor, QVariant::fromValue<QObject*>(this));
}

void GroupObject::SetLabel(QWidget* label) {
    if (label_) label_->setProperty(kLabelFor, QVariant());
    label_ = label;
    if (label != nullptr) label->setProperty(kLabelFor, QVariant::fromValue<QObject*>(this));
}

GroupObject* GroupObject::Of(const QWidget* control) {
    return qobject_cast<GroupObject*>(control->property(kGroup).value<QObject*>());
}

void NameNoticeIcon(QMessageBox* box) {
    // The standard icon says the kind of the notice, which is also the box's caption. Named by the box itself
    // once its caption is set: Qt 6.8 and later make the box's accessible interface inside QMessageBox's own
    // constructor (setWindowTitle asks for it), before the caption exists.
    if (auto* icon = box->findChild<QLabel*>(QLatin1String(qt_internals::kMessageBoxIcon));
        icon && icon->accessibleName().isEmpty())
        icon->setAccessibleName(box->windowTitle());
}

void StayOnAccessibilityBus() {
    if (kQtFollowsAccessibilitySwitch) return;
    if (qEnvironmentVariableIsSet(ForgetSwitchOnceActive::kSwitch)) return;  // the user's own choice stands
    qputenv(ForgetSwitchOnceActive::kSwitch, "1");
    g_switchSetHere = true;
}

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(Factory);
    if (g_switchSetHere) {
        static ForgetSwitchOnceActive observer;
        QAccessible::installActivationObserver(&observer);
    }
}

}  // namespace toolkit::qt

namespace toolkit {

namespace {

QList<QWidget*> WidgetsOf(const std::vector<Control*>& controls) {
    QList<QWidget*> widgets;
    for (Control* control : controls) widgets.append(qt::Widget(control));
    return widgets;
}

}  // namespace

AccessibleGroup::AccessibleGroup(Control* container, std::vector<Control*> members, Control* label)
    : Component(container), members_(std::move(members)), label_(label) {
    native_ = new Native(new qt::GroupObject(qt::Widget(container), WidgetsOf(members_), qt::Widget(label)));
}

void AccessibleGroup::SetLabel(Control* label) {
    label_ = label;
    static_cast<qt::GroupObject*>(native_->Object())->SetLabel(qt::Widget(label));
}

// The item is told as focused, the keyboard focus staying on its container.
void Control::ShowCurrentItem() {
    const std::vector<AccessibleGroup*> items = ItemsOf(this);
    if (!currentItem_ || *currentItem_ >= items.size() || !QAccessible::isActive()) return;
    QAccessibleEvent event(items[*currentItem_]->Handle()->Object(), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void LabelWindow(Form* window, Control* label) {
    qt::Widget(window)->setProperty(qt::kLabelledBy, QVariant::fromValue<QObject*>(qt::Widget(label)));
    qt::Widget(label)->setProperty(qt::kLabelFor, QVariant::fromValue<QObject*>(qt::Widget(window)));
}

}  // namespace toolkit

#include "AccessibleInterfaces.moc"
