// TForm15: the result window, the template with its question controls hidden and the final score shown.
#pragma once

#include "Unit1.h"

class TForm15 : public TForm1 {
public:
    explicit TForm15(quiz::WindowId window);

    toolkit::Label* Label5;
    toolkit::Label* Label4;
    toolkit::StaticText* StaticText2;
    toolkit::StaticText* StaticText3;
    toolkit::StaticText* StaticText4;
    toolkit::Image* Image2;
    toolkit::Image* Image3;
    toolkit::Image* Image4;

    virtual void FormShow();
    void FormActivate() override;
    void BitBtn3Click() override;
};

extern toolkit::FormRef<TForm15> Form15;
