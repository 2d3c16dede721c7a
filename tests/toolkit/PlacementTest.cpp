// Where windows go on desktops of one and several screens, as a table of desktops.
#include "QtPrinting.h"
#include "qt/Native.h"
#include "rules/Placement.h"

#include <gtest/gtest.h>
#include <QRegion>
#include <algorithm>

using namespace toolkit;

namespace {

// The rules in Qt's terms, so that QRegion can check what they give.
std::vector<Rect> Rects(const QList<QRect>& screens) {
    std::vector<Rect> rects;
    for (const QRect& s : screens) rects.push_back(qt::FromQt(s));
    return rects;
}
QPoint CentreOnDesktop(const QList<QRect>& screens, QSize outer) {
    return qt::ToQt(rules::CentreOnDesktop(Rects(screens), qt::FromQt(outer)));
}
QPoint CentreOnScreen(const QRect& screen, QSize outer) {
    return qt::ToQt(rules::CentreOnScreen(qt::FromQt(screen), qt::FromQt(outer)));
}
qsizetype ScreenHoldingMost(const QList<QRect>& screens, const QRect& window) {
    return static_cast<qsizetype>(rules::ScreenHoldingMost(Rects(screens), qt::FromQt(window)));
}

struct DesktopCase {
    const char* desktop;
    QList<QRect> screens;  // the primary first
    QSize outer;           // the window, frame included
    QPoint expected;
};

// Form1 under openbox: the 650 by 500 client and a frame of 1, 1, 20, 1.
constexpr QSize kQuestion{652, 521};
// The answers sheet, given by its outer size.
constexpr QSize kSheet{870, 784};

const DesktopCase kDesktops[] = {
    {"one screen", {{0, 0, 1920, 1080}}, kQuestion, {634, 279}},
    {"one screen smaller than the window", {{0, 0, 800, 600}}, kSheet, {0, 0}},
    {"one screen away from the origin", {{100, 50, 1024, 768}}, kQuestion, {286, 173}},
    // The centre straddles both screens, which is fine: no part is on no screen.
    {"side by side, primary left", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}, kQuestion, {1594, 279}},
    {"side by side, primary right", {{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}}, kQuestion, {1594, 279}},
    {"stacked, primary top", {{0, 0, 1920, 1080}, {0, 1080, 1920, 1080}}, kQuestion, {634, 819}},
    {"stacked, primary bottom", {{0, 1080, 1920, 1080}, {0, 0, 1920, 1080}}, kQuestion, {634, 819}},
    // 6 px of the window lie on the smaller screen, within its height.
    {"1280x1024 left of a primary 1920x1080", {{1280, 0, 1920, 1080}, {0, 0, 1280, 1024}}, kQuestion, {1274, 279}},
    {"1280x1024 right of a primary 1920x1080", {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, kSheet, {1165, 148}},
    // The left screen ends at 720; the window's lower left corner would hang below it, on no screen.
    {"uneven heights, a gap below the smaller one", {{1280, 0, 1920, 1080}, {0, 0, 1280, 720}}, kQuestion, {1280, 279}},
    // Most of the window is on the wider lower screen: it moves down onto it, not sideways.
    {"stacked, uneven widths", {{0, 1024, 1920, 1080}, {0, 0, 1280, 1024}}, kQuestion, {634, 1024}},
    {"stacked, uneven widths, primary top", {{0, 0, 1280, 1024}, {0, 1024, 1920, 1080}}, kQuestion, {634, 1024}},
    // Taller than the desktop: the part below its bottom is not a gap, so the place stays.
    {"two low screens and a taller window", {{0, 0, 800, 600}, {800, 0, 800, 600}}, kSheet, {365, 0}},
    // Wider than the screen that holds most of it, after a gap: its left edge on that screen's.
    {"a window wider than the screen it moves to", {{0, 0, 1920, 1080}, {1920, 0, 640, 480}}, {2000, 700}, {0, 190}},
    {"three in a row, the primary in the middle",
     {{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}, {3840, 0, 1920, 1080}},
     kQuestion,
     {2554, 279}},
    {"a screen left of and above the origin", {{0, 0, 1920, 1080}, {-1920, -200, 1920, 1080}}, kQuestion, {-326, 179}},
};

}  // namespace

TEST(Placement, CentreOfTheWholeDesktopOnEveryLayout) {
    for (const DesktopCase& c : kDesktops) {
        EXPECT_EQ(CentreOnDesktop(c.screens, c.outer), c.expected) << c.desktop;
    }
}

TEST(Placement, NoPartOfTheWindowOnNoScreenWhereItFits) {
    for (const DesktopCase& c : kDesktops) {
        const QRect window(CentreOnDesktop(c.screens, c.outer), c.outer);
        QRect desktop;
        QRegion covered;
        for (const QRect& s : c.screens) {
            desktop |= s;
            covered += s;
        }
        const bool fits = std::any_of(c.screens.begin(), c.screens.end(), [&](const QRect& s) {
            return s.width() >= c.outer.width() && s.height() >= c.outer.height();
        });
        if (fits) {
            EXPECT_TRUE((QRegion(window & desktop) - covered).isEmpty()) << c.desktop;
        }
        EXPECT_TRUE(desktop.contains(window.topLeft())) << c.desktop;
    }
}

TEST(Placement, CentreOfOneScreenNeverAboveOrLeftOfIt) {
    const struct {
        QRect screen;
        QSize outer;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {356, 476}, {334, 146}},
        {{1920, 0, 1920, 1080}, {356, 476}, {2702, 302}},
        {{0, 1080, 1920, 1080}, {163, 105}, {878, 1567}},  // odd sizes: the fraction dropped
        {{1280, 0, 640, 480}, {870, 784}, {1280, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentreOnScreen(c.screen, c.outer), c.expected) << c.screen.x() << ',' << c.screen.y();
}

TEST(Placement, TheScreenThatHoldsMostOfAWindow) {
    const QList<QRect> sideBySide{{1920, 0, 1920, 1080}, {0, 0, 1920, 1080}};  // the primary right
    const struct {
        QRect window;
        qsizetype expected;
    } cases[] = {
        {{100, 100, 652, 521}, 1},   // wholly on the left one
        {{1600, 100, 652, 521}, 0},  // 320 px left of the seam, 332 right of it
        {{1594, 279, 652, 521}, 0},  // 326 px each side: a tie goes to the earlier, the primary
        {{1595, 279, 652, 521}, 0}, {{1593, 279, 652, 521}, 1}, {{5000, 5000, 100, 100}, 0},  // on no screen at all
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenHoldingMost(sideBySide, c.window), c.expected) << c.window.x();
}
