/*
 * Supplies plain coloured boxes, and viewports made of them, as something to scroll. The rows
 * viewport stacks its boxes without gaps and steps by the same row height, so a step always covers
 * one whole row.
 */
#include "support/ui/ScrollContent.h"

#include "platform/ui/layouts/VerticalLayout.h"

namespace tivora::testing::ui {

using namespace platform::ui;

Block::Block(double width, double height, QRgb color) : color_(color)
{
    setWidth(width);
    setHeight(height);
}

void Block::updateDisplayList(double width, double height)
{
    // The base class runs first, then the old drawing is cleared, since shapes drawn at an earlier
    // size would otherwise stay under the new one.
    UIComponent::updateDisplayList(width, height);
    Graphics& g = graphics();
    g.clear();
    g.beginFill(color_);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

std::unique_ptr<LayoutGroup> blockViewport(double width, double height)
{
    auto group = std::make_unique<LayoutGroup>();
    group->addElement(std::make_unique<Block>(width, height));
    return group;
}

RowsViewport::RowsViewport(int rows, double rowHeight, double width) : rowHeight_(rowHeight)
{
    auto layout = std::make_unique<VerticalLayout>();
    // With no gap, row i starts at i * rowHeight: at a height of 40, row 3 starts at 120, three
    // steps down.
    layout->setGap(0);
    setLayout(std::move(layout));
    for (int i = 0; i < rows; ++i) {
        auto made = std::make_unique<Block>(width, rowHeight, i % 2 ? 0xE4E8EC : 0xF5F7FA);
        made->setMouseEnabled(false);
        addElement(std::move(made));
    }
}

double RowsViewport::verticalStep(ScrollUnit unit) const
{
    if (unit == ScrollUnit::Down)
        return rowHeight_;
    if (unit == ScrollUnit::Up)
        return -rowHeight_;
    // Units other than a single step up or down keep the layout group's own distance.
    return LayoutGroup::verticalStep(unit);
}

UIComponent* RowsViewport::row(int index) const
{
    // Gives null when the element at the index is not a UIComponent.
    return dynamic_cast<UIComponent*>(getElementAt(index));
}

} // namespace tivora::testing::ui
