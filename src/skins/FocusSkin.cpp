/*
 * Turns the captured picture of the focused control into its focus glow. processCapture adjusts
 * the shared filter to the control's styles, applies it to the picture and drops the result when
 * the control has an error text; updateDisplayList only chooses the blend mode. Without a target
 * both leave things as they are.
 */
#include "skins/FocusSkin.h"

#include <algorithm>

namespace tivora::skins {

using platform::ui::GlowFilter;

namespace {

// One glow for every focused control: each capture sets it to its control's styles.
GlowFilter& sharedGlow()
{
    static GlowFilter glow = [] {
        GlowFilter made;
        made.color = 0x70B2EE;
        made.alpha = 0.85;
        made.blurX = made.blurY = 5;
        made.strength = 3;
        made.quality = 1;
        made.inner = false;
        made.knockout = true;
        return made;
    }();
    return glow;
}

platform::ui::BlendMode blendModeNamed(const QString& name)
{
    return name == "add" ? platform::ui::BlendMode::Add : platform::ui::BlendMode::Normal;
}

} // namespace

void FocusSkin::updateDisplayList(double width, double height)
{
    HighlightSkin::updateDisplayList(width, height);
    if (target())
        setBlendMode(blendModeNamed(target()->getStyle("focusBlendMode").text()));
}

void FocusSkin::processCapture(std::shared_ptr<platform::ui::BitmapData>& picture)
{
    platform::ui::UIComponent* control = target();
    if (!control)
        return;
    GlowFilter& glow = sharedGlow();
    if (platform::ui::StyleValue color = control->getStyle("focusColor"); !color.isMissing())
        glow.color = color.color();
    // A border weight of 2 gives a blur of 2 * 2.5 = 5 on both axes.
    glow.blurX = glow.blurY = borderWeight() * BLUR_MULTIPLIER;
    // A focusAlpha of 0.55 becomes about 0.85; from about 0.65 upwards the product passes 1 and is
    // cut to 1.0.
    if (platform::ui::StyleValue alpha = control->getStyle("focusAlpha"); !alpha.isMissing())
        glow.alpha = std::min(1.0, alpha.number() * ALPHA_MULTIPLIER);
    applyGlow(picture, glow);
    // While the control has an error text its marker alone shows the state.
    if (!control->errorString().isEmpty())
        picture.reset();
}

} // namespace tivora::skins
