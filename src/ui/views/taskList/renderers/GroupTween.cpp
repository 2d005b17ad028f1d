/*
 * Runs one tween on the group's own "value" and copies each step to the named property of all the
 * joined targets. The first addTarget starts the run, and it ends through tweenCompleteHandler or
 * removeTween; both empty the target list before calling handlers. Targets are not owned: a life
 * token tells whether each still exists.
 */
#include "ui/views/taskList/renderers/GroupTween.h"

#include <cmath>
#include <utility>

namespace tivora::ui::views {

namespace {

constexpr std::string_view VALUE = "value";

} // namespace

GroupTween::GroupTween(platform::tween::Tweener& tweener, std::string property, double time, bool round)
    : tweener_(tweener), property_(std::move(property)), time_(time), round_(round)
{}

GroupTween::~GroupTween()
{
    // The tweener outlives the group and its completion callback captures `this`, so the run must
    // not go on.
    tweener_.killTweensOf(*this);
}

void GroupTween::addTarget(platform::tween::Tweenable& target, double end, Handler handler, Owner owner)
{
    targets_.push_back(Target{&target, target.lifeToken(), end, std::move(handler), owner});
    if (tweening_)
        return;
    // If the first target starts at 0 and a second joins when the value is 60, the second
    // continues from about 60, whatever its own position.
    tweening_ = true;
    // The run starts from the first target's value, not written back to it.
    value_ = target.tweenValue(property_);
    tweener_.to(*this, std::string(VALUE), end, time_, [this] { tweenCompleteHandler(); });
}

void GroupTween::removeTween(Owner keep)
{
    tweener_.killTweensOf(*this);
    tweening_ = false;
    // Emptied before the handlers run, so one that calls addTarget starts a fresh run.
    std::vector<Target> stopped = std::exchange(targets_, {});
    for (Target& target : stopped) {
        if (target.owner == keep || target.life.expired())
            continue;
        write(target, target.end);
        if (target.handler)
            target.handler();
    }
}

void GroupTween::tweenCompleteHandler()
{
    tweening_ = false;
    // Taken out first: a handler may start the next run, whose targets must stay.
    std::vector<Target> finished = std::exchange(targets_, {});
    for (Target& target : finished) {
        if (target.handler && !target.life.expired())
            target.handler();
    }
}

void GroupTween::setValue(double value)
{
    value_ = value;
    for (Target& target : targets_)
        write(target, value);
}

void GroupTween::write(Target& target, double value) const
{
    if (target.life.expired())
        return;
    // Rounding suits positions; for "alpha" it must be off, since 0.4 would be written as 0.
    target.object->setTweenValue(property_, round_ ? std::floor(value + 0.5) : value);
}

double GroupTween::tweenValue(std::string_view property) const
{
    return property == VALUE ? value_ : 0;
}

void GroupTween::setTweenValue(std::string_view property, double value)
{
    if (property == VALUE)
        setValue(value);
}

} // namespace tivora::ui::views
