#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The left button of the list, edit and settings top bars ("blackButton2"): the dark
// button at 160 and 240, a square one of its own at 320, whose hit area also reaches
// 160 pixels across. Its text stands at the top left.
class BlackButtonStyles2 : public ButtonStyles
{
public:
    BlackButtonStyles2();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
