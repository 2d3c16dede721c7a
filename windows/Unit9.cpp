// TForm9: question 8.
#include "Unit9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() : TForm1(windows::RowOf(quiz::WindowId::Form9)) {}
