#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/StyleTable.h"

namespace tivora::widgets {

class ITooltipSkin;

// A callout: a box holding one content component, placed beside its owner on the
// framework's popup layer with a tip pointing at the owner. It tries the owner's
// sides in the order its preferred side gives, slides the box along a side to keep it
// on the screen (no farther than the tip's constraints allow), follows the owner while
// it is open, and fades out on a press or wheel turn outside it.
//
// While closed the callout belongs to whoever made it, in the slot that open is
// given; open moves it onto the popup layer and close moves it back into that slot.
//
// Styles (each from the declarations, else TooltipContainerStyle's defaults):
// "backgroundSkin", "borderThickness", "borderStyle", the paddings, the shadow
// ("shadowDistance", "shadowBlur", "shadowAlpha", "shadowQuality",
// "tooltipShadowColor", "shadowAngle"), "tipOffset", "tipWidth", "tipHeight",
// "tipHorizontalAlign", "tipVerticalAlign", the four "tip<Side>Constraint"s, the four
// "tip<Side>BackgroundImage"s and "tipBackgroundImage". The skin reads its own
// through the callout.
//
// Announces "close" when it closes.
class TooltipContainer : public platform::ui::UIComponent
{
    TIVORA_STYLE_TYPE(TooltipContainer, platform::ui::UIComponent)

public:
    static constexpr const char* CLOSE = "close";
    static constexpr int FADE_MS = 500;

    // The owner's side the box goes on.
    static constexpr int TOP = 0;
    static constexpr int RIGHT = 1;
    static constexpr int BOTTOM = 2;
    static constexpr int LEFT = 3;
    static constexpr std::array<int, 4> opposites = {BOTTOM, LEFT, TOP, RIGHT};
    static constexpr std::array<int, 4> adjacents = {LEFT, TOP, LEFT, TOP};
    static constexpr std::array<const char*, 4> propNames = {"top", "right", "bottom", "left"};
    static constexpr std::array<int, 4> directions = {-1, 1, 1, -1};
    static constexpr std::array<std::array<int, 4>, 4> preferences = {{
        {TOP, RIGHT, BOTTOM, LEFT},
        {RIGHT, BOTTOM, TOP, LEFT},
        {BOTTOM, RIGHT, TOP, LEFT},
        {LEFT, BOTTOM, RIGHT, TOP},
    }};

    TooltipContainer(platform::ui::DisplayObject* owner, std::unique_ptr<platform::ui::UIComponent> content,
                     int position = TOP);
    ~TooltipContainer() override;

    bool autoClose = true;
    double xOffset = 0;
    double yOffset = 0;

    platform::ui::DisplayObject* owner() const { return owner_; }
    platform::ui::UIComponent* content() const { return content_; }
    int preferredPosition() const { return preferred_; }

    // Shows the callout at full opacity on the popup layer of the owner's stage, in
    // front, following its owner from now on. `home` holds the callout and gets it
    // back at close; `parent` names the screen it opens over (none: the application's).
    static void open(std::unique_ptr<TooltipContainer>& home, platform::ui::DisplayObject* parent = nullptr);
    void close();
    // Plays the fade to opacity 0 from its start, then closes.
    void closeWithEffect();
    // Stops a fade that runs and shows the callout at full opacity again.
    void stopFade();
    bool isOpen() const { return open_; }
    bool fading() const { return fading_; }

    // Runs the placement now, as each measure does.
    void place();
    // The result of the last placement.
    int chosenPosition() const { return chosen_; }
    double tipOffset() const { return tipOffset_; }
    // The callout's rectangle on the screen, box and tip together, before the offsets.
    const QRectF& screenRect() const { return screenRect_; }
    QSizeF boxSize() const { return {boxWidth_, boxHeight_}; }
    // The room the tip of each side takes beside the box (0 but for the chosen side).
    const std::array<double, 4>& tipDepths() const { return depths_; }
    double tipDepthCorrection() const { return correction_; }
    double drawnTipHeight() const { return drawnTipHeight_; }

    platform::ui::DisplayObject* backgroundSkin() const { return skin_; }
    platform::ui::DisplayObject* tipHolder() const { return tipHolder_; }
    // The tip picture of a side, or none.
    platform::ui::DisplayObject* tipImage(int position) const { return tips_[position].image; }

    void styleChanged(std::string_view name) override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Tip
    {
        QPointer<platform::ui::DisplayObject> image;
        double width = 0;
        double height = 0;
    };

    platform::ui::StyleValue styleOf(const char* name) const;
    double numberOf(const char* name) const;
    void makeChildren();
    void computeBoxSize(int position);
    double limit(int position, int side) const;
    double alignedOffset(int position) const;
    // Where the callout stands: its placed rectangle moved by the offsets, kept on the
    // screen when the rectangle fits there.
    QPointF offsetPosition() const;
    QRectF boundary(int position, const QRectF& owner) const;
    QRectF calloutRect(int position, double offset, const QPointF& centre, const QRectF& boundary) const;
    void placeTipHolder();
    void followOwner(bool follow);
    void outsidePointer();

    QPointer<platform::ui::DisplayObject> owner_;
    QPointer<platform::ui::UIComponent> content_;
    int preferred_;
    platform::ui::StyleTable defaults_;
    std::unique_ptr<TooltipContainer>* home_ = nullptr;
    bool open_ = false;
    bool fading_ = false;
    bool childrenMade_ = false;

    std::array<Tip, 4> tips_;
    double correction_ = 0;
    double drawnTipHeight_ = 0;
    std::array<double, 4> depths_ = {0, 0, 0, 0};
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    double totalWidth_ = 0;
    double totalHeight_ = 0;
    int chosen_ = TOP;
    double tipOffset_ = 0;
    QRectF screenRect_;

    QPointer<platform::ui::DisplayObject> skin_;
    ITooltipSkin* skinProtocol_ = nullptr;
    QPointer<platform::ui::DisplayObject> tipHolder_;

    platform::events::Subscription ownerUpdates_;
    platform::events::Subscription pressesOutside_;
    platform::events::Subscription wheelsOutside_;
};

} // namespace tivora::widgets
