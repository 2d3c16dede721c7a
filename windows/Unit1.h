// TForm1: the window of question 1 and the template of the other question windows and the result window.
#pragma once

#include "Accessibility.h"
#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "WindowTable.h"

class TForm1 : public toolkit::Form {
public:
    explicit TForm1(quiz::WindowId window);

    toolkit::Panel* Panel1;
    toolkit::Image* Image1;
    toolkit::Label* Label1;
    toolkit::Label* Label3;
    toolkit::Label* Label2;
    toolkit::BitBtn* BitBtn1;
    toolkit::BitBtn* BitBtn2;
    toolkit::Panel* Panel2;
    toolkit::StaticText* StaticText1;
    toolkit::Label* Label7;
    toolkit::RadioButton* RadioButton1;
    toolkit::RadioButton* RadioButton2;
    toolkit::RadioButton* RadioButton3;
    toolkit::BitBtn* BitBtn3;
    // The three options as assistive technology sees them: one group, labelled by the question.
    toolkit::AccessibleGroup* Options;

    virtual void FormActivate();
    virtual void BitBtn3Click();
    virtual void BitBtn2Click();
    virtual void BitBtn1Click();

    quiz::WindowId Window() const { return row_.window; }

protected:
    const windows::WindowRow& Row() const { return row_; }
    // The question text of this window's item (empty on the result window).
    std::string Question() const;

private:
    const windows::WindowRow& row_;
};

extern toolkit::FormRef<TForm1> Form1;
