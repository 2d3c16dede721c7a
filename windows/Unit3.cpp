// TForm3: question 2; its own control, the second static text, in the question box of its row.
#include "Unit3.h"

using namespace toolkit;

toolkit::FormRef<TForm3> Form3;

TForm3::TForm3(quiz::WindowId window) : TForm1(window) {
    StaticText2 = new StaticText(Panel2, "StaticText2", Row().questionBox, Question(), TimesNewRomanBold(16, clNavy),
                                 StaticText::Box);
    Options->SetLabel(StaticText2);
}
