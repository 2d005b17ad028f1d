/*
 * Puts a content box on one side of its owner, points a tip back at the owner, and moves the
 * callout between its maker's slot and the popup layer. While it is open, each finished update of
 * the owner invalidates the callout; measure then runs place, and updateDisplayList sets out the
 * content, skin and tip from the numbers place left in the fields. Those fields describe one side
 * at a time, so computeBoxSize has to run for a side before limit, alignedOffset or calloutRect is
 * asked about it. A style change after the children exist rebuilds the skin and tip pictures.
 */
#include "widgets/callout/TooltipContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Filters.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/PopUpLayer.h"
#include "platform/ui/styles/ClassReference.h"
#include "widgets/callout/ITooltipSkin.h"
#include "widgets/callout/TooltipContainerStyle.h"

namespace tivora::widgets {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

namespace {

// Indexed by the side constants, so the order must stay top, right, bottom, left.
constexpr std::array<const char*, 4> TIP_IMAGE_STYLES = {"tipTopBackgroundImage", "tipRightBackgroundImage",
                                                         "tipBottomBackgroundImage", "tipLeftBackgroundImage"};

// True when the callout sits above or below its owner, where the box and tip slide along x;
// otherwise they slide along y.
bool across(int position)
{
    return position == TooltipContainer::TOP || position == TooltipContainer::BOTTOM;
}

// Whether `outer` holds `inner`, edges included.
bool holdsRect(const QRectF& outer, const QRectF& inner)
{
    // Equality has to pass: calloutRect lays one edge of the callout exactly on the edge of the
    // allowed strip, so a strict test would turn every side down.
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// How far each side of `inner` sticks out of `outer`: top, right, bottom, left (the
// signs of the union's edges measured from the outer ones).
std::array<double, 4> overflowOf(const QRectF& outer, const QRectF& inner)
{
    // Left and top overflows come out positive, right and bottom ones negative, so adding one to
    // the offset moves the box back inside. With an outer range of 0 to 800, a left edge at -30
    // gives 30 and a right edge at 820 gives -20.
    QRectF both = outer.united(inner);
    return {outer.top() - both.top(), outer.right() - both.right(), outer.bottom() - both.bottom(),
            outer.left() - both.left()};
}

// Tries the parent's stage, then the owner's, then the application's; the result is null when none
// of them exists, and callers check for that.
platform::ui::Stage* stageOf(DisplayObject* parent, DisplayObject* owner)
{
    if (parent && parent->stage())
        return parent->stage();
    if (owner && owner->stage())
        return owner->stage();
    platform::ui::ComponentSystem* application = platform::ui::ComponentSystem::application();
    return application ? &application->stage() : nullptr;
}

} // namespace

// The preferred side indexes the preferences table, so a position outside 0 to 3 falls back to
// TOP. The content may be null, which leaves a box of borders and paddings only.
TooltipContainer::TooltipContainer(DisplayObject* owner, std::unique_ptr<platform::ui::UIComponent> content,
                                   int position)
    : owner_(owner), preferred_(position >= TOP && position <= LEFT ? position : TOP),
      defaults_(TooltipContainerStyle::getDefaultStyles())
{
    if (content)
        content_ = addChild(std::move(content));
    auto outside = [this](platform::events::Event&) { outsidePointer(); };
    pressesOutside_ = listen(platform::ui::PopUpLayer::MOUSE_DOWN_OUTSIDE, outside);
    wheelsOutside_ = listen(platform::ui::PopUpLayer::MOUSE_WHEEL_OUTSIDE, outside);
}

// A fade that still runs forgets the callout by itself: tweens hold its life token.
TooltipContainer::~TooltipContainer() = default;

StyleValue TooltipContainer::styleOf(const char* name) const
{
    StyleValue value = getStyle(name);
    if (!value.isMissing())
        return value;
    auto found = defaults_.find(name);
    return found == defaults_.end() ? StyleValue() : found->second;
}

double TooltipContainer::numberOf(const char* name) const
{
    return styleOf(name).number(0);
}

// The address of `home` is kept until close, so the slot must stay alive and in place while the
// callout is open. An empty slot, as it is during that time, makes the call do nothing, and
// without a stage the callout simply stays in its slot.
void TooltipContainer::open(std::unique_ptr<TooltipContainer>& home, DisplayObject* parent)
{
    TooltipContainer* self = home.get();
    if (!self)
        return;
    platform::ui::Stage* stage = stageOf(parent, self->owner_);
    if (!stage || !stage->componentSystem())
        return;
    platform::ui::PopUpLayer& layer = stage->componentSystem()->popUps();
    // A fade still running would end in close and shut the callout that is being opened, so it
    // goes first, and the opacity it lowered is restored.
    stage->tweens().killTweensOf(*self);
    self->fading_ = false;
    self->setAlpha(1);
    self->setVisible(true);
    self->open_ = true;
    self->home_ = &home;
    // This empties the slot; from here on the layer owns the callout and `self` is only a plain
    // pointer to it.
    layer.addPopUp(std::move(home));
    layer.bringToFront(*self);
    self->followOwner(true);
    self->invalidateSize();
    self->invalidateDisplayList();
}

// Ownership goes from the layer back into the slot before the state is reset. A callout that the
// layer does not hold skips that step but is still hidden and still announces the close.
void TooltipContainer::close()
{
    if (platform::ui::Stage* on = stage()) {
        on->tweens().killTweensOf(*this);
        if (platform::ui::ComponentSystem* system = on->componentSystem();
            system && system->popUps().holds(*this) && home_) {
            std::unique_ptr<DisplayObject> back = system->popUps().removePopUp(*this);
            home_->reset(static_cast<TooltipContainer*>(back.release()));
        }
    }
    fading_ = false;
    setVisible(false);
    open_ = false;
    followOwner(false);
    // The event goes out last, so listeners already see isOpen() as false and find a callout taken
    // off the layer back in its slot.
    platform::events::Event closed(CLOSE);
    dispatchEvent(closed);
}

void TooltipContainer::closeWithEffect()
{
    platform::ui::Stage* on = stage();
    // Without a stage there are no tweens to run the fade, so the callout closes at once.
    if (!on) {
        close();
        return;
    }
    on->tweens().killTweensOf(*this);
    setAlpha(1);
    // open_ stays true until the fade ends in close, so another press outside during the fade
    // starts it again from full opacity.
    fading_ = true;
    on->tweens().to(*this, "alpha", 0, FADE_MS / 1000.0, [this] { close(); });
}

void TooltipContainer::stopFade()
{
    if (platform::ui::Stage* on = stage())
        on->tweens().killTweensOf(*this);
    fading_ = false;
    setAlpha(1);
}

void TooltipContainer::outsidePointer()
{
    if (autoClose && open_)
        closeWithEffect();
}

// Assigning an empty subscription drops the old one first, so opening again does not leave two
// listeners on the owner.
void TooltipContainer::followOwner(bool follow)
{
    ownerUpdates_ = {};
    if (follow && owner_)
        ownerUpdates_ = owner_->listen(UPDATE_COMPLETE, [this](platform::events::Event&) {
            invalidateSize();
            invalidateDisplayList();
        });
}

// Before createChildren has run there is nothing to rebuild, and it will read the current styles
// itself. Afterwards any style name triggers the full rebuild.
void TooltipContainer::styleChanged(std::string_view name)
{
    UIComponent::styleChanged(name);
    if (childrenMade_)
        makeChildren();
}

void TooltipContainer::createChildren()
{
    makeChildren();
}

void TooltipContainer::makeChildren()
{
    childrenMade_ = true;
    platform::ui::DropShadowFilter shadow;
    shadow.distance = numberOf("shadowDistance");
    shadow.angle = numberOf("shadowAngle");
    shadow.color = styleOf("tooltipShadowColor").color(0x4A5462);
    shadow.alpha = numberOf("shadowAlpha");
    shadow.blurX = numberOf("shadowBlur");
    shadow.blurY = shadow.blurX;
    shadow.strength = 1;
    shadow.quality = static_cast<int>(numberOf("shadowQuality"));
    setFilters({shadow});

    double tipWidth = numberOf("tipWidth");
    StyleValue tipHeight = styleOf("tipHeight");
    // Without a "tipHeight" the drawn tip is an equilateral triangle: a width of 10 gives a height
    // of about 8.66.
    drawnTipHeight_ = tipHeight.isMissing() ? tipWidth * std::sqrt(3.0) / 2 : tipHeight.number(0);

    if (tipHolder_)
        removeChild(tipHolder_);
    auto holder = std::make_unique<DisplayObject>();
    holder->setName("tipHolder");
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    const platform::ui::ClassReference* shared = styleOf("tipBackgroundImage").classReference();
    for (int position = TOP; position <= LEFT; ++position) {
        Tip& tip = tips_[position];
        // In a Tip, width runs along the box side and height points away from the box, whichever
        // side it is. For the left and right sides they are therefore the picture's height and
        // width.
        tip = Tip();
        const platform::ui::ClassReference* own = styleOf(TIP_IMAGE_STYLES[position]).classReference();
        // A side's own picture wins over the shared one; with neither, the skin draws the tip.
        const platform::ui::ClassReference* chosen = own ? own : shared;
        std::unique_ptr<DisplayObject> image = chosen ? chosen->create() : nullptr;
        if (!image) {
            tip.width = tipWidth;
            tip.height = drawnTipHeight_;
            correction_ = -1;
            continue;
        }
        if (auto* client = dynamic_cast<platform::ui::IStyleClient*>(image.get()))
            client->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(this)));
        image->setVisible(false);
        correction_ = numberOf("tipOffset");
        double imageWidth = image->width();
        double imageHeight = image->height();
        if (own && !across(position)) {
            // The side's own picture already points sideways.
            tip.width = imageHeight;
            tip.height = imageWidth;
        } else {
            tip.width = imageWidth;
            tip.height = imageHeight;
            if (!across(position)) {
                // The shared picture is made for the top and bottom, so at the sides its measures
                // are swapped: one of 16 by 8 becomes 8 wide and 16 high. Both sizes were read
                // beforehand because these calls overwrite them.
                image->setWidth(imageHeight);
                image->setHeight(imageWidth);
            }
        }
        tip.image = holder->addChild(std::move(image));
    }

