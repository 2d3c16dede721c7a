// The fixture of the behaviour suite: a fresh program for every case, the windows as the user finds them.
#pragma once

#include "Driver.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WebSite.h"
#include "WindowSet.h"

#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// As a failure shows them.
inline void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

}  // namespace toolkit

namespace behaviour {

inline void PrintTo(const ScrollBars& bars, std::ostream* out) {
    *out << (bars.across ? "across" : "none across") << ", " << (bars.down ? "down" : "none down");
}

class BehaviourTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The addresses handed to the desktop during the case; none is really opened.
    static std::vector<std::string>& Opened();

    static std::vector<const toolkit::Form*> FormsOnScreen();
    static TForm1* Question(quiz::WindowId window) { return static_cast<TForm1*>(FormOf(window)); }
    static toolkit::RadioButton* Option(TForm1* form, int option);
    static int CheckedOption(TForm1* form);  // 0: none
    // The score as the windows word it, written out for the scores that occur.
    static std::string Worded(int score);

private:
    toolkit::WebOpener desktopOpener_;
};

// The notice a Next with no option picked brings up.
inline constexpr std::string_view kNoticeCaption = "Information";
inline constexpr std::string_view kNoticeText = "Сделай выбор!";

// The question windows in the order a run meets them.
inline const std::span<const quiz::WindowId> kQuestionOrder(quiz::RunOrder().data(), quiz::ItemCount);

}  // namespace behaviour
