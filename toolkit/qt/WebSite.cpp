// Hands a web address to the desktop's URL handler (never a shell command line).
#include "WebSite.h"

#include <QDesktopServices>
#include <QUrl>

namespace toolkit {

bool OpenWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace toolkit
