// TForm8: question 7, in a question box 8 pixels wider than the template's.
#include "Unit8.h"

toolkit::FormRef<TForm8> Form8;

TForm8::TForm8() : TForm1(windows::RowOf(quiz::WindowId::Form8)) {
    Panel2->resize(409, 81);
}
