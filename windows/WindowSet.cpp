// The fifteen windows: created once in their fixed order, looked up by identity.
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

void CreateWindowSet() {
    toolkit::Application& application = toolkit::Application::Instance();
    application.CreateForm(Form1);
    application.CreateForm(AboutBox);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
    application.CreateForm(Form5);
    application.CreateForm(Form6);
    application.CreateForm(Form7);
    application.CreateForm(Form8);
    application.CreateForm(Form9);
    application.CreateForm(Form10);
    application.CreateForm(Form11);
    application.CreateForm(Form12);
    application.CreateForm(Form13);
    application.CreateForm(Form15);
    application.CreateForm(Form16);
}

toolkit::Form* FormOf(quiz::WindowId window) {
    using enum quiz::WindowId;
    switch (window) {
    case Form1: return ::Form1;
    case AboutBox: return ::AboutBox;
    case Form3: return ::Form3;
    case Form4: return ::Form4;
    case Form5: return ::Form5;
    case Form6: return ::Form6;
    case Form7: return ::Form7;
    case Form8: return ::Form8;
    case Form9: return ::Form9;
    case Form10: return ::Form10;
    case Form11: return ::Form11;
    case Form12: return ::Form12;
    case Form13: return ::Form13;
    case Form15: return ::Form15;
    case Form16: return ::Form16;
    }
    throw std::invalid_argument("no such window");
}

}  // namespace windows
