// TForm6: question 5.
#pragma once

#include "Unit1.h"

class TForm6 : public TForm1 {
public:
    explicit TForm6(quiz::WindowId window);
};

// Stays at global scope, since the WindowSet macros spell it ::Form6.
extern toolkit::FormRef<TForm6> Form6;
