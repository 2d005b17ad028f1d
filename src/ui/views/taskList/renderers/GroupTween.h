#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Tweenable.h"
#include "platform/tween/Tweener.h"

namespace tivora::ui::views {

// One animation that moves one property ("x" or "alpha") of several objects in step:
// the first target of a run gives the start value and every later target takes the
// group's value from the next frame on, so all of them arrive together.
class GroupTween final : public platform::tween::Tweenable
{
public:
    using Handler = std::function<void()>;
    // The list whose rows joined a run; a run stopped for one list sets the boxes of
    // another list at their end at once rather than leaving them half-way.
    using Owner = const void*;

    // `tweener` is borrowed and outlives the group.
    GroupTween(platform::tween::Tweener& tweener, std::string property, double time = 0.6, bool round = true);
    ~GroupTween() override;
    GroupTween(const GroupTween&) = delete;
    GroupTween& operator=(const GroupTween&) = delete;

    const std::string& property() const { return property_; }
    double time() const { return time_; }
    bool round() const { return round_; }
    bool tweening() const { return tweening_; }
    std::size_t targetCount() const { return targets_.size(); }

    // Joins `target` to the run; when idle, starts a run from the target's present value
    // towards `end`. A running group ignores `end`.
    void addTarget(platform::tween::Tweenable& target, double end, Handler handler = {}, Owner owner = nullptr);
    // Stops the run where it is; no handler is called. Targets of an owner other than
    // `keep` are set at their own end and their handlers run.
    void removeTween(Owner keep = nullptr);
    // The end of the run: every handler, in the order added.
    void tweenCompleteHandler();

    double value() const { return value_; }
    // Writes the value into every target, in whole pixels when `round` is set.
    void setValue(double value);

    // Tweenable: "value".
    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

private:
    struct Target
    {
        platform::tween::Tweenable* object;
        std::weak_ptr<const void> life;
        double end;
        Handler handler;
        Owner owner;
    };

    void write(Target& target, double value) const;

    platform::tween::Tweener& tweener_;
    std::string property_;
    double time_;
    bool round_;
    bool tweening_ = false;
    double value_ = 0;
    std::vector<Target> targets_;
};

} // namespace tivora::ui::views
