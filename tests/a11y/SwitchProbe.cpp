// a11y_switch_probe: a plain Qt window, none of the toolkit's, to see whether this Qt follows the desktop's
// accessibility switch by itself; prints 1 when the toolkit keeps Qt on the bus itself, 0 when it leaves it to Qt.
#include "qt/AccessibleInterfaces.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--toolkit-keeps-qt-on-the-bus") == 0) {
        std::printf("%d\n", toolkit::qt::kQtFollowsAccessibilitySwitch ? 0 : 1);
        return 0;
    }
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("probe"));
    window.setWindowTitle(QStringLiteral("a11y switch probe"));
    window.resize(200, 50);
    window.show();
    return application.exec();
}
