// The program on a desktop with few fonts and on one with Debian's Noto families (DESKTOP_FONTS, made by
// tests/support/desktop_fonts.sh): its windows and Qt's own boxes draw the same whether Qt's font database
// holds the faces the program can reach or every font of the desktop, Qt's translated strings find their
// glyphs, and the user's fontconfig settings still apply. Each run is the program itself, offscreen.
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace {

enum class Desktop { Small, Big };
enum class Fonts { Reachable, Desktop };

struct Locale {
    const char* name;      // LANG
    const char* language;  // LANGUAGE
};
const Locale kRussian{"ru_RU.UTF-8", "ru"};

void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.name; }

struct Settings {
    QByteArray userFontconfig;  // XDG_CONFIG_HOME/fontconfig/fonts.conf
    // The window manager's caption font as openbox's settings name it: by default a name that the
    // desktop's rules resolve, and that may bring in a font for the user's language.
    const char* captionFont = "sans";
    const char* captionWeight = "bold";
    const char* captionSlant = "normal";
};
// A caption font the windows draw with too, which brings in nothing.
const Settings kDejaVuCaptions{{}, "DejaVu Sans"};

QByteArray OpenboxSettings(const Settings& settings) {
    return QStringLiteral(
               "<openbox_config><theme><titleLayout>NLIMC</titleLayout><font place=\"ActiveWindow\"><name>%1</name>"
               "<size>8</size><weight>%2</weight><slant>%3</slant></font></theme></openbox_config>")
        .arg(QString::fromLatin1(settings.captionFont), QString::fromLatin1(settings.captionWeight),
             QString::fromLatin1(settings.captionSlant))
        .toUtf8();
}

// Why there is no big desktop (the Noto packages could not be fetched), or nothing where there is one.
std::string WhyNoBigDesktop() {
    const QString fontsDir = qEnvironmentVariable("DESKTOP_FONTS");
    if (fontsDir.isEmpty() || QFile::exists(fontsDir + QStringLiteral("/big.conf"))) return {};
    QFile reason(fontsDir + QStringLiteral("/unavailable"));
    const QByteArray text = reason.open(QIODevice::ReadOnly) ? reason.readAll().trimmed() : QByteArray();
    return "no big desktop in " + fontsDir.toStdString() + ": " +
           (text.isEmpty() ? std::string("desktop_fonts.sh did not make it") : text.toStdString());
}
#define SKIP_WITHOUT_BIG_DESKTOP() \
    if (const std::string why = WhyNoBigDesktop(); !why.empty()) GTEST_SKIP() << why

