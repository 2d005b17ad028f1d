/*
 * Lays out buttons in one row of equal widths. The measure pass multiplies the widest button by
 * their number, while the display pass divides the width it is given into whole pixels.
 */
#include "platform/ui/layouts/ButtonBarLayout.h"

#include <cmath>

#include "platform/ui/components/LayoutGroup.h"

namespace tivora::platform::ui {

void ButtonBarLayout::setGap(double gap)
{
    gap_ = gap;
    invalidateTargetSizeAndDisplayList();
}

void ButtonBarLayout::measure()
{
    LayoutGroup* group = target();
    if (!group)
        return;
    std::vector<LightElement*> buttons = layoutElements();
    double widest = 0;
    double tallest = 0;
    for (LightElement* button : buttons) {
        widest = std::max(widest, button->getPreferredBoundsWidth());
        tallest = std::max(tallest, button->getPreferredBoundsHeight());
    }
    double count = static_cast<double>(buttons.size());
    // An empty bar has no gaps; the formula alone would give minus one gap.
    double gaps = buttons.empty() ? 0 : gap_ * (count - 1);
    group->setMeasuredWidth(std::ceil(widest * count + gaps));
    group->setMeasuredHeight(std::ceil(tallest));
}

void ButtonBarLayout::updateDisplayList(double width, double height)
{
    LayoutGroup* group = target();
    if (!group)
        return;
    std::vector<LightElement*> buttons = layoutElements();
    // Returning here also keeps the division by `count` below from dividing by zero.
    if (buttons.empty()) {
        group->setContentSize(0, 0);
        return;
    }
    int count = static_cast<int>(buttons.size());
    // Width 100 with three buttons and a gap of 1 leaves 98: `each` is 32 and `extra` 2, so the
    // widths are 33, 33 and 32.
    int room = std::max(0, static_cast<int>(std::floor(width - gap_ * (count - 1))));
    int each = room / count;
    int extra = room - each * count;
    double x = 0;
    for (int i = 0; i < count; ++i) {
        double buttonWidth = each + (i < extra ? 1 : 0);
        buttons[static_cast<std::size_t>(i)]->setLayoutBoundsSize(buttonWidth, height);
        buttons[static_cast<std::size_t>(i)]->setLayoutBoundsPosition(x, 0);
        x += buttonWidth + gap_;
    }
    // `x` has run one gap past the last button.
    group->setContentSize(std::ceil(x - gap_), height);
}

} // namespace tivora::platform::ui
