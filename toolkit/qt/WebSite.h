// Hands a web address to the desktop's URL handler.
#pragma once

#include <QString>

namespace toolkit {

// Asks the desktop to open the address with its default handler, without waiting; true if it started one.
bool OpenWebAddress(const QString& address);

}  // namespace toolkit
