// The object names Qt gives to parts of its own widgets where the toolkit looks for them (Qt 6.4 to 6.11);
// tests/toolkit/QtInternalsTest.cpp finds each on a real widget, so that a Qt that renames one fails a test.
#pragma once

namespace toolkit::qt_internals {

inline constexpr char kMessageBoxIcon[] = "qt_msgboxex_icon_label";  // the label of a QMessageBox's icon

}  // namespace toolkit::qt_internals
