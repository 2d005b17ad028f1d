#include "platform/ui/skins/HighlightSkin.h"

#include <QPainter>
#include <cmath>

#include "platform/ui/Bitmap.h"
#include "platform/ui/FilterChain.h"
#include "platform/ui/components/SkinnableComponent.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

namespace {
// A glow spreads its colour thin: it is made wider and denser than the ring it
// stands for, so that it reads at the thickness and opacity the styles give.
constexpr double BLUR_SCALE = 2.5;
constexpr double ALPHA_SCALE = 1.5454;
} // namespace

HighlightSkin::HighlightSkin()
{
    auto ring = std::make_unique<Bitmap>();
    // The ring is seen, never pressed: presses go to what lies under it.
    ring->setMouseEnabled(false);
    ring_ = addChild(std::move(ring));
    setMouseEnabled(false);
    setMouseChildren(false);
}

HighlightSkin::~HighlightSkin() = default;

void HighlightSkin::setTarget(UIComponent* target)
{
    target_ = target;
    targetUpdates_.reset();
    parentUpdates_.reset();
    if (target_)
        targetUpdates_ = target_->listen(UPDATE_COMPLETE, [this](events::Event&) { follow(); });
    invalidateSize();
    invalidateDisplayList();
}

void HighlightSkin::follow()
{
    invalidateSize();
    invalidateDisplayList();
}

double HighlightSkin::borderWeight() const
{
    return target_ ? target_->getStyle("focusThickness").number(2) : getStyle("focusThickness").number(2);
}

void HighlightSkin::measure()
{
    UIComponent::measure();
    double weight = borderWeight();
    setMeasuredWidth(target_ ? target_->width() + 2 * weight : 0);
    setMeasuredHeight(target_ ? target_->height() + 2 * weight : 0);
}

void HighlightSkin::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // The target moves when its parent lays it out: the ring goes with it.
    if (auto* parent = dynamic_cast<UIComponent*>(displayParent()); parent && !parentUpdates_.active())
        parentUpdates_ = parent->listen(UPDATE_COMPLETE, [this](events::Event&) { follow(); });
    if (!target_ || width < 1 || height < 1) {
        ring_->setBitmapData(nullptr);
        return;
    }
    double weight = borderWeight();
    setPos(target_->x() - weight, target_->y() - weight);
    auto picture = std::make_shared<BitmapData>(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)),
                                                true, 0x00000000);
    Skin* skin = nullptr;
    if (auto* skinnable = dynamic_cast<SkinnableComponent*>(target_.data()))
        skin = skinnable->skin();
    if (skin)
        skin->beginCapture();
    picture->draw(*target_, QTransform::fromTranslate(weight, weight));
    if (skin)
        skin->endCapture();
    processCapture(picture);
    ring_->setBitmapData(picture);
}

void HighlightSkin::processCapture(std::shared_ptr<BitmapData>& picture)
{
    if (!target_)
        return;
    double weight = borderWeight();
    GlowFilter glow;
    glow.color = target_->getStyle("focusColor").color(0x70B2EE);
    glow.alpha = std::min(1.0, ALPHA_SCALE * target_->getStyle("focusAlpha").number(0.55));
    glow.blurX = glow.blurY = BLUR_SCALE * weight;
    glow.strength = 3;
    glow.knockout = true;
    applyGlow(picture, glow);
}

void HighlightSkin::applyGlow(std::shared_ptr<BitmapData>& picture, const GlowFilter& glow)
{
    PlacedImage glowing = FilterChain::apply({picture->image(), QPoint()}, {glow});
    // The glow may reach past the picture; what is kept is the picture's own area.
    QImage kept(picture->image().size(), QImage::Format_ARGB32_Premultiplied);
    kept.fill(Qt::transparent);
    QPainter painter(&kept);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(glowing.origin, glowing.image);
    painter.end();
    picture = BitmapData::fromImage(kept);
}

} // namespace tivora::platform::ui
