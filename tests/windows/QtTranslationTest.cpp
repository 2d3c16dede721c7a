// Qt's own strings under the user's locale (run once per locale, EXPECTED_SCRIPT naming its script),
// and the texts of the program's own that no translation may touch.
#include "Application.h"
#include "Dialogs.h"
#include "Modal.h"
#include "QtAccess.h"
#include "Unit1.h"
#include "Unit16.h"
#include "WindowSet.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <map>

namespace {

QChar::Script ExpectedScript() {
    static const std::map<QString, QChar::Script> scripts = {
        {QStringLiteral("Latin"), QChar::Script_Latin},
        {QStringLiteral("Cyrillic"), QChar::Script_Cyrillic},
        {QStringLiteral("Hebrew"), QChar::Script_Hebrew},
        {QStringLiteral("Han"), QChar::Script_Han},
    };
    const auto found = scripts.find(qEnvironmentVariable("EXPECTED_SCRIPT"));
    return found != scripts.end() ? found->second : QChar::Script_Unknown;
}

// The entries of the context menu that `bar` opens, as the user reads them. Up to Qt 6.10 the menu runs a
// loop of its own inside sendEvent; from 6.11 it only pops up, and is read once it is up and filled.
QStringList ContextMenuOf(QScrollBar* bar) {
    QStringList entries;
    bool read = false;
    QTimer* watch = testing_support::WhenUp(
        testing_support::Up::Popup,
        [&entries, &read](QWidget* up) {
            auto* menu = qobject_cast<QMenu*>(up);
            if (read || menu == nullptr || menu->actions().isEmpty()) return;
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) entries << action->text();
            read = true;
            up->close();
        },
        false);
    const QPoint middle = bar->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, bar->mapToGlobal(middle));
    QApplication::sendEvent(bar, &event);
    const QDeadlineTimer deadline(5000);
    while (!read && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    delete watch;
    return entries;
}

}  // namespace

TEST(QtTranslation, SheetScrollBarMenusReadInTheLocalesScript) {
    const QChar::Script script = ExpectedScript();
    ASSERT_NE(script, QChar::Script_Unknown) << "EXPECTED_SCRIPT is not set to a known script";
    windows::CreateWindowSet();
    Form16->Show();
    Widget(Form16)->resize(400, 300);  // smaller than its contents: both scroll bars are up
    QApplication::processEvents();
    const QList<QScrollBar*> bars = Widget(Form16)->findChildren<QScrollBar*>();
    int seen = 0;
    for (QScrollBar* bar : bars) {
        if (!bar->isVisible()) continue;
        ++seen;
        const QStringList entries = ContextMenuOf(bar);
        EXPECT_GE(entries.size(), 7) << "orientation " << bar->orientation();
        for (const QString& entry : entries) {
            int letters = 0;
            for (const QChar c : entry) {
                if (!c.isLetter()) continue;
                ++letters;
                EXPECT_EQ(c.script(), script) << "[" << entry.toStdString() << "] has a letter of another script";
            }
            EXPECT_GT(letters, 0) << "[" << entry.toStdString() << "]";
        }
    }
    EXPECT_EQ(seen, 2) << "the sheet shows both scroll bars when it is smaller than its contents";
}

TEST(QtTranslation, NoticeBoxKeepsItsEnglishCaptionAndButton) {
    windows::CreateWindowSet();
    Form1->Show();
    QApplication::processEvents();
    QString caption;
    QStringList buttons;
    testing_support::WhenUp(testing_support::Up::ModalBox, [&](QWidget* box) {
        caption = box->windowTitle();
        for (QPushButton* button : box->findChildren<QPushButton*>()) buttons << button->text();
        box->close();
    });
    toolkit::ShowInformation("Сделай выбор!");
    // Whatever the locale, its caption's letters are the Latin ones the behaviour suite expects.
    EXPECT_FALSE(caption.isEmpty());
    for (const QChar c : caption) {
        if (c.isLetter()) {
            EXPECT_EQ(c.script(), QChar::Script_Latin) << caption.toStdString();
        }
    }
    EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
}

TEST(QtTranslation, WindowsStayLeftToRight) {
    windows::CreateWindowSet();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Widget(Form1)->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Widget(Form16)->layoutDirection(), Qt::LeftToRight);
}
