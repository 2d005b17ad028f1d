#pragma once

namespace tivora::layouts {

// A view told by its stack's slide layout when a slide has made it the shown view
// (true) or has hidden it (false).
class IActiveView
{
public:
    virtual ~IActiveView() = default;

    virtual void setActive(bool active) = 0;
};

} // namespace tivora::layouts
