// Forms asked for through program-wide references: the first at once, the others after the first frame
// or when first read, always in the order they were asked for.
#include "Application.h"
#include "Form.h"
#include "QtAccess.h"
#include "QtPrinting.h"

#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <vector>

using namespace toolkit;

namespace {

std::vector<QString> created;  // names, in the order the forms came to be

constexpr const char* kNames[] = {"Main", "Second", "Third", "Fourth"};

template <int N>
class Numbered : public Form {
public:
    Numbered() : Form({.name = kNames[N], .caption = kNames[N], .size = {200, 100}}) {
        created.push_back(QString::fromStdString(Name()));
    }
};

FormRef<Numbered<0>> Main;
FormRef<Numbered<1>> Second;
FormRef<Numbered<2>> Third;
FormRef<Numbered<3>> Fourth;

std::vector<QString> First(std::size_t count) { return {std::begin(kNames), std::begin(kNames) + count}; }

void AskForAll() {
    Application& app = Application::Instance();
    app.CreateForm(Main);
    app.CreateForm(Second);
    app.CreateForm(Third);
    app.CreateForm(Fourth);
}

Form* Read(int reference) {
    switch (reference) {
    case 0:
        return Main;
    case 1:
        return Second;
    case 2:
        return Third;
    default:
        return Fourth;
    }
}

class ReadBeforeTheFirstFrame : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ReadBeforeTheFirstFrame, CreatesItsFormAndEveryFormBeforeItOnly) {
    const int reference = GetParam();
    created.clear();  // the forms of a case before are gone (the test entry discards them)
    AskForAll();
    EXPECT_EQ(created, First(1)) << "the main form comes at once, alone";
    Form* form = Read(reference);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Widget(form)->objectName(), QString::fromLatin1(kNames[reference]));
    EXPECT_EQ(created, First(static_cast<std::size_t>(reference) + 1));
    EXPECT_EQ(Read(reference), form) << "a second read creates nothing more";
    EXPECT_EQ(created, First(static_cast<std::size_t>(reference) + 1));

    // The rest follow the first frame on screen, each once, in the order asked for; none is shown.
    Main->Show();
    ASSERT_TRUE(QTest::qWaitFor([] { return created.size() == std::size(kNames); }));
    EXPECT_EQ(created, First(std::size(kNames)));
    ASSERT_EQ(Application::Instance().Forms().size(), std::size(kNames));
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        EXPECT_EQ(Application::Instance().Forms()[static_cast<std::size_t>(i)], Read(i));
        EXPECT_EQ(Widget(Read(i))->isVisible(), i == 0);
    }
    EXPECT_EQ(Application::Instance().MainForm(), Main.Get());
}

INSTANTIATE_TEST_SUITE_P(EachReference, ReadBeforeTheFirstFrame, ::testing::Values(0, 1, 2, 3));
