// TForm3: question 2; its question stands in a second static text, the first one blanked.
#include "Unit3.h"

using namespace toolkit;

toolkit::FormRef<TForm3> Form3;

TForm3::TForm3() : TForm3(windows::RowOf(quiz::WindowId::Form3)) {}

TForm3::TForm3(const windows::QuestionWindow& row) : TForm1(row) {
    StaticText1->SetText(QString());
    StaticText1->SetSizing(StaticText::SizedToText);
    StaticText2 = new StaticText(Panel2, "StaticText2", row.box, Question(), TimesNewRomanBold(16, clNavy), StaticText::Box);
    Options->SetLabel(StaticText2);
}
