// Next: from the press of "Дальше" to the successor's first painted frame, against showing a bare
// pre-created window, in one process; prints the medians and their ratio.
#include "Application.h"
#include "Unit1.h"
#include "WindowSet.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>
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

double WaitForPaint(PaintWatch& watch, const QElapsedTimer& clock) {
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    toolkit::Application application(argc, argv);
    windows::CreateWindowSet();
    Form1->Show();
    QCoreApplication::processEvents();

    std::vector<double> next, bare;
    const std::vector<quiz::WindowId> order = {quiz::WindowId::Form1, quiz::WindowId::Form3, quiz::WindowId::Form4,
                                               quiz::WindowId::Form5, quiz::WindowId::Form6, quiz::WindowId::Form7,
                                               quiz::WindowId::Form8, quiz::WindowId::Form9, quiz::WindowId::Form10,
                                               quiz::WindowId::Form11, quiz::WindowId::Form12, quiz::WindowId::Form13,
                                               quiz::WindowId::Form15};
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // A bare window of the same size, created beforehand, shown and painted.
        QWidget plain;
        plain.resize(650, 500);
        PaintWatch plainWatch;
        plain.installEventFilter(&plainWatch);
        QElapsedTimer clock;
        clock.start();
        plain.show();
        bare.push_back(WaitForPaint(plainWatch, clock));
        plain.hide();
        QCoreApplication::processEvents();

        auto* form = static_cast<TForm1*>(FormOf(order[i]));
        form->activateWindow();
        QTest::mouseClick(form->RadioButton1, Qt::LeftButton);
        QCoreApplication::processEvents();
        PaintWatch watch;
        FormOf(order[i + 1])->installEventFilter(&watch);
        clock.restart();
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        next.push_back(WaitForPaint(watch, clock));
        FormOf(order[i + 1])->removeEventFilter(&watch);
    }
    std::printf("next median %.3f ms, bare window median %.3f ms, ratio %.2f\n", Median(next), Median(bare),
                Median(next) / Median(bare));
    return 0;
}
