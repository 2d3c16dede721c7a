// TForm5: question 4.
#pragma once

#include "Unit1.h"

// Its row leaves questionIn at the default, so StaticText1 shows the question.
class TForm5 : public TForm1 {
public:
    explicit TForm5(quiz::WindowId window);
};

extern toolkit::FormRef<TForm5> Form5;
