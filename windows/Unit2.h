// TAboutBox: what the program is, on which terms it may be used, and the way to the author's web site.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "QuizEngine.h"

class TAboutBox : public toolkit::Form {
public:
    explicit TAboutBox(quiz::WindowId window);

    toolkit::Panel* Panel1;
    toolkit::Image* Image1;
    toolkit::Label* ProductName;
    toolkit::Label* Label1;
    toolkit::Image* Image2;
    toolkit::StaticText* StaticText1;
    toolkit::StaticText* StaticText2;
    toolkit::StaticText* StaticText3;
    toolkit::BitBtn* BitBtn1;
    toolkit::Button* OKButton;

    virtual void OKButtonClick();
    virtual void BitBtn1Click();
};

extern toolkit::FormRef<TAboutBox> AboutBox;
