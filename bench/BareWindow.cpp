// The baseline: a bare Qt window of the question windows' size that quits on its first painted frame;
// built a second time with one label in a serif bold face, to show what the first text costs.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().window());
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Bare window;
    window.resize(650, 500);
#ifdef WITH_LABEL
    QLabel label(QStringLiteral("1. Кто упрекал Господа за Его милосердие?"), &window);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    font.setBold(true);
    label.setFont(font);
    label.move(248, 48);
#endif
    window.show();
    return QApplication::exec();
}
