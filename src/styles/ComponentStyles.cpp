/*
 * Publishes the box values of a component, such as sizes, hit area, background and paddings, as a
 * table of named fields. Their starting values stand in the header, and subclasses overwrite them
 * in their constructors.
 */
#include "styles/ComponentStyles.h"

namespace tivora::styles {

ComponentStyles::ComponentStyles() = default;

// Links to the LabelStyles table and is in turn the parent of the button, calendar and menu row
// tables. The names are plain strings, so renaming a member does not rename its field.
const StyleFields& ComponentStyles::fields()
{
    static const StyleFields table(
        {
            StyleFields::field("interactionMode", &ComponentStyles::interactionMode),
            StyleFields::field("minWidth", &ComponentStyles::minWidth),
            StyleFields::field("minHeight", &ComponentStyles::minHeight),
            StyleFields::field("extendedWidth", &ComponentStyles::extendedWidth),
            StyleFields::field("extendedHeight", &ComponentStyles::extendedHeight),
            StyleFields::field("extendedY", &ComponentStyles::extendedY),
            StyleFields::field("extendedX", &ComponentStyles::extendedX),
            StyleFields::field("drawExtendedtArea", &ComponentStyles::drawExtendedtArea),
            StyleFields::field("background", &ComponentStyles::background),
            StyleFields::field("paddingTop", &ComponentStyles::paddingTop),
            StyleFields::field("paddingLeft", &ComponentStyles::paddingLeft),
            StyleFields::field("paddingRight", &ComponentStyles::paddingRight),
            StyleFields::field("paddingBottom", &ComponentStyles::paddingBottom),
            StyleFields::field("slices", &ComponentStyles::slices),
        },
        &LabelStyles::fields());
    return table;
}

} // namespace tivora::styles
