// TForm16: the answers sheet, every question with its right answer and reference.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "QuizEngine.h"

#include <array>

class TForm16 : public toolkit::Form {
public:
    explicit TForm16(quiz::WindowId window);

    toolkit::Label* Label1;
    toolkit::Panel* Panel1;
    std::array<toolkit::StaticText*, 12> Questions;  // StaticText1 ... StaticText12
    std::array<toolkit::Label*, 12> Answers;         // Label2 ... Label13
    toolkit::BitBtn* BitBtn1;

    virtual void BitBtn1Click();
};

extern toolkit::FormRef<TForm16> Form16;
