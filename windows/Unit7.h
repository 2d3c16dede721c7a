// TForm7: question 6.
#pragma once

#include "Unit1.h"

// Must remain convertible to toolkit::Form, because FormOf returns it as one.
class TForm7 : public TForm1 {
public:
    explicit TForm7(quiz::WindowId window);
};

extern toolkit::FormRef<TForm7> Form7;
