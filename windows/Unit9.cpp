// TForm9: question 8.
#include "Unit9.h"

toolkit::FormRef<TForm9> Form9;

TForm9::TForm9() : TForm1(windows::RowOf(quiz::WindowId::Form9)) {}
