// TForm5: question 4.
#include "Unit5.h"

// Shares its name with the identity, because QUIZ_CREATE pastes one token into both.
toolkit::FormRef<TForm5> Form5;

TForm5::TForm5(quiz::WindowId window) : TForm1(window) {}
