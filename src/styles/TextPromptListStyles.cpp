/*
 * Sets the prompt's text look, with font size, leading and top padding chosen from values for 160,
 * 240 and 320.
 */
#include "styles/TextPromptListStyles.h"

namespace tivora::styles {

TextPromptListStyles::TextPromptListStyles()
{
    fontWeight = "bold";
    color = 0x848FA0;
    fontSize = byDensity(PerDensity<int>{18, 27, 36});
    leading = byDensity(PerDensity<double>{3, 5, 7});
    // 280 at 240, not 240.
    paddingTop = byDensity(PerDensity<int>{160, 280, 320});
}

} // namespace tivora::styles
