// TForm3: question 2; its question stands in a second static text, the first one blanked.
#pragma once

#include "Unit1.h"

class TForm3 : public TForm1 {
    Q_OBJECT
public:
    TForm3();

    toolkit::StaticText* StaticText2;

protected:
    explicit TForm3(const windows::QuestionWindow& row);
};

extern toolkit::FormRef<TForm3> Form3;
