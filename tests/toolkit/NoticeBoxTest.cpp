// The notice box: the window manager's caption font read from its settings, a box wide enough for its
// caption, and an OK button without a picture.
#include "Application.h"
#include "Dialogs.h"
#include "Form.h"
#include "Modal.h"
#include "QtAccess.h"
#include "QtPrinting.h"
#include "qt/TitleBar.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace toolkit;

namespace {

// Makes the folders on the way first, since a scratch folder starts without "openbox". The file is
// closed, and so written out, when this returns. A failed open ends only this helper, with the
// failure noted.
void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The other two fonts are decoys: a reader that took the wrong place would give another family and
// size 30, not 14. Of the layout's letters all but L, the caption itself, count as buttons here,
// so NLIMC gives 4.
const QByteArray kTheme = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <font place="ActiveWindow"><name>DejaVu Serif</name><size>14</size><weight>bold</weight><slant>italic</slant></font>
    <font place="InactiveWindow"><name>DejaVu Sans Mono</name><size>30</size><weight>normal</weight></font>
    <font place="MenuItem"><name>DejaVu Sans Mono</name><size>30</size></font>
  </theme>
</openbox_config>
)";

// Counts the pixels of a greenish hue, as Qt's check mark on dialog buttons is (about 106, 121, 91).
int GreenishPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Both differences must be large enough: 106, 121, 91 gives 15 and 30 and counts,
            // while any grey gives 0 and 0 and does not.
            const QColor c = image.pixelColor(x, y);
            if (c.green() - c.red() > 8 && c.green() - c.blue() > 15) ++count;
        }
    return count;
}

// Fusion with a single answer changed: dialog buttons are to have icons. Every other hint goes on
// to the base style, which the proxy owns.
class ButtonsWithPictures : public QProxyStyle {
public:
    ButtonsWithPictures() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The box as ShowInformation shows it, over a form; `inspect` runs while it is up.
void WithNoticeBox(std::function<void(QWidget*)> inspect) {
    Form form({.name = "Owner", .caption = "Owner", .size = {300, 200}});
    form.Show();
    bool seen = false;
    // Set up before the box is shown, because ShowInformation returns only once the box has
    // closed.
    testing_support::WhenUp(testing_support::Up::ModalBox, [&](QWidget* box) {
        seen = true;
        inspect(box);
        // Closes the box after `inspect`, which needs it on screen. An ASSERT failing inside
        // `inspect` leaves only that function, so the key is still sent and the test can't hang on
        // it.
        testing_support::PressOn(box, Qt::Key_Escape);
    });
    ShowInformation("Сделай выбор!");
    // Without this, a box that never came up would skip the checks in `inspect` and pass.
    EXPECT_TRUE(seen);
}

// Points the settings folders at a scratch folder for the life of the object.
class ScratchConfig {
public:
    // Sets both the user's and the system's folder, so the settings of the machine running the
    // tests play no part. An empty `rc` writes no file, which leaves both folders empty.
    explicit ScratchConfig(const QByteArray& rc) {
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_DIRS", system_.path().toUtf8());
        if (!rc.isEmpty()) WriteFile(home_.path() + "/openbox/rc.xml", rc);
    }
    // Two of these must not overlap in time, as the end of one would clear the variables of the
    // other.
    ~ScratchConfig() {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }

private:
    // Destroyed after the destructor's body, so the variables are unset before the folders they
    // name are removed.
    QTemporaryDir home_, system_;
};

QByteArray ThemeWithFont(const char* family, int points) {
    return QStringLiteral(
               "<openbox_config><theme><titleLayout>NLIMC</titleLayout><font place=\"ActiveWindow\">"
               "<name>%1</name><size>%2</size><weight>bold</weight></font></theme></openbox_config>")
        .arg(QString::fromLatin1(family))
        .arg(points)
        .toUtf8();
}

}  // namespace

