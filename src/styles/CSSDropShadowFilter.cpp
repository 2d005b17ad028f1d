/*
 * Turns a style's list of loosely typed values into a drop shadow filter. Values are written by
 * position into a working set of properties, from which a new immutable filter object is then
 * made.
 */
#include "styles/CSSDropShadowFilter.h"

#include <algorithm>

#include "core/WholeNumber.h"

namespace tivora::styles {

using platform::ui::StyleValue;

namespace {

bool flagOf(const StyleValue& value)
{
    // A flag may come as a number or a boolean; any number but 0 means true.
    if (value.kind() == StyleValue::Kind::Number)
        return value.number() != 0;
    return value.boolean();
}

} // namespace

CSSDropShadowFilter::CSSDropShadowFilter(const std::vector<StyleValue>& values)
{
    // Calls take directly, because setValues would see an empty list as equal to the fresh values_
    // and leave filter_ null.
    take(values);
}

void CSSDropShadowFilter::setValues(const std::vector<StyleValue>& values)
{
    if (values != values_)
        take(values);
}

void CSSDropShadowFilter::take(const std::vector<StyleValue>& values)
{
    for (std::size_t i = 0; i < std::min(values.size(), properties.size()); ++i)
        apply(i, values[i]);
    values_ = values;
    // A new object each time, so filters handed out earlier do not change.
    filter_ = std::make_shared<const platform::ui::DropShadowFilter>(properties_);
}

// The case numbers follow the order of the names in the header's list.
void CSSDropShadowFilter::apply(std::size_t index, const StyleValue& value)
{
    switch (index) {
    case 0:
        properties_.distance = value.number();
        break;
    case 1:
        properties_.angle = value.number();
        break;
    case 2:
        // Keeps the low 24 bits, so 0xFF336699 becomes 0x336699; opacity comes from entry 3.
        properties_.color = value.color() & 0xFFFFFF;
        break;
    case 3:
        properties_.alpha = value.number();
        break;
    case 4:
        properties_.blurX = value.number();
        break;
    case 5:
        properties_.blurY = value.number();
        break;
    case 6:
        properties_.strength = value.number();
        break;
    case 7:
        properties_.quality = core::wholeNumber(value.number());
        break;
    case 8:
        properties_.inner = flagOf(value);
        break;
    case 9:
        properties_.knockout = flagOf(value);
        break;
    case 10:
        properties_.hideObject = flagOf(value);
        break;
    default:
        break;
    }
}

} // namespace tivora::styles
