// The program's window set under the offscreen platform, and the user's hands: keys, clicks, answers.
#pragma once

#include "AnswerKey.h"
#include "Application.h"
#include "Modal.h"
#include "QtAccess.h"
#include "QtPrinting.h"
#include "TestSeams.h"
#include "Unit1.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowSet.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <span>
#include <vector>

class WindowsTest : public ::testing::Test {
protected:
    // A fresh run on fresh windows: the test entry has discarded the windows of the case before.
    void SetUp() override {
        ASSERT_TRUE(toolkit::Application::Instance().Forms().empty());
        // The desktop the tests run on has no say: a case that is about a screen reader brings one.
        toolkit::TestSeams::AssumeAssistiveTechnology(toolkit::Application::Instance(), false);
        Score = 0;
        Progress = quiz::RunState();
        windows::CreateWindowSet();
        Form1->Show();  // what the loop's start does; the other windows follow its first frame
        ASSERT_TRUE(QTest::qWaitFor([] {
            return toolkit::Application::Instance().Forms().size() == quiz::AllWindows.size();
        })) << "the windows after Form1 were not all created once it was on screen";
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) target = Widget(toolkit::Application::Instance().CurrentForm());
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    static void Click(const toolkit::Control* control) { Click(Widget(control)); }
    static void Click(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        QApplication::processEvents();
    }
    static QString Focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
    }
    static std::vector<toolkit::Form*> Visible() {
        std::vector<toolkit::Form*> shown;
        for (toolkit::Form* form : toolkit::Application::Instance().Forms())
            if (Widget(form)->isVisible()) shown.push_back(form);
        return shown;
    }
    static TForm1* Question(quiz::WindowId window) { return static_cast<TForm1*>(FormOf(window)); }
    static toolkit::RadioButton* Option(TForm1* form, int option) {
        return option == 1 ? form->RadioButton1 : option == 2 ? form->RadioButton2 : form->RadioButton3;
    }
    // The score as the windows word it, written out for the scores that occur.
    static QString Worded(int score) {
        const char* suffix = score == 1 ? " балл" : (score >= 2 && score <= 4) ? " балла" : " баллов";
        return QString::number(score) + QString::fromUtf8(suffix);
    }
};

// The question windows in the order a run meets them.
inline const std::span<const quiz::WindowId> kQuestionOrder(quiz::RunOrder().data(), quiz::ItemCount);

// Answers every question by clicking the given options and Next; returns the final score.
inline int AnswerAll(const std::vector<int>& options) {
    int right = 0;
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        auto* form = static_cast<TForm1*>(FormOf(kQuestionOrder[i]));
        toolkit::RadioButton* option = options[i] == 1   ? form->RadioButton1
                                       : options[i] == 2 ? form->RadioButton2
                                                         : form->RadioButton3;
        QTest::mouseClick(Widget(option), Qt::LeftButton);
        QTest::mouseClick(Widget(form->BitBtn3), Qt::LeftButton);
        QApplication::processEvents();
        if (options[i] == kAnswerKey[i]) ++right;
    }
    return right;
}