class ProgramRun {
public:
    ProgramRun(Desktop desktop, Fonts fonts, Locale locale = kRussian, const Settings& settings = {}) {
        const QString fontsDir = qEnvironmentVariable("DESKTOP_FONTS");
        if (fontsDir.isEmpty()) {
            ADD_FAILURE() << "DESKTOP_FONTS names no folder made by tests/support/desktop_fonts.sh";
            return;
        }
        Write(QStringLiteral("config/openbox/rc.xml"), OpenboxSettings(settings));
        if (!settings.userFontconfig.isEmpty())
            Write(QStringLiteral("config/fontconfig/fonts.conf"), settings.userFontconfig);
        QDir(scratch_.path()).mkpath(QStringLiteral("out"));
        QDir(scratch_.path()).mkpath(QStringLiteral("system"));
        QDir(scratch_.path()).mkpath(QStringLiteral("cache"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"),
                           fontsDir + (desktop == Desktop::Big ? "/big.conf" : "/small.conf"));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale.name));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale.name));
        environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(locale.language));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), scratch_.filePath(QStringLiteral("system")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), scratch_.filePath(QStringLiteral("cache")));
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));  // no desktop's own antialiasing switch
        QProcess probe;
        probe.setProcessEnvironment(environment);
        QStringList arguments{scratch_.filePath(QStringLiteral("out"))};
        if (fonts == Fonts::Desktop) arguments << QStringLiteral("desktop");
        probe.start(QStringLiteral(FONT_PROBE), arguments);
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            ADD_FAILURE() << "the program did not run to its end (" << probe.exitCode()
                          << "): " << probe.readAllStandardError().toStdString();
            return;
        }
        QFile file(scratch_.filePath(QStringLiteral("out/report.txt")));
        if (!file.open(QIODevice::ReadOnly)) return;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype blank = line.indexOf(' ');
            if (blank > 0) report_[QString::fromUtf8(line.left(blank))] = QString::fromUtf8(line.mid(blank + 1));
        }
    }

    QString operator[](const QString& key) const { return report_.value(key); }
    QImage Picture(const QString& name) const {
        return QImage(scratch_.filePath(QStringLiteral("out/") + name + QStringLiteral(".png")))
            .convertToFormat(QImage::Format_RGB32);
    }
    QStringList Pictures() const {
        return QDir(scratch_.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.png")});
    }

private:
    void Write(const QString& path, const QByteArray& text) {
        const QString file = scratch_.filePath(path);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    QTemporaryDir scratch_;
    QMap<QString, QString> report_;
};

// Every picture `a` took, pixel for pixel in `b`, but for those named in `except`.
void ExpectSamePictures(const ProgramRun& a, const ProgramRun& b, const QStringList& except = {}) {
    const QStringList pictures = a.Pictures();
    EXPECT_GE(pictures.size(), 19) << "fifteen windows, the question, the menu, the error box, the notice box";
    for (const QString& name : pictures) {
        const QString picture = name.chopped(4);
        if (except.contains(picture)) continue;
        const QImage first = a.Picture(picture), second = b.Picture(picture);
        EXPECT_FALSE(first.isNull()) << qPrintable(picture);
        EXPECT_EQ(first.size(), second.size()) << qPrintable(picture);
        EXPECT_TRUE(first == second) << qPrintable(picture) << " differs";
    }
}

// The colours of a picture but for its ground, its most frequent colour.
int InkColours(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    return static_cast<int>(counts.size()) - 1;
}

const Locale kLocales[] = {{"ru_RU.UTF-8", "ru"}, {"zh_CN.UTF-8", "zh_CN"}, {"ja_JP.UTF-8", "ja"},
                           {"ko_KR.UTF-8", "ko"}, {"ar_EG.UTF-8", "ar"},    {"he_IL.UTF-8", "he"}};

class InLocale : public ::testing::TestWithParam<Locale> {};

std::string LocaleName(const ::testing::TestParamInfo<Locale>& info) { return std::string(info.param.name, 5); }

}  // namespace

