// Which scroll bars a scroll box shows over its contents, and what is left of the view beside them.
#pragma once

#include "Geometry.h"

namespace toolkit::rules {

struct ScrollView {
    bool horizontal = false, vertical = false;  // the bars shown
    Size page;                                  // what the view shows of the contents at a time
};

// The view of `area` (the whole client, no bar taken out of it) over contents of `extent`: a bar only
// where the contents do not fit, counting the room the other bar takes once it is needed.
ScrollView ViewFor(Size area, Size extent, Size barThickness);

}  // namespace toolkit::rules
