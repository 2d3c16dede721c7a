// TForm7: question 6.
#include "Unit7.h"

toolkit::FormRef<TForm7> Form7;

// The row's box spans 16 to 16 + 361 = 377 of 401 across.
TForm7::TForm7(quiz::WindowId window) : TForm1(window) {}
