// TForm13: question 12.
#pragma once

#include "Unit1.h"

// Overrides no handler, so buttons and scoring work as in TForm1.
class TForm13 : public TForm1 {
public:
    explicit TForm13(quiz::WindowId window);
};

extern toolkit::FormRef<TForm13> Form13;
