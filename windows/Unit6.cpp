// TForm6: question 5.
#include "Unit6.h"

toolkit::FormRef<TForm6> Form6;

TForm6::TForm6() : TForm1(windows::RowOf(quiz::WindowId::Form6)) {}
