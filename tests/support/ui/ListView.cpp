/*
 * Redraws the list screen inside a component whenever its size changes, and skips layout passes
 * that bring the same size.
 */
#include "support/ui/ListView.h"

#include "platform/ui/Stage.h"

namespace tivora::testing::ui {

ListView::ListView(std::string name, ListScreen::Look look) : look_(std::move(look))
{
    setName(std::move(name));
}

void ListView::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // A default QSizeF is -1 by -1, so the first pass draws even at size zero.
    if (QSizeF(width, height) == built_)
        return;
    built_ = QSizeF(width, height);
    // The page first (the drawing stays child 0), then the screen on it.
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    while (numChildren() > 1)
        removeChildAt(1);
    // Off the stage there is no density to read, so the scale is 1.
    double u = stage() ? stage()->densityClass() / 160.0 : 1;
    ListScreen::fill(*this, width, height, u, look_);
}

} // namespace tivora::testing::ui
