#pragma once

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The prompt a list shows while it loads or is empty: bold gray text that starts well
// below the top of the list. No picture, no sizes.
class TextPromptListStyles : public ComponentStyles
{
public:
    TextPromptListStyles();
};

} // namespace tivora::styles
