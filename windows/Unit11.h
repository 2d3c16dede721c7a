// TForm11: question 10.
#pragma once

#include "Unit1.h"

// A separate type for its FormRef, with TForm1's behaviour unchanged.
class TForm11 : public TForm1 {
public:
    explicit TForm11(quiz::WindowId window);
};

extern toolkit::FormRef<TForm11> Form11;
