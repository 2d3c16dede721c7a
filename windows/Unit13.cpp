// TForm13: question 12.
#include "Unit13.h"

// Leaves all construction to TForm1, which looks up the row.
toolkit::FormRef<TForm13> Form13;

TForm13::TForm13(quiz::WindowId window) : TForm1(window) {}
