#pragma once

#include <QRgb>
#include <memory>

#include "platform/ui/components/LayoutGroup.h"

namespace tivora::testing::ui {

// A box of one colour with its own size, drawn, so that presses on it reach the
// scrollers around it.
class Block : public platform::ui::UIComponent
{
public:
    Block(double width, double height, QRgb color = 0xDDE3EA);

protected:
    void updateDisplayList(double width, double height) override;

private:
    QRgb color_;
};

// What the scroller tests scroll: a viewport holding one block of the given size.
std::unique_ptr<platform::ui::LayoutGroup> blockViewport(double width, double height);

// A viewport of rows one above the other, as a wheel is: its step for one unit up or
// down is a row wherever it stands, and the rows take no presses, so the viewport
// itself is under the finger.
class RowsViewport : public platform::ui::LayoutGroup
{
public:
    RowsViewport(int rows, double rowHeight, double width);

    double verticalStep(platform::ui::ScrollUnit unit) const override;
    platform::ui::UIComponent* row(int index) const;

private:
    double rowHeight_;
};

} // namespace tivora::testing::ui
