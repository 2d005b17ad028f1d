/*
 * Keeps the skin's link to its control and its table of named parts. Both hold guarded pointers,
 * so a destroyed control or part reads as none.
 */
#include "platform/ui/skins/Skin.h"

#include "platform/ui/components/SkinnableComponent.h"

namespace tivora::platform::ui {

SkinnableComponent* Skin::hostComponent() const
{
    return host_;
}

void Skin::setHostComponent(SkinnableComponent* host)
{
    host_ = host;
}

DisplayObject* Skin::part(std::string_view name) const
{
    auto found = parts_.find(name);
    return found == parts_.end() ? nullptr : found->second.data();
}

void Skin::setPart(const std::string& name, DisplayObject* part)
{
    // Read before the table changes, so that the control can be told of the loss first and of the
    // new part after it.
    QPointer<DisplayObject> old = this->part(name);
    if (old == part)
        return;
    if (part)
        parts_[name] = part;
    else
        parts_.erase(name);
    // Before the control attaches, it finds the parts itself.
    if (!host_ || host_->skin() != this)
        return;
    if (old)
        host_->skinPartLost(name, *old);
    if (part)
        host_->skinPartFound(name, *part);
}

} // namespace tivora::platform::ui
