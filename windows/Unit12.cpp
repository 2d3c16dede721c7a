// TForm12: question 11; its box reaches below Panel2 and is cut off there.
#include "Unit12.h"

toolkit::FormRef<TForm12> Form12;

TForm12::TForm12() : TForm1(windows::RowOf(quiz::WindowId::Form12)) {}
