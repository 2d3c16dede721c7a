// TForm4: question 3, arranged as question 2.
#pragma once

#include "Unit3.h"

class TForm4 : public TForm3 {
public:
    explicit TForm4(quiz::WindowId window);
};

extern toolkit::FormRef<TForm4> Form4;
