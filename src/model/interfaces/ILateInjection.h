#pragma once

namespace tivora::model {

// A screen or view container that is given its data only when it is first shown. The
// layout that shows it announces "lateInjection" on it and then sets `injected`; an
// injected container passes the announcement on to its shown child when that child is
// not injected yet.
class ILateInjection
{
public:
    virtual ~ILateInjection() = default;

    virtual bool injected() const = 0;
    virtual void setInjected(bool injected) = 0;
};

} // namespace tivora::model
