// The Qt backend's widgets behind the face's controls and forms, for the tests that drive and read them.
#pragma once

#include "qt/AccessibleInterfaces.h"
#include "qt/FormWidget.h"
#include "qt/Native.h"
#include "qt/Palette.h"
#include "qt/Widgets.h"

using toolkit::qt::Widget;