TEST(TitleBar, TheManagersCaptionFontAndButtonsFromItsSettings) {
    // The expected font wherever the settings name none; asked of Qt, since it depends on the
    // platform.
    const QFont qtTitle = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const struct {
        const char* what;
        // An empty text stands for a missing file. The unclosed one must be dropped whole: its
        // Mono is readable, yet the system's DejaVu Serif is expected.
        QByteArray userRc, systemRc;
        QString family;
        double points;
        bool bold, italic;
        int buttons;
    } cases[] = {
        {"the active window's font, not the others", kTheme, {}, "DejaVu Serif", 14, true, true, 4},
        {"the user's settings before the system's", ThemeWithFont("DejaVu Sans", 9), kTheme, "DejaVu Sans", 9, true,
         false, 4},
        {"the system's when the user has none", {}, kTheme, "DejaVu Serif", 14, true, true, 4},
        {"a title layout alone keeps Qt's font",
         "<openbox_config><theme><titleLayout>LC</titleLayout></theme></openbox_config>",
         {},
         qtTitle.family(),
         qtTitle.pointSizeF(),
         qtTitle.bold(),
         qtTitle.italic(),
         1},
        {"menu fonts alone are no title bar",
         "<openbox_config><theme><font place=\"MenuItem\"><name>Mono</name></font></theme></openbox_config>",
         {},
         qtTitle.family(),
         qtTitle.pointSizeF(),
         qtTitle.bold(),
         qtTitle.italic(),
         3},
        {"a broken file is passed over", "<openbox_config><theme><font place=\"ActiveWindow\"><name>Mono</name>",
         kTheme, "DejaVu Serif", 14, true, true, 4},
        {"no settings at all", {}, {}, qtTitle.family(), qtTitle.pointSizeF(), qtTitle.bold(), qtTitle.italic(), 3},
    };
    for (const auto& c : cases) {
        QTemporaryDir user, system;
        if (!c.userRc.isEmpty()) WriteFile(user.path() + "/openbox/rc.xml", c.userRc);
        if (!c.systemRc.isEmpty()) WriteFile(system.path() + "/openbox/rc.xml", c.systemRc);
        // The order of the folders is their rank: the user's is looked at first, the system's when
        // that yields nothing. Passed in directly, they need no environment variables.
        const TitleBarLook look = TitleBarLookIn({user.path(), system.path()});
        EXPECT_EQ(look.font.family(), c.family) << c.what;
        EXPECT_DOUBLE_EQ(look.font.pointSizeF(), c.points) << c.what;
        EXPECT_EQ(look.font.bold(), c.bold) << c.what;
        EXPECT_EQ(look.font.italic(), c.italic) << c.what;
        EXPECT_EQ(look.buttons, c.buttons) << c.what;
    }
}

TEST(NoticeBox, WideEnoughForItsCaptionInTheTitleFont) {
    int widths[2] = {};
    const int points[2] = {8, 20};
    for (int i = 0; i < 2; ++i) {
        // Must outlive the call below, since the caption font is looked up when the box is shown.
        // The font measured next repeats this theme's family, size and bold weight.
        ScratchConfig config(ThemeWithFont("DejaVu Sans", points[i]));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(points[i]);
        font.setBold(true);
        const int caption = QFontMetrics(font).horizontalAdvance(QStringLiteral("Information"));
        WithNoticeBox([&](QWidget* box) {
            widths[i] = box->width();
            // Beside the caption the bar holds the icon and three buttons, each at least as wide as the text is high.
            EXPECT_GE(box->width(), caption + 4 * QFontMetrics(font).height()) << points[i] << " pt";
            const auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(text, nullptr);
            EXPECT_GE(text->width(), text->sizeHint().width());  // the text still on one whole line
        });
    }
    // One fixed, very wide box would pass the bound at both sizes; this shows that the width
    // follows the caption font.
    EXPECT_GT(widths[1], widths[0]);
}

TEST(NoticeBox, TheOkButtonDrawsNoPicture) {
    // As on an X11 desktop, whose theme asks for pictures on dialog buttons (the offscreen one does not).
    const QString style = QApplication::style()->name();
    // The application takes over the new style and deletes the one before, so only the name was
    // kept, to make that style again at the end.
    QApplication::setStyle(new ButtonsWithPictures);
    // The style then puts its check mark on a standard OK button; the box's own must not have it.
    QDialogButtonBox standard(QDialogButtonBox::Ok);
    // Stands for what the style does to an ordinary dialog button: with no green found here,
    // finding none on the notice box would prove nothing.
    standard.show();
    const int standardGreen = GreenishPixels(standard.button(QDialogButtonBox::Ok)->grab().toImage());
    ASSERT_GT(standardGreen, 0) << "the style draws no picture on dialog buttons, so this case shows nothing";
    WithNoticeBox([&](QWidget* box) {
        const auto buttons = box->findChildren<QPushButton*>();
        // Also guards the calls of front() below, which need a button in the list.
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->text(), QStringLiteral("OK"));
        EXPECT_EQ(GreenishPixels(buttons.front()->grab().toImage()), 0);
    });
    QApplication::setStyle(style);
}
