// TForm15: the result window; its own controls in the order of its design, and its handlers.
#include "Unit15.h"
#include "Application.h"

#include "SpokenTexts.h"
#include "Unit14.h"
#include "Unit16.h"

using namespace toolkit;

toolkit::FormRef<TForm15> Form15;

TForm15::TForm15(quiz::WindowId window) : TForm1(window) {
    StaticText1->SetText(Text(" Вы ответили на 12 вопросов."));
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label7, RadioButton1, RadioButton2, RadioButton3, StaticText1})
        hidden->hide();
    BitBtn3->setText(Text("Правильные ответы"));
    BitBtn3->setGeometry(352, 464, 209, 25);

    // clang-format off
    Label5      = new Label(Panel2, "Label5", {24, 24, 142, 31}, Text("Вы набрали:"), TimesNewRoman(27, clNavy));
    Label4      = new Label(Panel2, "Label4", {176, 23, 201, 26}, QString(), TimesNewRoman(27, clNavy), Fixed);
    StaticText2 = new StaticText(this, "StaticText2", {288, 144, 321, 65}, Text("Поздравляем! Вы набрали максимальное количество баллов! Вы очень хорошо знаете Библию!"), TimesNewRomanBold(16, clNavy), StaticText::Box | Centred);
    StaticText3 = new StaticText(this, "StaticText3", {296, 144, 321, 49}, Text("Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам."), TimesNewRomanBold(16, clNavy), StaticText::Box);
    StaticText4 = new StaticText(this, "StaticText4", {296, 144, 321, 81}, Text("К сожалению, Вы набрали очень мало баллов. Но не огорчайтесь, читайте Писание, и ваши познания будут расти."), TimesNewRomanBold(16, clNavy), StaticText::Box | Centred);
    Image2      = new Image(this, "Image2", {352, 232, 201, 217}, ":/pictures/clergyman.ppm", Text(spoken::CartoonName), Text("Священник в чёрной рясе читает красную книгу"));
    Image3      = new Image(this, "Image3", {352, 248, 209, 201}, ":/pictures/graduate.ppm", Text(spoken::CartoonName), Text("Выпускник радостно подбрасывает шапочку"));
    Image4      = new Image(this, "Image4", {352, 248, 209, 201}, ":/pictures/schoolgirl.ppm", Text(spoken::CartoonName), Text("Школьница пишет букву А на доске"));
    // clang-format on
    for (QWidget* tier : std::initializer_list<QWidget*>{StaticText2, StaticText3, StaticText4, Image2, Image3, Image4})
        tier->hide();

    Panel2->setAccessibleName(Text(spoken::ScorePanel));

    OnShow([this] { FormShow(); });
    BitBtn3->OnClick([this] { BitBtn3Click(); }, OnFailure::Report);
}

void TForm15::FormShow() {
    switch (quiz::QuizFlow::TierOf(Score)) {
    case quiz::ResultTier::Top:
        StaticText2->show();
        Image2->show();
        break;
    case quiz::ResultTier::Good:
        StaticText3->show();
        Image3->show();
        break;
    case quiz::ResultTier::Low:
        StaticText4->show();
        Image4->show();
        break;
    }
}

void TForm15::FormActivate() {
    Label4->SetText(Text(quiz::QuizFlow::ScoreText(Score)));
    // The score and the grading, as the window shows them, are what the window is announced with.
    QString summary = Label5->text() + u' ' + Label4->text() + u'.';
    for (StaticText* grading : {StaticText2, StaticText3, StaticText4})
        if (grading->isVisibleTo(this)) summary += u' ' + grading->text();
    setAccessibleDescription(summary);
}

void TForm15::BitBtn3Click() { Form16->Show(); }
