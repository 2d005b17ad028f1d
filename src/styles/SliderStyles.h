#pragma once

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The slide-to-confirm slider: its track picture, its thumb and the white text on the
// track.
class SliderStyles : public ComponentStyles
{
public:
    SliderStyles();

    // A picture of StyleAssets: the thumb the user drags.
    const ui::ImageClassRef* thumb = nullptr;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
