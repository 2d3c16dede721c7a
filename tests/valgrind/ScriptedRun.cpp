// A whole run of the program's windows in one process, driven by clicks from the real event loop; for memcheck.
#include "AnswerKey.h"
#include "Application.h"
#include "Controls.h"
#include "Modal.h"
#include "ProgramStart.h"
#include "QtAccess.h"
#include "SharedTexts.h"
#include "Unit1.h"
#include "Unit14.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "WindowSet.h"

#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One user action with its check. RunStep prints the text when the check fails.
struct Step {
    const char* what;
    std::function<bool()> run;  // false when the windows did not do what the user expects
};

// Filled by main before the loop starts; RunStep looks entries up by index on later turns, so the
// order here is the order of the clicks.
std::vector<Step> steps;
// How many steps have passed, so that main can tell a finished run from a loop that ended early.
std::size_t done = 0;

void Click(const toolkit::Control* control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }

// Fails both when another form is showing and when the given one is hidden.
bool OnlyVisible(toolkit::Form* form) {
    for (toolkit::Form* f : toolkit::Application::Instance().Forms())
        if (Widget(f)->isVisible() != (f == form)) return false;
    return true;
}

// Each step runs from the loop, as a user's click does, and queues the next one.
void RunStep(std::size_t index) {
    // The index is captured by value because RunStep has returned by the time the timer fires.
    QTimer::singleShot(0, [index] {
        if (!steps[index].run()) {
            std::fprintf(stderr, "scripted run: step %zu (%s) went wrong\n", index + 1, steps[index].what);
            QCoreApplication::exit(2);
            return;
        }
        done = index + 1;
        if (done < steps.size()) RunStep(done);
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin when the application object is built, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    windows::NameTheProgram();
    toolkit::Application application(argc, argv);
    windows::StartTheProgram(application);

    static testing_support::SeenBox notice;
    steps.push_back({"Next with nothing chosen brings the notice box", [] {
                         // The answer is arranged before the click, since the click itself brings
                         // up the box that waits for it.
                         testing_support::AnswerNextModal(Qt::Key_Return, &notice);
                         Click(Form1->BitBtn3);
                         return notice.seen && notice.text == toolkit::qt::ToQt("Сделай выбор!") && OnlyVisible(Form1);
                     }});
    const auto& order = quiz::RunOrder();
    // The last form in the order has no successor to check for; adding to i, not subtracting from
    // the unsigned size, also keeps an empty order from wrapping round.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        steps.push_back(
            {"the right answer and Next", [i, &order] {
                 // The cast is unchecked: each form in the order before the last must really be a
                 // TForm1.
                 auto* form = static_cast<TForm1*>(FormOf(order[i]));
                 const int right = kAnswerKey[i];
                 Click(right == 1 ? form->RadioButton1 : right == 2 ? form->RadioButton2 : form->RadioButton3);
                 Click(form->BitBtn3);
                 return OnlyVisible(FormOf(order[i + 1]));
             }});
    }
    steps.push_back({"the sheet of right answers, and its OK", [] {
                         Click(Form15->BitBtn3);
                         // Without this check a sheet that never opened would pass, as Form15
                         // alone would still be showing.
                         if (!Widget(Form16)->isVisible()) return false;
                         Click(Form16->BitBtn1);
                         return OnlyVisible(Form15);
                     }});
    steps.push_back({"the About window, and its OK", [] {
                         Click(Form15->BitBtn2);
                         if (!Widget(AboutBox)->isVisible()) return false;
                         Click(AboutBox->OKButton);
                         return OnlyVisible(Form15);
                     }});
    steps.push_back({"Exit", [] {
                         Click(Form15->BitBtn1);
                         return toolkit::Application::Instance().Terminating();
                     }});
    RunStep(0);

    const int code = application.Run();
    if (code != 0) return code;
    // A loop that ends early with code 0 would otherwise look like success.
    if (done != steps.size()) {
        std::fprintf(stderr, "scripted run: the loop ended after %zu of %zu steps\n", done, steps.size());
        return 3;
    }
    if (Score != 12) {
        std::fprintf(stderr, "scripted run: score %d, not 12\n", static_cast<int>(Score));
        return 4;
    }
    return 0;
}
