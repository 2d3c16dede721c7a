// The scroll bars of a scroll box: each bar takes room from the other's direction.
#include "ScrollBars.h"

namespace toolkit::rules {

ScrollView ViewFor(Size area, Size extent, Size barThickness) {
    ScrollView view;
    view.horizontal = extent.width > area.width;
    view.vertical = extent.height > area.height - (view.horizontal ? barThickness.height : 0);
    // A vertical bar narrows the view, which may now need the horizontal one too.
    if (view.vertical && !view.horizontal) view.horizontal = extent.width > area.width - barThickness.width;
    view.page = {area.width - (view.vertical ? barThickness.width : 0),
                 area.height - (view.horizontal ? barThickness.height : 0)};
    return view;
}

}  // namespace toolkit::rules
