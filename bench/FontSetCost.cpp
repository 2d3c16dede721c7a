// What Qt's font database costs on this desktop (FONTCONFIG_FILE): the time from nothing to the database
// built, from every font of the desktop ("desktop") or from the faces the program keeps ("reachable",
// which includes finding them); prints milliseconds. One measure per process: the database is built once.
#include "qt/QtApplication.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool reachable = argc > 1 && std::strcmp(argv[1], "reachable") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto start = std::chrono::steady_clock::now();
    if (reachable) toolkit::NarrowFontSet(toolkit::qt::ProgramFontNeeds(QStringLiteral("ru")));
    const auto found = std::chrono::steady_clock::now();
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const auto created = std::chrono::steady_clock::now();
    const qsizetype families = QFontDatabase::families().size();
    const auto built = std::chrono::steady_clock::now();
    const auto ms = [](auto from, auto to) { return std::chrono::duration<double, std::milli>(to - from).count(); };
    std::printf("%.2f %lld\n", ms(start, found) + ms(created, built), static_cast<long long>(families));
    return 0;
}
