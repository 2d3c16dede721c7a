// TForm12: question 11; its row (WindowTable) puts the question in a box that reaches below Panel2.
#pragma once

#include "Unit1.h"

class TForm12 : public TForm1 {
public:
    explicit TForm12(quiz::WindowId window);
};

extern toolkit::FormRef<TForm12> Form12;
