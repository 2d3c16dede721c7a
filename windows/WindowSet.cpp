// The fifteen windows: created once in the engine's order, looked up by identity.
#include "WindowSet.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

#include <stdexcept>

namespace windows {

// Each window's reference is named like the window, and its declared type is the window's class.
void CreateWindowSet() {
    toolkit::Application& application = toolkit::Application::Instance();
#define QUIZ_CREATE(window) application.CreateForm(::window, quiz::WindowId::window);
    QUIZ_WINDOWS(QUIZ_CREATE)
#undef QUIZ_CREATE
}

toolkit::Form* FormOf(quiz::WindowId window) {
    switch (window) {
#define QUIZ_REFERENCE(name)   \
    case quiz::WindowId::name: \
        return ::name;
        QUIZ_WINDOWS(QUIZ_REFERENCE)
#undef QUIZ_REFERENCE
    }
    throw std::invalid_argument("no such window");
}

}  // namespace windows