TEST(DesktopFonts, EveryWindowDrawsTheSameOnASmallAndABigDesktop) {
    SKIP_WITHOUT_BIG_DESKTOP();
    const ProgramRun small(Desktop::Small, Fonts::Reachable), big(Desktop::Big, Fonts::Reachable);
    // The notice box is as wide as its caption in the window manager's font, which the big desktop has
    // in Noto Sans and the small one in DejaVu Sans.
    ExpectSamePictures(small, big, {QStringLiteral("notice")});
    EXPECT_EQ(small[QStringLiteral("caption.family")], QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(big[QStringLiteral("caption.family")], QStringLiteral("Noto Sans"));
}

TEST_P(InLocale, TheReachableFacesDrawWhatAllTheDesktopsFontsDraw) {
    SKIP_WITHOUT_BIG_DESKTOP();
    const struct {
        Desktop desktop;
        Settings settings;
    } cases[] = {{Desktop::Small, {}}, {Desktop::Big, {}}, {Desktop::Big, kDejaVuCaptions}};
    for (const auto& c : cases) {
        const ProgramRun reachable(c.desktop, Fonts::Reachable, GetParam(), c.settings),
            all(c.desktop, Fonts::Desktop, GetParam(), c.settings);
        ExpectSamePictures(reachable, all);
        for (const char* key : {"caption.family", "caption.style", "caption.width", "menu.entries"})
            EXPECT_EQ(reachable[QString::fromLatin1(key)], all[QString::fromLatin1(key)])
                << key << ", captions in " << c.settings.captionFont;
        EXPECT_FALSE(reachable[QStringLiteral("menu.entries")].isEmpty());
    }
}

TEST_P(InLocale, QtsOwnStringsFindTheirGlyphsOnTheBigDesktop) {
    SKIP_WITHOUT_BIG_DESKTOP();
    for (const Settings& settings : {Settings{}, kDejaVuCaptions}) {
        const ProgramRun big(Desktop::Big, Fonts::Reachable, GetParam(), settings);
        EXPECT_FALSE(big[QStringLiteral("menu.entries")].isEmpty());
        for (const char* key : {"menu.missing", "error.missing", "notice.missing"})
            EXPECT_EQ(big[QString::fromLatin1(key)], QStringLiteral("0"))
                << key << ", captions in " << settings.captionFont;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, InLocale, ::testing::ValuesIn(kLocales), LocaleName);

TEST(DesktopFonts, TheSmallDesktopHasNoGlyphsForChinese) {
    // What the check above would see where a language's fonts are missing: empty boxes.
    const ProgramRun small(Desktop::Small, Fonts::Reachable, {"zh_CN.UTF-8", "zh_CN"});
    EXPECT_GT(small[QStringLiteral("menu.missing")].toInt(), 0);
}

TEST(DesktopFonts, TheUsersAntialiasingSettingApplies) {
    SKIP_WITHOUT_BIG_DESKTOP();
    const Settings withoutAntialiasing{R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match></fontconfig>)"};
    const ProgramRun plain(Desktop::Big, Fonts::Reachable),
        sharp(Desktop::Big, Fonts::Reachable, kRussian, withoutAntialiasing);
    // The navy question text on its ground: smoothed edges are shades between the two.
    EXPECT_GT(InkColours(plain.Picture(QStringLiteral("question"))), 1);
    EXPECT_EQ(InkColours(sharp.Picture(QStringLiteral("question"))), 1);
}

TEST(DesktopFonts, TheNoticeBoxMeasuresItsCaptionInTheSameFace) {
    SKIP_WITHOUT_BIG_DESKTOP();
    // Names that the rules resolve and names of families, in the weights and slants they have or lack.
    const Settings cases[] = {{{}, "sans", "normal", "italic"},
                              {{}, "serif", "bold", "normal"},
                              {{}, "Noto Serif", "normal", "normal"},
                              {{}, "DejaVu Serif", "bold", "italic"},
                              {{}, "Noto Sans Mono", "bold", "italic"}};
    for (const Settings& c : cases) {
        const ProgramRun reachable(Desktop::Big, Fonts::Reachable, kRussian, c),
            all(Desktop::Big, Fonts::Desktop, kRussian, c);
        for (const char* key : {"caption.family", "caption.style", "caption.width"})
            EXPECT_EQ(reachable[QString::fromLatin1(key)], all[QString::fromLatin1(key)])
                << c.captionFont << ' ' << c.captionWeight << ' ' << c.captionSlant;
        EXPECT_TRUE(reachable.Picture(QStringLiteral("notice")) == all.Picture(QStringLiteral("notice")))
            << c.captionFont;
    }
}

TEST(DesktopFonts, TheUsersAliasesApply) {
    SKIP_WITHOUT_BIG_DESKTOP();
    const Settings serifCaptions{R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><alias binding="strong"><family>sans-serif</family><prefer><family>DejaVu Serif</family></prefer></alias></fontconfig>)"};
    const struct {
        Settings settings;
        const char* family;
    } cases[] = {{{}, "Noto Sans"}, {serifCaptions, "DejaVu Serif"}};
    for (const auto& c : cases) {
        const ProgramRun reachable(Desktop::Big, Fonts::Reachable, kRussian, c.settings),
            all(Desktop::Big, Fonts::Desktop, kRussian, c.settings);
        EXPECT_EQ(reachable[QStringLiteral("caption.family")], QString::fromLatin1(c.family));
        EXPECT_EQ(reachable[QStringLiteral("caption.width")], all[QStringLiteral("caption.width")]) << c.family;
        EXPECT_TRUE(reachable.Picture(QStringLiteral("notice")) == all.Picture(QStringLiteral("notice"))) << c.family;
    }
}
