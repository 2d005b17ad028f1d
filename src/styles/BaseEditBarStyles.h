#pragma once

#include <string>

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The base of the bulk edit bars: a repeated bar picture and the registry keys of the
// two icon buttons. Not registered itself; both registered bars set their own keys.
class BaseEditBarStyles : public ComponentStyles
{
public:
    BaseEditBarStyles();

    std::string leftButtonStyle = "bulkMoveButton";
    // No object is registered under this key.
    std::string rightButtonStyle = "trashMoveButton";

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