    if (skin_)
        removeChild(skin_);
    // skinProtocol_ is a second, non-owning view of the same object as skin_, so the two must be
    // cleared and set together. It stays null for a skin that does not implement ITooltipSkin.
    skin_ = nullptr;
    skinProtocol_ = nullptr;
    if (const platform::ui::ClassReference* skinClass = styleOf("backgroundSkin").classReference()) {
        if (std::unique_ptr<DisplayObject> made = skinClass->create()) {
            if (auto* client = dynamic_cast<platform::ui::IStyleClient*>(made.get()))
                client->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(this)));
            made->setName("backgroundSkin");
            skinProtocol_ = dynamic_cast<ITooltipSkin*>(made.get());
            // Index 0 keeps the skin behind the content, while the tip holder is added last and
            // lies in front of both.
            skin_ = addChildAt(std::move(made), 0);
        }
    }
    tipHolder_ = addChild(std::move(holder));
}

// Works from the content outwards: content, plus borders and paddings, gives the box, and the
// tip's depth on the given side gives the total. An explicit content size goes before the measured
// one; NaN means none is set.
void TooltipContainer::computeBoxSize(int position)
{
    contentWidth_ = 0;
    contentHeight_ = 0;
    if (content_) {
        contentWidth_ = std::isnan(content_->explicitWidth()) ? content_->measuredWidth() : content_->explicitWidth();
        contentHeight_ =
            std::isnan(content_->explicitHeight()) ? content_->measuredHeight() : content_->explicitHeight();
    }
    double border = numberOf("borderThickness");
    double horizontal = 2 * border + numberOf("paddingLeft") + numberOf("paddingRight");
    double vertical = 2 * border + numberOf("paddingTop") + numberOf("paddingBottom");
    boxWidth_ = contentWidth_ + horizontal;
    boxHeight_ = contentHeight_ + vertical;
    depths_ = {0, 0, 0, 0};
    // The correction shifts the tip against the box. For a drawn tip it is -1, so a tip 10 high
    // takes 9 beside the box and overlaps it by one.
    depths_[position] = tips_[position].height + correction_;
    totalWidth_ = boxWidth_ + depths_[LEFT] + depths_[RIGHT];
    totalHeight_ = boxHeight_ + depths_[TOP] + depths_[BOTTOM];

    auto capOf = [](double explicitSize, double maxSize) {
        double cap = std::numeric_limits<double>::infinity();
        if (!std::isnan(explicitSize))
            cap = std::min(cap, explicitSize);
        if (!std::isnan(maxSize))
            cap = std::min(cap, maxSize);
        return cap;
    };
    double widthCap = capOf(explicitWidth(), maxWidth());
    double heightCap = capOf(explicitHeight(), maxHeight());
    // A cap is taken off the total and worked back inwards, so tip, borders and paddings keep
    // their size and the content gives way. With 20 of borders and paddings, no tip depth across
    // and a cap of 250, content 300 wide shrinks to 230.
    if (widthCap < totalWidth_ || heightCap < totalHeight_) {
        totalWidth_ = std::min(totalWidth_, widthCap);
        totalHeight_ = std::min(totalHeight_, heightCap);
        boxWidth_ = totalWidth_ - depths_[LEFT] - depths_[RIGHT];
        boxHeight_ = totalHeight_ - depths_[TOP] - depths_[BOTTOM];
        contentWidth_ = boxWidth_ - horizontal;
        contentHeight_ = boxHeight_ - vertical;
    }
}

