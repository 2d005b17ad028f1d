#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/Tweenable.h"

namespace tivora::test {

// Something a tween or an animation moves: the values of its properties by name, and
// every value written, in order.
class TweenTarget : public platform::tween::Tweenable
{
public:
    double tweenValue(std::string_view property) const override
    {
        auto found = values.find(std::string(property));
        return found == values.end() ? 0 : found->second;
    }
    void setTweenValue(std::string_view property, double value) override
    {
        values[std::string(property)] = value;
        written.push_back(value);
    }

    std::map<std::string, double> values;
    std::vector<double> written;
};

} // namespace tivora::test
