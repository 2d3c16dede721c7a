// The baseline: a bare Qt window of the question windows' size that quits on its first painted frame;
// built again with one label in a serif bold face (the first text's cost), and with one label in each of
// the four faces the windows use (two families, regular and bold). Given "sheet", the four-face build
// then shows a second window of the answers sheet's size and quits on its frame: the two windows that
// stand on screen at the end of a run, with nothing else.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <utility>

namespace {

class Bare : public QWidget {
public:
    std::function<void()> onFirstPaint = [] { QApplication::quit(); };

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().window());
        if (onFirstPaint) QTimer::singleShot(0, qApp, std::exchange(onFirstPaint, nullptr));
    }
};

[[maybe_unused]] void AddLabel(QWidget* window, const char* text, const char* family, int px, bool bold, int y) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(px);
    font.setBold(bold);
    label->setFont(font);
    label->move(248, y);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Bare window;
    window.resize(650, 500);
#if defined(WITH_LABEL)
    QLabel label(QStringLiteral("1. Кто упрекал Господа за Его милосердие?"), &window);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    font.setBold(true);
    label.setFont(font);
    label.move(248, 48);
#elif defined(WITH_FOUR_FACES)
    AddLabel(&window, "1. Кто упрекал Господа за Его милосердие?", "Liberation Serif", 16, true, 48);
    AddLabel(&window, "Тавирон. Выпуск 3.", "Liberation Serif", 19, false, 120);
    AddLabel(&window, "12 вопросов", "DejaVu Sans", 13, true, 184);
    AddLabel(&window, "Попробуйте ответить и вы!", "DejaVu Sans", 11, false, 280);
    Bare sheet;
    if (argc > 1 && std::strcmp(argv[1], "sheet") == 0) {
        sheet.resize(870, 784);
        window.onFirstPaint = [&sheet] { sheet.show(); };
    }
#endif
    window.show();
    return QApplication::exec();
}
