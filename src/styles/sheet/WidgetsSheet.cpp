#include "styles/sheet/WidgetsSheet.h"

#include "widgets/scroll/SparkScrollerSkin.h"

namespace tivora::styles {

void WidgetsSheet::declare(SheetWriter& s)
{
    // The wheels and the day strip scroll by touch along the axes their content
    // needs; the wheels' and the strip's own style names may narrow that.
    s.rule("SparkScroller",
           {
               {"skinClass", platform::ui::ClassReference::of<widgets::SparkScrollerSkin>("SparkScrollerSkin")},
               {"interactionMode", "touch"},
               {"horizontalScrollPolicy", "auto"},
               {"verticalScrollPolicy", "auto"},
           });
}

} // namespace tivora::styles
