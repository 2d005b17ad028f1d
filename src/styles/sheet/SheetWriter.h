#pragma once

#include <initializer_list>
#include <utility>

#include "platform/ui/styles/StyleSheet.h"

namespace tivora::styles {

// Writes the app's declarations into a style sheet for one screen density. Values
// that differ by density are written d(at160, at240, at320): the 240 and 320 density
// classes take their own, every other class the 160 one.
class SheetWriter
{
public:
    using Values = std::initializer_list<std::pair<const char*, platform::ui::StyleValue>>;

    SheetWriter(platform::ui::StyleSheet& sheet, int densityClass) : sheet_(sheet), densityClass_(densityClass) {}

    int densityClass() const { return densityClass_; }
    template <typename T> T d(T at160, T at240, T at320) const
    {
        return densityClass_ == 320 ? at320 : densityClass_ == 240 ? at240 : at160;
    }
    // Sets the values of a selector.
    void rule(const char* selector, Values values);

private:
    platform::ui::StyleSheet& sheet_;
    int densityClass_;
};

} // namespace tivora::styles