// The farthest the box may slide from the owner's centre before the tip breaks the constraint at
// the named end of its side. For a box 200 wide, a tip 20 wide and a left constraint of 10, LEFT
// gives 100 - (10 + 10) = 80: the box moves 80 right and the tip stands 20 from its left edge.
// RIGHT gives the negative counterpart, and an end that is not on the tip's side gives NaN.
double TooltipContainer::limit(int position, int side) const
{
    double halfWidth = boxWidth_ / 2;
    double halfHeight = boxHeight_ / 2;
    double halfTip = tips_[position].width / 2;
    if (across(position)) {
        if (side == LEFT)
            return halfWidth - (halfTip + numberOf("tipLeftConstraint"));
        if (side == RIGHT)
            return -(halfWidth - (halfTip + numberOf("tipRightConstraint")));
    } else {
        if (side == TOP)
            return halfHeight - (halfTip + numberOf("tipTopConstraint"));
        if (side == BOTTOM)
            return -(halfHeight - (halfTip + numberOf("tipBottomConstraint")));
    }
    return NAN;
}

// An align word that names an end of the tip's side gives the full slide to that end. Other words,
// and ends of the wrong axis, give 0, which centres the box on the owner.
double TooltipContainer::alignedOffset(int position) const
{
    QString align = styleOf(across(position) ? "tipHorizontalAlign" : "tipVerticalAlign").text();
    for (int side = TOP; side <= LEFT; ++side)
        if (align == propNames[side]) {
            double named = limit(position, side);
            return std::isnan(named) ? 0 : named;
        }
    return 0;
}

