// The parts of Qt's own widgets that the toolkit finds by name are there, by those names, on real widgets.
#include "QtAccess.h"
#include "QtPrinting.h"
#include "qt/QtInternals.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QMessageBox>

using namespace toolkit::qt_internals;

TEST(QtInternals, AMessageBoxsIconLabelHasTheNameTheScreenReaderSupportLooksFor) {
    // The notice's icon is given a name for screen readers; it is found as this label, holding the icon.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("Сделай выбор!"),
                    QMessageBox::Ok);
    const auto* icon = box.findChild<QLabel*>(QLatin1String(kMessageBoxIcon));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
}
