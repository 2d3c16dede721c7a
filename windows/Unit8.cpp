// TForm8: question 7; its row (WindowTable) gives it a wider question panel.
#include "Unit8.h"

toolkit::FormRef<TForm8> Form8;

TForm8::TForm8(quiz::WindowId window) : TForm1(window) {}
