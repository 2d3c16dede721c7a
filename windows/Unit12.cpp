// TForm12: question 11; its row (WindowTable) puts the question in a box that reaches below Panel2.
#include "Unit12.h"

toolkit::FormRef<TForm12> Form12;

TForm12::TForm12(quiz::WindowId window) : TForm1(window) {}
