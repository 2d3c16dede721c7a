// The application's entry points that only the tests use, gathered in one place: the program never calls
// them, and a test that needs another reaches it through here.
#pragma once

#include "Application.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace toolkit {

struct TestSeams {
    // Deletes every form, forgets every reference and the frames learnt, and takes back an end asked for:
    // the application as it was before its first form, for a fresh start within one process.
    static void DiscardForms(Application& application) { application.DiscardForms(); }
    // Told the detail of every failure that OnFailure::Drop keeps from the user, so that a test fails on a
    // real fault in a dropped handler. Returns the watcher before.
    static std::function<void(const std::string&)> WatchDroppedFailures(
        Application& application, std::function<void(const std::string&)> watcher) {
        return application.WatchDroppedFailures(std::move(watcher));
    }
    // Whether a screen reader listens, in place of the platform's answer; none gives the platform's again.
    static void AssumeAssistiveTechnology(Application& application, std::optional<bool> listening) {
        application.AssumeAssistiveTechnology(listening);
    }
};

}  // namespace toolkit
