#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tivora::platform::ui {

// The class names a styled class answers to, itself first, then each base class up:
// what type selectors match. A name is the class name without its namespace.
class StyleTypes
{
public:
    explicit StyleTypes(std::string root) : names_{std::move(root)} {}
    StyleTypes(std::string name, const StyleTypes& base);

    const std::vector<std::string>& names() const { return names_; }
    const std::string& className() const { return names_.front(); }
    bool isA(std::string_view name) const;

private:
    std::vector<std::string> names_;
};

} // namespace tivora::platform::ui

// Declares a styled class's name and its base, at the top of the class body: type
// selectors then match the class and everything it derives from.
#define TIVORA_STYLE_TYPE(ClassName, BaseName)                                                                         \
public:                                                                                                                \
    static const ::tivora::platform::ui::StyleTypes& staticStyleTypes()                                                \
    {                                                                                                                  \
        static const ::tivora::platform::ui::StyleTypes types(#ClassName, BaseName::staticStyleTypes());               \
        return types;                                                                                                  \
    }                                                                                                                  \
    const ::tivora::platform::ui::StyleTypes& styleTypes() const override                                              \
    {                                                                                                                  \
        return staticStyleTypes();                                                                                     \
    }
