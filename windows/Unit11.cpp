// TForm11: question 10.
#include "Unit11.h"

// Builds the plain template; question and options follow the id.
toolkit::FormRef<TForm11> Form11;

TForm11::TForm11(quiz::WindowId window) : TForm1(window) {}
