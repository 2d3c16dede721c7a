// The program's own start-up (as in Project1) that quits on the first painted frame of Form1.
#include "Application.h"
#include "FirstPaint.h"
#include "ProgramStart.h"
#include "Unit1.h"
#include "qt/FormWidget.h"
#include "qt/Native.h"

#include <QApplication>

int main(int argc, char** argv) {
    windows::NameTheProgram();
    toolkit::Application application(argc, argv);
    windows::StartTheProgram(application);
    bench::AfterNextPaint(toolkit::qt::Widget(Form1), [] { QApplication::quit(); });
    return application.Run();
}
