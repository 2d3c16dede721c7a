// TForm12: question 11; its box reaches below Panel2 and is cut off there.
#pragma once

#include "Unit1.h"

class TForm12 : public TForm1 {
    Q_OBJECT
public:
    TForm12();
};

extern toolkit::FormRef<TForm12> Form12;
