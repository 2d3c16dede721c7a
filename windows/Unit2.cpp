// TAboutBox: its controls in the order of its design, and its two buttons.
#include "Unit2.h"
#include "Application.h"

#include "Accessibility.h"
#include "SharedTexts.h"
#include "SpokenTexts.h"
#include "WebSite.h"

using namespace toolkit;

// Builds the About window from fixed texts and pictures and gives it two ways out. OKButton just
// closes it, while BitBtn1 opens the program's web address first. Both handlers are attached at
// the end of the constructor, when the controls they belong to exist.
toolkit::FormRef<TAboutBox> AboutBox;

// The caption is the About text and not shell::TitleLine, which throws for this window.
TAboutBox::TAboutBox(quiz::WindowId window)
    : Form({.name = std::string(quiz::NameOf(window)),
            .caption = std::string(shell::AboutCaption),
            .size = {363, 519},
            .border = BorderStyle::Dialog,
            .placement = Placement::ScreenCenter,
            .owner = Owner::CurrentForm,
            .colour = clGradientActiveCaption}) {
    // clang-format off
    Panel1      = new Panel(this, "Panel1", {8, 8, 345, 465}, clSkyBlue, Panel::Bevel::Raised);
    Image1      = new Image(Panel1, "Image1", {47, 12, 250, 41}, "banner.ppm", spoken::BannerName, "Тёмная полоса с крестом и названием сайта VELORIAN");
    // Places inside Panel1 count from its own corner, and the panel is 345 wide. This label is
    // centred in it: 51 + 243 + 51 = 345.
    ProductName = new Label(Panel1, "ProductName", {51, 75, 243, 21}, "Тавирон. Мирелан. ", TimesNewRoman(19, clNavy), Centred | WordWrap);
    Label1      = new Label(Panel1, "Label1", {64, 114, 216, 39}, "Программу сделал автор сайта VELORIAN для всех его посетителей", MSSansSerif(11, clBlue), Fixed | Centred | WordWrap);
    Image2      = new Image(Panel1, "Image2", {164, 168, 16, 16}, "about-icon.png", spoken::IconName, "Красный крест над синей надписью на белом поле", Image::Fit::ShrinkToFit);
    StaticText1 = new StaticText(Panel1, "StaticText1", {56, 199, 233, 33}, "Программа бесплатна и даётся \"как есть\" (\"as is\"), без каких-либо гарантий.", TimesNewRoman(13, clBlue), StaticText::Box | Centred);
    StaticText2 = new StaticText(Panel1, "StaticText2", {73, 241, 199, 89}, " ", TimesNewRoman(13, clBlue), StaticText::Box | Centred);
    StaticText3 = new StaticText(Panel1, "StaticText3", {72, 342, 201, 83}, "         ", TimesNewRoman(13, clBlue), StaticText::Box | Centred);
    BitBtn1     = new BitBtn(Panel1, "BitBtn1", {76, 429, 193, 25}, "Перейти на сайт VELORIAN ", Font{Font::Face::TimesNewRoman, 13, true, true, clBlue});
    // Belongs to the window and not to Panel1, so its place counts from the window's corner. The
    // panel ends at 8 + 465 = 473, which leaves the button at 484 clear of it.
    OKButton    = new Button(this, "OKButton", {143, 484, 75, 25}, "OK");
    // clang-format on
    SetTabOrder(BitBtn1, 0);
    // Needs OKButton to have been created above.
    SetDefaultButton(OKButton);
    Panel1->SetAccessibleName(spoken::AboutPanel);
    // Said as the window comes up, before its credit line: the product's name.
    LabelWindow(this, ProductName);

    OKButton->OnClick([this] { OKButtonClick(); }, OnFailure::Report);
    BitBtn1->OnClick([this] { BitBtn1Click(); }, OnFailure::Report);
}

void TAboutBox::OKButtonClick() { Close(); }

// The window closes even when the address could not be opened and the call merely returned. An
// exception from it would skip Close, leaving the window open, and pass to the OnFailure::Report
// setting given at registration.
void TAboutBox::BitBtn1Click() {
    OpenWebAddress(shell::SiteAddress());  // the outcome is not looked at
    Close();
}
