#pragma once

#include <string>
#include <string_view>

#include "platform/ui/styles/StyleSource.h"
#include "styles/StyleFields.h"

namespace tivora::styles {

// A style object of the raw components: one shared instance per registry key, whose
// public fields are its styles. getStyle reads a field by its name through the
// class's table of fields, which goes on into its base's; setting the CSS state
// switches the fields that differ by state to that state's values.
class IStyle : public platform::ui::StyleSource
{
public:
    // The field of that name in the current state; undefined when the class has none.
    platform::ui::StyleValue getStyle(std::string_view name) const final { return styleFields().read(*this, name); }

    virtual const std::string& currentCSSState() const = 0;
    virtual void setCurrentCSSState(const std::string& state) = 0;

protected:
    // The table of the object's own class.
    virtual const StyleFields& styleFields() const = 0;
};

} // namespace tivora::styles
