// TForm7: question 6.
#include "Unit7.h"

toolkit::FormRef<TForm7> Form7;

TForm7::TForm7() : TForm1(windows::RowOf(quiz::WindowId::Form7)) {}
