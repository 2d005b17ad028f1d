#pragma once

#include "layouts/SlideLayoutBase.h"

namespace tivora::layouts {

// The slide layout that decides the direction from the stack's order: a view later in
// the stack than the one shown before slides in from the right, an earlier one from the
// left, at once. The two-level stacks (a menu, then its list) use it.
class SlideLayout : public SlideLayoutBase
{
public:
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::layouts
