// The program's own start-up as the benchmarks repeat it: name, icon, title and the window set.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "SharedTexts.h"
#include "WindowSet.h"

#include <QIcon>

namespace bench {

inline void StartLikeTheProgram(toolkit::Application& application) {
    QApplication::setWindowIcon(QIcon(toolkit::DecodePicture(QStringLiteral(":/pictures/taviron.png"))));
    application.SetTitle(toolkit::Text(shell::ApplicationTitle));
    windows::CreateWindowSet();
}

}  // namespace bench
