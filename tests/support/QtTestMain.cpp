// Test entry for the window tests: the offscreen platform, the program's application object, GoogleTest.
#include "Application.h"

#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    toolkit::Application application(argc, argv);
    application.SetTitle(QStringLiteral("Test title"));
    return RUN_ALL_TESTS();
}
