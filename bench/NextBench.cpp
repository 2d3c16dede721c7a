// Next: from the press of "Дальше" to the successor's first painted frame, over many presses (the run
// taken again and again), against showing a bare pre-created window, in one process; prints the median,
// the 99th percentile and the slowest press.
#include "Application.h"
#include "Unit1.h"
#include "Unit14.h"
#include "WindowSet.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Raises a flag on the first paint of any watched window.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The time at which the loop has finished the turn that painted, and so flushed, the frame.
double WaitForPaint(PaintWatch& watch, const QElapsedTimer& clock) {
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

constexpr std::array<quiz::WindowId, 13> kOrder = {
    quiz::WindowId::Form1, quiz::WindowId::Form3,  quiz::WindowId::Form4,  quiz::WindowId::Form5,
    quiz::WindowId::Form6, quiz::WindowId::Form7,  quiz::WindowId::Form8,  quiz::WindowId::Form9,
    quiz::WindowId::Form10, quiz::WindowId::Form11, quiz::WindowId::Form12, quiz::WindowId::Form13,
    quiz::WindowId::Form15};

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
        PaintWatch watch;
        plain.installEventFilter(&watch);
        QElapsedTimer clock;
        clock.start();
        plain.show();
        bare.push_back(WaitForPaint(watch, clock));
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
            QCoreApplication::processEvents();
            at = 0;
        }
        auto* form = static_cast<TForm1*>(FormOf(kOrder[at]));
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        QCoreApplication::processEvents();
        toolkit::Form* successor = FormOf(kOrder[at + 1]);
        PaintWatch watch;
        successor->installEventFilter(&watch);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        next.push_back(WaitForPaint(watch, clock));
        successor->removeEventFilter(&watch);
        ++at;
    }
    const double median = Percentile(next, 0.5);
    std::printf("next: %zu presses, median %.2f ms, p99 %.2f ms, slowest %.2f ms (one frame at 60 Hz: 16.67 ms); "
                "bare window median %.2f ms, ratio %.2f\n",
                next.size(), median, Percentile(next, 0.99), *std::max_element(next.begin(), next.end()),
                Percentile(bare, 0.5), median / Percentile(bare, 0.5));
    return 0;
}
