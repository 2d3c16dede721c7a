// The keyboard rules of the program's forms: Tab among tab stops, arrows among siblings, Enter on buttons.
#pragma once

#include <QObject>

namespace toolkit {

class Keyboard : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace toolkit