QPointF TooltipContainer::offsetPosition() const
{
    QPointF at(screenRect_.left() + xOffset, screenRect_.top() + yOffset);
    // The offsets nudge the callout beside its owner; they never push a callout that
    // fits on the screen past the screen's edge, where its corner would be cut off.
    platform::ui::Stage* on = stageOf(nullptr, owner_);
    if (!on)
        return at;
    const QRectF screen(0, 0, on->stageWidth(), on->stageHeight());
    // Passing this test also means the callout is no larger than the screen, which std::clamp
    // needs: its lower bound must not exceed the upper one.
    if (!screen.contains(screenRect_))
        return at;
    at.setX(std::clamp(at.x(), screen.left(), screen.right() - screenRect_.width()));
    at.setY(std::clamp(at.y(), screen.top(), screen.bottom() - screenRect_.height()));
    return at;
}

// The strip of screen on one side of the owner, with a gap of one pixel. An owner whose top is at
// 100 leaves a strip ending at 99 for TOP.
QRectF TooltipContainer::boundary(int position, const QRectF& owner) const
{
    platform::ui::Stage* on = stageOf(nullptr, owner_);
    QRectF screen = on ? QRectF(0, 0, on->stageWidth(), on->stageHeight()) : QRectF();
    switch (position) {
    case TOP:
        screen.setBottom(owner.top() - 1);
        break;
    case RIGHT:
        screen.setLeft(owner.right() + 1);
        break;
    case BOTTOM:
        screen.setTop(owner.bottom() + 1);
        break;
    default:
        screen.setRight(owner.left() - 1);
        break;
    }
    return screen;
}

