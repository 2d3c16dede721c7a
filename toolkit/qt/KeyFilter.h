// The keyboard rules of the program's forms (rules/Keyboard.h) applied before Qt's own handling of the keys.
#pragma once

#include <QObject>

namespace toolkit::qt {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace toolkit::qt
