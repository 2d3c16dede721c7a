// TForm10: question 9.
#include "Unit10.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() : TForm1(windows::RowOf(quiz::WindowId::Form10)) {}
