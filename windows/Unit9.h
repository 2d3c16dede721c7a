// TForm9: question 8.
#pragma once

#include "Unit1.h"

// Needs no questionPanel in its row: 24 + 41 = 65 fits the default 81.
class TForm9 : public TForm1 {
public:
    explicit TForm9(quiz::WindowId window);
};

extern toolkit::FormRef<TForm9> Form9;
