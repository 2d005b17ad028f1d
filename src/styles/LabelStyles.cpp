/*
 * Gives the text styles their table of names, the path of a state change and the density that
 * byDensity chooses by.
 */
#include "styles/LabelStyles.h"

#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"

namespace tivora::styles {

namespace {
// What every density class but 240 and 320 takes.
constexpr int BASE_DENSITY = 160;
} // namespace

LabelStyles::LabelStyles() = default;

LabelStyles::~LabelStyles() = default;

const StyleFields& LabelStyles::fields()
{
    // Built at the first call and shared by all objects. No base table is passed, so a lookup that
    // reaches this table ends here.
    static const StyleFields table({
        StyleFields::field("fontStyle", &LabelStyles::fontStyle),
        StyleFields::field("fontFamily", &LabelStyles::fontFamily),
        StyleFields::field("fontWeight", &LabelStyles::fontWeight),
        StyleFields::field("fontSize", &LabelStyles::fontSize),
        StyleFields::field("textDropShadow", &LabelStyles::textDropShadow),
        StyleFields::field("leading", &LabelStyles::leading),
        StyleFields::field("color", &LabelStyles::color),
    });
    return table;
}

void LabelStyles::setCurrentCSSState(const std::string& state)
{
    currentCSSState_ = state;
    // Must follow the assignment, because overrides read currentCSSState() to choose their
    // picture.
    updateCSSState();
}

int LabelStyles::applicationDPI() const
{
    platform::ui::ComponentSystem* application = platform::ui::ComponentSystem::application();
    // Passed on unmapped: a class of 480 leaves here as 480 and gets the 160 value in
    // PerDensity::of.
    return application ? application->stage().densityClass() : BASE_DENSITY;
}

} // namespace tivora::styles
