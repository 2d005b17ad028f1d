#pragma once

#include <string>

#include "styles/TopBarStyles.h"

namespace tivora::styles {

// The list screens' top bar, which also has an edit button.
class TopBarListStyles : public TopBarStyles
{
public:
    TopBarListStyles();

    // Registry key of the edit button's style object.
    std::string editButtonStyle = "editButton_b10";

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
