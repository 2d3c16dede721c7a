// Drops input that reaches a form no longer on screen (rules/InputGate.h).
#pragma once

#include <QObject>

namespace toolkit::qt {

class InputFilter : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace toolkit::qt
