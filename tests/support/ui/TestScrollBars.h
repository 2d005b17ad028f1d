#pragma once

#include <memory>

#include "platform/ui/components/ScrollBar.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::testing::ui {

// A scroll bar of a chosen thickness (its preferred size across) and least length.
class TestScrollBar : public platform::ui::ScrollBar
{
public:
    static constexpr double THICKNESS = 10;
    static constexpr double LEAST_LENGTH = 50;

    explicit TestScrollBar(Direction direction) : ScrollBar(direction) {}

protected:
    void measure() override
    {
        bool vertical = direction() == Direction::Vertical;
        setMeasuredWidth(vertical ? THICKNESS : LEAST_LENGTH);
        setMeasuredHeight(vertical ? LEAST_LENGTH : THICKNESS);
        setMeasuredMinWidth(vertical ? THICKNESS : LEAST_LENGTH);
        setMeasuredMinHeight(vertical ? LEAST_LENGTH : THICKNESS);
    }
};

// A skin with both bars, as the parts "horizontalScrollBar" and "verticalScrollBar".
class BarsSkin : public platform::ui::Skin
{
public:
    TestScrollBar* horizontalBar = nullptr;
    TestScrollBar* verticalBar = nullptr;

protected:
    void createChildren() override
    {
        Skin::createChildren();
        horizontalBar = addChild(std::make_unique<TestScrollBar>(TestScrollBar::Direction::Horizontal));
        verticalBar = addChild(std::make_unique<TestScrollBar>(TestScrollBar::Direction::Vertical));
        setPart("horizontalScrollBar", horizontalBar);
        setPart("verticalScrollBar", verticalBar);
    }
};

} // namespace tivora::testing::ui
