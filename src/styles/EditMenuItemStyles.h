#pragma once

#include <memory>

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The rows of the task edit menu: light text at the left, a yellow value at the right,
// and a hit area that covers exactly the row.
class EditMenuItemStyles : public ComponentStyles
{
public:
    EditMenuItemStyles();
    ~EditMenuItemStyles() override;

    // Least space between the row's text and its value.
    int gap = 0;
    // The look of the value text, made once here and owned. It is an object, not a
    // style value, so the rows read it as a member, not by name.
    std::unique_ptr<LabelStyles> valueStyles;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
