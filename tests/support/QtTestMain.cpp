// Test entry for the Qt tests: the offscreen platform, the program's application object, GoogleTest, and a
// fresh start for every case, so that the binary runs whole, filtered or under a debugger alike.
#include "Application.h"
#include "Modal.h"
#include "TestSeams.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

namespace {

// After each case: no form, no reference to one, no watch for a box and nothing queued for them is left.
class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        testing_support::EndWatches();
        toolkit::TestSeams::DiscardForms(toolkit::Application::Instance());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", TEST_SCALE_FACTOR);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the cases (test discovery): the list is GoogleTest's own, so listing starts no Qt,
    // platform plugin or font configuration, and cannot fail with them.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    toolkit::Application application(argc, argv);
    application.SetTitle("Test title");
    // A Next handler drops its failures without a word; here every one fails the running case.
    toolkit::TestSeams::WatchDroppedFailures(
        application, [](const std::string& detail) { ADD_FAILURE() << "a handler failed unseen: " << detail; });
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
