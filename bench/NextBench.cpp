// Next: from the press of "Дальше" to the successor's first painted frame, over many presses (the run
// taken again and again), against showing a bare pre-created window, in one process; prints the median,
// the 99th percentile and the slowest press.
#include "Application.h"
#include "FirstPaint.h"
#include "Unit1.h"
#include "Unit14.h"
#include "WindowSet.h"
#include "qt/FormWidget.h"
#include "qt/Native.h"
#include "qt/Widgets.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using toolkit::qt::Widget;

namespace {

// Waits for the frame after `show`, then gives the time from `show` to the end of the turn that painted it.
double TimeToFrame(QWidget* window, const std::function<void()>& show) {
    QElapsedTimer clock;
    bool done = false;
    double ms = 0;
    bench::AfterNextPaint(window, [&] {
        ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        done = true;
    });
    clock.start();
    show();
    QElapsedTimer waited;
    waited.start();
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A press that shows nothing is a broken benchmark, not a slow one: say so rather than hang.
        if (waited.elapsed() > 10000) {
            std::fputs("next: no frame came within 10 s of a press\n", stderr);
            std::exit(1);
        }
    }
    return ms;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

const auto& kOrder = quiz::RunOrder();

}  // namespace

int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::atoi(argv[1]) : 200;
    toolkit::Application application(argc, argv);
    windows::CreateWindowSet();
    Form1->Show();
    for (quiz::WindowId window : kOrder) FormOf(window);  // the windows exist, as they do once the loop runs
    QCoreApplication::processEvents();

    std::vector<double> bare;
    for (int i = 0; i < 50; ++i) {
        // A bare window of the same size, created beforehand, shown and painted.
        QWidget plain;
        plain.resize(650, 500);
        bare.push_back(TimeToFrame(&plain, [&plain] { plain.show(); }));
        plain.hide();
        QCoreApplication::processEvents();
    }

    std::vector<double> next;
    std::size_t at = 0;
    while (static_cast<int>(next.size()) < presses) {
        if (at + 1 == kOrder.size()) {
            // The run starts again: its first window comes back, the result window leaves.
            Form1->Show();
            FormOf(quiz::WindowId::Form15)->Hide();
            Score = 0;
            Progress = quiz::RunState();
            QCoreApplication::processEvents();
            at = 0;
        }
        auto* form = static_cast<TForm1*>(FormOf(kOrder[at]));
        QTest::mouseClick(Widget(form->RadioButton1), Qt::LeftButton);
        QCoreApplication::processEvents();
        next.push_back(TimeToFrame(Widget(FormOf(kOrder[at + 1])),
                                   [form] { QTest::mouseClick(Widget(form->BitBtn3), Qt::LeftButton); }));
        ++at;
    }
    const double median = Percentile(next, 0.5);
    std::printf(
        "next: %zu presses, median %.2f ms, p99 %.2f ms, slowest %.2f ms (one frame at 60 Hz: 16.67 ms); "
        "bare window median %.2f ms, ratio %.2f\n",
        next.size(), median, Percentile(next, 0.99), *std::max_element(next.begin(), next.end()), Percentile(bare, 0.5),
        median / Percentile(bare, 0.5));
    return 0;
}
