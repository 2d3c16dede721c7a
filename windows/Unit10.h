// TForm10: question 9.
#pragma once

#include "Unit1.h"

// Inherits all controls and handlers, passing on only its id.
class TForm10 : public TForm1 {
public:
    explicit TForm10(quiz::WindowId window);
};

extern toolkit::FormRef<TForm10> Form10;
