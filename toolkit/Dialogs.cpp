// The standard information message box.
#include "Dialogs.h"

#include "Application.h"
#include "Form.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QEvent>

namespace toolkit {
namespace {

// The box settles its size only as it is shown; then the whole of it, frame included, goes to the middle
// of the primary screen.
class CentreOnPrimaryScreen : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* box = static_cast<QWidget*>(watched);
            const QMargins frame = Application::Instance().FrameMargins();
            const QSize outer = box->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            box->move(screen.topLeft() + QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
        }
        return false;
    }
};

}  // namespace

void ShowInformation(const QString& text) {
    QPointer<Form> owner = Application::Instance().CurrentForm();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // not Qt's translation of it
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    CentreOnPrimaryScreen centre;
    box.installEventFilter(&centre);
    box.exec();
    // Some platforms do not give the activation back; the form was current all along, so no handler runs.
    if (owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace toolkit
