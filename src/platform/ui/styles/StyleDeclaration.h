#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/styles/StyleSource.h"
#include "platform/ui/styles/StyleTable.h"

namespace tivora::platform::ui {

// The values one selector of a style sheet sets, or those set on one component.
// Setting undefined takes a value out; null stays in as a value of its own.
class StyleDeclaration : public StyleSource
{
public:
    StyleDeclaration() = default;
    StyleDeclaration(std::initializer_list<std::pair<const char*, StyleValue>> values);

    // Undefined when the declaration does not set `name`.
    StyleValue getStyle(std::string_view name) const override;
    void setStyle(std::string_view name, StyleValue value);
    bool empty() const { return values_.empty(); }
    const StyleTable& values() const { return values_; }

private:
    StyleTable values_;
};

} // namespace tivora::platform::ui
