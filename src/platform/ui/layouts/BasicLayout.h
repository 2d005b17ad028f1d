#pragma once

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {

// Places each element by its constraints, on its own: left and right (both: the
// width between them), top and bottom, the centres, the baseline; a percent size
// takes that share of the room the constraints leave. An element without
// constraints keeps its place and takes its preferred size.
class BasicLayout : public LayoutBase
{
public:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::platform::ui
