// TForm6: question 5.
#include "Unit6.h"

toolkit::FormRef<TForm6> Form6;

// The row's box ends at 16 + 41 = 57, within the panel's 81.
TForm6::TForm6(quiz::WindowId window) : TForm1(window) {}
