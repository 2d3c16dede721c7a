// TForm8: question 7; its row (WindowTable) gives it a wider question panel.
#pragma once

#include "Unit1.h"

class TForm8 : public TForm1 {
public:
    explicit TForm8(quiz::WindowId window);
};

extern toolkit::FormRef<TForm8> Form8;
