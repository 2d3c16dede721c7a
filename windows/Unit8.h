// TForm8: question 7, in a question box 8 pixels wider than the template's.
#pragma once

#include "Unit1.h"

class TForm8 : public TForm1 {
    Q_OBJECT
public:
    TForm8();
};

extern toolkit::FormRef<TForm8> Form8;
