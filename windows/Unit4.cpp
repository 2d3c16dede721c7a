// TForm4: question 3, arranged as question 2.
#include "Unit4.h"

toolkit::FormRef<TForm4> Form4;

TForm4::TForm4(quiz::WindowId window) : TForm3(window) {}