// The box moves by whole pixels; the tip offset keeps the fraction, so an aligned tip
// starts exactly at its constraint.
QRectF TooltipContainer::calloutRect(int position, double offset, const QPointF& centre, const QRectF& bounds) const
{
    double shift = std::trunc(offset);
    double depth = depths_[position];
    switch (position) {
    case TOP:
        return QRectF(QPointF(centre.x() - boxWidth_ / 2 + shift, bounds.bottom() - (boxHeight_ + depth)),
                      QPointF(centre.x() + boxWidth_ / 2 + shift, bounds.bottom()));
    case BOTTOM:
        return QRectF(QPointF(centre.x() - boxWidth_ / 2 + shift, bounds.top()),
                      QPointF(centre.x() + boxWidth_ / 2 + shift, bounds.top() + boxHeight_ + depth));
    case RIGHT:
        return QRectF(QPointF(bounds.left(), centre.y() - boxHeight_ / 2 + shift),
                      QPointF(bounds.left() + boxWidth_ + depth, centre.y() + boxHeight_ / 2 + shift));
    default:
        return QRectF(QPointF(bounds.right() - (boxWidth_ + depth), centre.y() - boxHeight_ / 2 + shift),
                      QPointF(bounds.right(), centre.y() + boxHeight_ / 2 + shift));
    }
}

// Takes the first side in preference order where the callout fits, either as aligned or after a
// slide along that side. Without an owner the last result stays.
void TooltipContainer::place()
{
    if (!owner_)
        return;
    QRectF owner(owner_->localToGlobal(QPointF(0, 0)), QSizeF(owner_->width(), owner_->height()));
    QPointF centre = owner.center();
    const std::array<int, 4>& order = preferences[preferred_];
    for (int position : order) {
        computeBoxSize(position);
        QRectF bounds = boundary(position, owner);
        double offset = alignedOffset(position);
        QRectF rect = calloutRect(position, offset, centre, bounds);
        if (holdsRect(bounds, rect)) {
            chosen_ = position;
            // The tip moves against the box by the same amount, which keeps it aimed at the
            // owner's centre.
            tipOffset_ = -offset;
            screenRect_ = rect;
            return;
        }
        std::array<double, 4> overflow = overflowOf(bounds, rect);
        int crossFirst = adjacents[position];
        int crossSecond = opposites[crossFirst];
        bool alongSide = overflow[position] != 0 || overflow[opposites[position]] != 0;
        bool bothCross = overflow[crossFirst] != 0 && overflow[crossSecond] != 0;
        // A slide only helps when the callout sticks out at one end of the side. Too little depth,
        // or overflow at both ends, sends the search to the next side.
        if (alongSide || bothCross)
            continue;
        for (int side = TOP; side <= LEFT; ++side) {
            double named = limit(position, side);
            if (overflow[side] == 0 || std::isnan(named))
                continue;
            // The slide must not exceed what is left before the limit. With offset 0, a left
            // overflow of 30 and a limit of 80, the box moves 30 right and the tip offset becomes
            // -30. If left alignment has already used up the 80, nothing is left and the side is
            // dropped.
            if (std::abs(overflow[side]) <= std::abs(offset - named)) {
                chosen_ = position;
                screenRect_ = calloutRect(position, offset + overflow[side], centre, bounds);
                tipOffset_ = -(offset + overflow[side]);
                return;
            }
        }
    }
    // Nowhere fits: the preferred side, sticking out.
    int position = order.front();
    // The loop left the sizes of the last side it tried, so they are worked out again for this
    // one.
    computeBoxSize(position);
    QRectF bounds = boundary(position, owner);
    double offset = alignedOffset(position);
    chosen_ = position;
    tipOffset_ = -offset;
    screenRect_ = calloutRect(position, offset, centre, bounds);
}

