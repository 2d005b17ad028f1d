#pragma once

#include <memory>
#include <string_view>

namespace tivora::platform::tween {

// Something whose numeric properties a tween can move, named as the owner names them
// ("x", "alpha", "pushPosition"). A tween of a destroyed object stops without completing.
class Tweenable
{
public:
    Tweenable() = default;
    // A copy is another object: tweens of the original do not move it.
    Tweenable(const Tweenable&) : life_(std::make_shared<char>()) {}
    Tweenable& operator=(const Tweenable&) { return *this; }
    virtual ~Tweenable() = default;

    virtual double tweenValue(std::string_view property) const = 0;
    virtual void setTweenValue(std::string_view property, double value) = 0;

    // Expires with the object.
    std::weak_ptr<const void> lifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace tivora::platform::tween
