// Starts the program offscreen and writes what its windows and Qt's own boxes draw, for the font tests.
// Usage: font_probe OUTDIR [desktop]   `desktop`: Qt's font database built from every font of the desktop.
// OUTDIR gets a picture of every window, of the first question's text, of the sheet's scroll-bar menu, of
// the error box and of the notice box, and report.txt: "key value" lines (glyphs that no font had, the
// caption font the notice box measures with).
#include "Application.h"
#include "Dialogs.h"
#include "Modal.h"
#include "ProgramStart.h"
#include "QtAccess.h"
#include "Unit1.h"
#include "Unit16.h"
#include "qt/TitleBar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <cstdio>
#include <functional>

namespace {

QString out;
QStringList report;

void Save(const QString& name, const QPixmap& picture) { picture.save(out + u'/' + name + QStringLiteral(".png")); }

// The glyphs of a text that no font of the set has: Qt draws each as an empty box.
int MissingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) ++missing;
    return missing;
}

// Runs `step` on the next popup or modal window once it is up, then closes it.
void WhenUp(bool popup, const std::function<void(QWidget*)>& step) {
    testing_support::WhenUp(popup, [step](QWidget* up) {
        step(up);
        up->close();
    });
}

// Every text a box shows in its own widgets: the glyphs missing from them all.
int MissingGlyphsIn(QWidget* box) {
    int missing = 0;
    for (const QLabel* label : box->findChildren<QLabel*>()) missing += MissingGlyphs(label->text(), label->font());
    for (const QPushButton* button : box->findChildren<QPushButton*>())
        missing += MissingGlyphs(button->text(), button->font());
    return missing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: font_probe OUTDIR [desktop]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    out = QString::fromLocal8Bit(argv[1]);
    const bool desktop = argc > 2 && qstrcmp(argv[2], "desktop") == 0;
    int qtArgc = 1;
    windows::NameTheProgram();
    toolkit::Application application(qtArgc, argv,
                                     desktop ? toolkit::FontChoice::Desktop : toolkit::FontChoice::Reachable);
    windows::StartTheProgram(application);
    Form1->Show();
    if (!QTest::qWaitFor([&] { return application.Forms().size() == 15; })) return 3;

    for (toolkit::Form* form : application.Forms())
        Save(QStringLiteral("window-") + Widget(form)->objectName(), Widget(form)->grab());
    Save(QStringLiteral("question"), Widget(Form1->StaticText1)->grab());

    Form16->Show();
    Widget(Form16)->resize(400, 300);  // smaller than its contents: its scroll bars are up
    QApplication::processEvents();
    for (QScrollBar* bar : Widget(Form16)->findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || bar->orientation() != Qt::Vertical) continue;
        WhenUp(true, [](QWidget* up) {
            int missing = 0;
            QStringList entries;
            for (QAction* action : up->actions()) {
                if (action->isSeparator()) continue;
                entries << action->text();
                missing += MissingGlyphs(action->text(), up->font());
            }
            Save(QStringLiteral("menu"), up->grab());
            report << QStringLiteral("menu.entries %1").arg(entries.join(u'|'))
                   << QStringLiteral("menu.missing %1").arg(missing);
        });
        const QPoint middle = bar->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, middle, bar->mapToGlobal(middle));
        QApplication::sendEvent(bar, &event);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) return 5;
        break;
    }

    Form1->Show();
    WhenUp(false, [](QWidget* box) {
        Save(QStringLiteral("error"), box->grab());
        report << QStringLiteral("error.missing %1").arg(MissingGlyphsIn(box));
    });
    application.ShowError("Подробности: std::bad_alloc");
    WhenUp(false, [](QWidget* box) {
        Save(QStringLiteral("notice"), box->grab());
        report << QStringLiteral("notice.missing %1").arg(MissingGlyphsIn(box));
    });
    toolkit::ShowInformation("Сделай выбор!");

    const toolkit::TitleBarLook look = toolkit::CurrentTitleBarLook();
    report << QStringLiteral("caption.family %1").arg(QFontInfo(look.font).family())
           << QStringLiteral("caption.style %1").arg(QFontInfo(look.font).styleName())
           << QStringLiteral("caption.width %1")
                  .arg(toolkit::ClientWidthForCaption(look, QStringLiteral("Information"), 0));

    QFile file(out + QStringLiteral("/report.txt"));
    if (!file.open(QIODevice::WriteOnly)) return 4;
    file.write((report.join(u'\n') + u'\n').toUtf8());
    return 0;
}