void TooltipContainer::measure()
{
    if (!childrenMade_ || !owner_) {
        setMeasuredWidth(0);
        setMeasuredHeight(0);
        return;
    }
    place();
    setMeasuredWidth(totalWidth_);
    setMeasuredHeight(totalHeight_);
}

void TooltipContainer::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (!childrenMade_)
        return;
    setPos(offsetPosition());

    double border = numberOf("borderThickness");
    if (content_) {
        // Depths are named by the side of the owner the callout is on, and the tip lies opposite.
        // A callout to the right of its owner has its tip on its left, so depths_[RIGHT] is the
        // room before the box.
        content_->setPos(depths_[RIGHT] + border + numberOf("paddingLeft"),
                         depths_[BOTTOM] + border + numberOf("paddingTop"));
        content_->setLayoutBoundsSize(contentWidth_, contentHeight_);
    }

    QRectF box(depths_[RIGHT], depths_[BOTTOM], width - depths_[LEFT] - depths_[RIGHT],
               height - depths_[TOP] - depths_[BOTTOM]);
    // Pulls the box in by half the border, so a line of that thickness centred on its edge stays
    // inside: a border of 2 moves each edge by 1.
    if (border > 0 && styleOf("borderStyle").text() != "none")
        box.adjust(border / 2, border / 2, -border / 2, -border / 2);

    // The skin stands at the box's corner before it hears where the box is.
    if (skin_) {
        skin_->setPos(depths_[RIGHT], box.top());
        if (auto* element = dynamic_cast<platform::ui::ILayoutElement*>(skin_.data()))
            element->setLayoutBoundsSize(width, height);
    }
    if (skinProtocol_) {
        // Each setter reports its change at once, so until the last call the skin may see a new
        // box together with the old tip values.
        skinProtocol_->setBoxRect(box);
        if (!tips_[chosen_].image) {
            double middle = across(chosen_) ? (box.left() + box.right()) / 2 : (box.top() + box.bottom()) / 2;
            skinProtocol_->setTipLocation(middle + tipOffset_);
            // The skin counts sides of the box, not of the owner: a callout above its owner
            // carries the tip on its bottom side.
            skinProtocol_->setTipPosition(opposites[chosen_]);
            skinProtocol_->setTipAdjustedWidth(numberOf("tipWidth"));
            skinProtocol_->setTipAdjustedHeight(drawnTipHeight_);
        } else {
            skinProtocol_->setTipPosition(ITooltipSkin::NO_TIP);
        }
    }
    for (int position = TOP; position <= LEFT; ++position)
        if (tips_[position].image)
            tips_[position].image->setVisible(position == chosen_);
    if (tips_[chosen_].image)
        placeTipHolder();
}

// Sets the picture against the edge of the box facing the owner, shifted along it by the tip
// offset. For TOP with a box 60 high, a tip 10 high and a correction of -2, it starts at 58 and
// ends at 68, which matches the depth of 8 counted in computeBoxSize.
void TooltipContainer::placeTipHolder()
{
    const Tip& tip = tips_[chosen_];
    double halfWidth = boxWidth_ / 2;
    double halfHeight = boxHeight_ / 2;
    double t = tipOffset_;
    double d = correction_;
    QPointF at;
    QSizeF size;
    switch (chosen_) {
    case TOP:
        at = {halfWidth - tip.width / 2 + t, boxHeight_ + d};
        size = {tip.width, tip.height};
        break;
    case RIGHT:
        // Here the tip comes first, at 0, and the box starts after it at the tip's depth.
        at = {0, halfHeight - tip.width / 2 + t};
        size = {tip.height, tip.width};
        break;
    case BOTTOM:
        at = {halfWidth - tip.width / 2 + t, 0};
        size = {tip.width, tip.height};
        break;
    default:
        at = {boxWidth_ + d, halfHeight - tip.width / 2 + t};
        size = {tip.height, tip.width};
        break;
    }
    tipHolder_->setPos(at);
    tip.image->setPos(0, 0);
    tip.image->setWidth(size.width());
    tip.image->setHeight(size.height());
}

} // namespace tivora::widgets
