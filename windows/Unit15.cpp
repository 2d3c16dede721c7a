// TForm15: the result window; its own controls in the order of its design, and its handlers.
#include "Unit15.h"
#include "Application.h"

#include "SpokenTexts.h"
#include "Unit14.h"
#include "Unit16.h"

using namespace toolkit;

// Turns the question template into the result window. The constructor hides the question controls
// and creates three gradings, each a text with a picture, all hidden at first. FormShow reveals
// the pair that fits Score, and FormActivate then writes the score and builds the spoken summary
// from what is visible, so it needs FormShow to have run before it.
toolkit::FormRef<TForm15> Form15;

TForm15::TForm15(quiz::WindowId window) : TForm1(window) {
    StaticText1->SetText(" Вы ответили на 12 вопросов.");
    // These controls come from the TForm1 constructor, and inherited code still uses their
    // pointers, so they are hidden and not removed.
    for (Control* hidden :
         std::initializer_list<Control*>{Label7, RadioButton1, RadioButton2, RadioButton3, StaticText1})
        hidden->Hide();
    BitBtn3->SetCaption("Правильные ответы");
    BitBtn3->SetBounds({352, 464, 209, 25});

    // clang-format off
    Label5      = new Label(Panel2, "Label5", {24, 24, 142, 31}, "Вы набрали:", TimesNewRoman(27, clNavy));
    Label4      = new Label(Panel2, "Label4", {176, 23, 201, 26}, "", TimesNewRoman(27, clNavy), Fixed);
    // The three texts share nearly the same place, as do the three pictures below them, so just
    // one pair may be visible at a time.
    StaticText2 = new StaticText(this, "StaticText2", {288, 144, 321, 65}, "Поздравляем! Вы набрали максимальное количество баллов! Вы очень хорошо знаете Библию!", TimesNewRomanBold(16, clNavy), StaticText::Box | Centred);
    StaticText3 = new StaticText(this, "StaticText3", {296, 144, 321, 49}, "Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам.", TimesNewRomanBold(16, clNavy), StaticText::Box);
    StaticText4 = new StaticText(this, "StaticText4", {296, 144, 321, 81}, "К сожалению, Вы набрали очень мало баллов. Но не огорчайтесь, читайте Писание, и ваши познания будут расти.", TimesNewRomanBold(16, clNavy), StaticText::Box | Centred);
    Image2      = new Image(this, "Image2", {352, 232, 201, 217}, "clergyman.ppm", spoken::CartoonName, "Священник в чёрной рясе читает красную книгу");
    Image3      = new Image(this, "Image3", {352, 248, 209, 201}, "graduate.ppm", spoken::CartoonName, "Выпускник радостно подбрасывает шапочку");
    Image4      = new Image(this, "Image4", {352, 248, 209, 201}, "schoolgirl.ppm", spoken::CartoonName, "Школьница пишет букву А на доске");
    // clang-format on
    for (Control* tier : std::initializer_list<Control*>{StaticText2, StaticText3, StaticText4, Image2, Image3, Image4})
        tier->Hide();

    // Replaces the name that the template gave this panel, as it now holds the score.
    Panel2->SetAccessibleName(spoken::ScorePanel);

    // Both callbacks run after construction, so the virtual calls reach the overrides of this
    // class.
    OnShow([this] { FormShow(); });
    BitBtn3->OnClick([this] { BitBtn3Click(); }, OnFailure::Report);
}

// Shows one pair and hides none; it relies on the constructor having hidden all six controls.
void TForm15::FormShow() {
    switch (quiz::QuizFlow::TierOf(Score)) {
    case quiz::ResultTier::Top:
        StaticText2->Show();
        Image2->Show();
        break;
    case quiz::ResultTier::Good:
        StaticText3->Show();
        Image3->Show();
        break;
    case quiz::ResultTier::Low:
        StaticText4->Show();
        Image4->Show();
        break;
    }
}

// Takes the place of the template's version, which would write to the hidden Label7. With Label4
// reading "1 балл", the summary begins "Вы набрали: 1 балл."
void TForm15::FormActivate() {
    Label4->SetText(quiz::QuizFlow::ScoreText(Score));
    // The score and the grading, as the window shows them, are what the window is announced with.
    std::string summary = Label5->Text() + ' ' + Label4->Text() + '.';
    for (StaticText* grading : {StaticText2, StaticText3, StaticText4})
        if (grading->Visible()) summary += ' ' + grading->Text();
    SetAccessibleDescription(summary);
}

// Overrides the template's step to the next question, so Advance is not called from here.
void TForm15::BitBtn3Click() { Form16->Show(); }
