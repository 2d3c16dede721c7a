// TForm9: question 8.
#include "Unit9.h"

// CreateWindowSet hands this to CreateForm; the window itself may come later.
toolkit::FormRef<TForm9> Form9;

TForm9::TForm9(quiz::WindowId window) : TForm1(window) {}
