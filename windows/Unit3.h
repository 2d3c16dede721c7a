// TForm3: question 2; its question stands in a second static text, the first one left blank (its row).
#pragma once

#include "Unit1.h"

class TForm3 : public TForm1 {
public:
    explicit TForm3(quiz::WindowId window);

    toolkit::StaticText* StaticText2;
};

extern toolkit::FormRef<TForm3> Form3;
