// TForm10: question 9.
#include "Unit10.h"

// Adds nothing to TForm1; the window id picks its row.
toolkit::FormRef<TForm10> Form10;

TForm10::TForm10(quiz::WindowId window) : TForm1(window) {}
