/*
 * Draws a menu row from the item it holds and keeps it current. A new item replaces the
 * subscriptions to the old one and goes through draw(), which builds the parts; count, label and
 * selection changes update only their own part. All these paths end in layOut(), which repeats
 * updateDisplayList() with the last size received, so a change shows without waiting for a new
 * layout pass. Subclasses step in through updateBackground(), showsSelection() and itemShown().
 */
#include "ui/renderers/MenuRenderer.h"

#include <cmath>

#include "core/BaseComponent.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Filters.h"
#include "styles/sheet/SheetPictures.h"
#include "ui/model/MenuItem.h"
#include "ui/renderers/Counter.h"

namespace tivora::ui::renderers {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

MenuRenderer::MenuRenderer()
{
    setPercentWidth(100);
}

MenuRenderer::~MenuRenderer() = default;

std::shared_ptr<MenuItem> MenuRenderer::item() const
{
    // Data of another type and a null item both come out as null, so callers need one test only.
    const auto* shown = std::any_cast<std::shared_ptr<MenuItem>>(&data_);
    return shown ? *shown : nullptr;
}

double MenuRenderer::styleNumber(const char* name) const
{
    return getStyle(name).number(0);
}

double MenuRenderer::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth) ? 0 : explicitWidth;
}

double MenuRenderer::getPreferredBoundsHeight(bool) const
{
    // The fraction is cut before the test for 0: a "minHeight" of 60.7 gives 60, while 0.5 gives 0
    // and so the default of 55.
    const int height = static_cast<int>(styleNumber("minHeight"));
    return height == 0 ? DEFAULT_HEIGHT : height;
}

void MenuRenderer::setData(const std::any& data)
{
    // The same item set again keeps its parts and subscriptions. Items are compared by pointer, so
    // an equal but separate item is drawn anew.
    const std::shared_ptr<MenuItem> before = item();
    const auto* next = std::any_cast<std::shared_ptr<MenuItem>>(&data);
    if (next && *next == before && before)
        return;
    data_ = data;
    // Both subscriptions go before the new item is followed; otherwise the old item's changes
    // would still redraw this row.
    countChanges_.reset();
    labelChanges_.reset();
    if (next && *next) {
        follow(*next);
        // Before creation is complete the item is only stored and followed; createChildren() draws
        // it.
        if (creationComplete())
            draw();
    }
}

void MenuRenderer::follow(const std::shared_ptr<MenuItem>& shown)
{
    countChanges_ = shown->listen(MenuItem::COUNT_CHANGED, [this](platform::events::Event&) {
        countChanged_ = true;
        drawCounter();
        layOut();
    });
    labelChanges_ = shown->listen(MenuItem::LABEL_CHANGED, [this](platform::events::Event&) { labelChanged(); });
}

void MenuRenderer::labelChanged()
{
    // Set here as well as in updateDisplayList(), because layOut() does nothing while the row has
    // no size.
    if (textDisplay_)
        if (std::shared_ptr<MenuItem> shown = item())
            textDisplay_->setText(QString::fromStdString(shown->label()));
    layOut();
}

void MenuRenderer::setSelected(bool selected)
{
    // Compared before the base class stores the new value, after which the difference could no
    // longer be seen.
    const bool changed = selected != this->selected();
    StoredRendererProperties::setSelected(selected);
    if (!changed || !showsSelection() || !creationComplete())
        return;
    updateBackground();
    drawCounter();
    layOut();
}

void MenuRenderer::createChildren()
{
    if (item())
        draw();
}

// Needs a non-null item, which both callers check. The hit area, text field and separator are made
// once and reused for later items, while the icon is made anew each time because it depends on the
// item.
void MenuRenderer::draw()
{
    const std::shared_ptr<MenuItem> shown = item();
    if (!hitArea_)
        hitArea_ = addChild(core::StyledElements::hitArea());
    // Comes before the background is made, so the touch row drops a press that belonged to the
    // previous item.
    itemShown();
    if (icon_) {
        removeChild(icon_.data());
        icon_ = nullptr;
    }
    if (!background_)
        updateBackground();
    if (shown->icon())
        if (std::unique_ptr<DisplayObject> made = core::StyledElements::make(
                styles::SheetPictures::picture(shown->icon()->assetName()), StyleValue(), false)) {
            made->setMouseEnabled(false);
            icon_ = addChild(std::move(made));
        }
    const QString text = QString::fromStdString(shown->label());
    if (!textDisplay_) {
        std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(this);
        field->setMouseEnabled(false);
        if (getStyle("useDropShadow").boolean())
            field->setFilters({platform::ui::DropShadowFilter{2, 45, 0x000000, 0.3, 2, 2}});
        textDisplay_ = addChild(std::move(field));
    }
    textDisplay_->setText(text);
    if (!separatorMade_) {
        // Set before the attempt, so a style without a separator is not looked up again on every
        // draw.
        separatorMade_ = true;
        if (std::unique_ptr<DisplayObject> made = core::StyledElements::make(getStyle("separator"), StyleValue())) {
            made->setMouseEnabled(false);
            separator_ = addChild(std::move(made));
        }
    }
    drawCounter();
    layOut();
}

void MenuRenderer::drawCounter()
{
    const std::shared_ptr<MenuItem> shown = item();
    if (!shown)
        return;
    countChanged_ = false;
    if (shown->count() == 0 && shown->countAlert() == 0) {
        // The counter taken off is kept in counterOff_ for reuse: a count going 3, 0, 2 needs one
        // Counter. removeChild() hands over ownership, and the cast holds because counter_ only
        // ever points to a Counter.
        if (counter_)
            counterOff_.reset(static_cast<Counter*>(removeChild(counter_.data()).release()));
        // Must be cleared by hand: the object lives on in counterOff_, so the QPointer would not
        // become null by itself.
        counter_ = nullptr;
        return;
    }
    if (!counter_) {
        std::unique_ptr<Counter> made = counterOff_ ? std::move(counterOff_) : std::make_unique<Counter>();
        made->setStyleName("counterNormal");
        made->setMouseEnabled(false);
        counter_ = addChild(std::move(made));
    }
    counter_->setAlertStyleName(shown->type() == MenuItem::NOTIFICATIONS ? "counterError" : "counterAlert");
    counter_->draw(*shown, selected() && showsSelection());
}

void MenuRenderer::updateBackground()
{
    // The old background is removed first, so a row that is no longer selected ends up with none.
    if (background_) {
        removeChild(background_.data());
        background_ = nullptr;
    }
    const std::shared_ptr<MenuItem> shown = item();
    if (!selected() || !shown)
        return;
    const bool first = itemIndex() == 0;
    const StyleValue picture = getStyle(first && shown->icon() ? "backgroundSelectedFirst" : "backgroundSelected");
    const StyleValue slices = getStyle("slices");
    // Only an array in "slices" turns cutting on; "firstSlices" merely replaces its values for the
    // first row.
    const bool cut = slices.kind() == StyleValue::Kind::Array;
    std::unique_ptr<DisplayObject> made =
        core::StyledElements::make(picture, cut ? getStyle(first ? "firstSlices" : "slices") : StyleValue(), cut);
    if (!made)
        return;
    made->setMouseEnabled(false);
    // Goes in at index 0, beneath the hit area and the other parts, even when those were added
    // earlier.
    background_ = addChildAt(std::move(made), 0);
}

void MenuRenderer::updateDisplayList(double width, double height)
{
    // Kept for layOut(), and stored even without an item so that one set later can be laid out at
    // once.
    rowWidth_ = width;
    rowHeight_ = height;
    if (!item())
        return;
    const double paddingRight = styleNumber("paddingRight");
    const double gap = styleNumber("horizontalGap");
    double x = styleNumber("paddingLeft");
    if (hitArea_)
        core::BaseComponent::setElementSize(*hitArea_, width, height);
    if (background_) {
        // A tiled picture is stretched to the row. Another keeps its size and is centred only if
        // wider than the row: 400 on a row of 320 gives x = -40, while a narrower one starts at 0.
        if (dynamic_cast<core::TileBitmap*>(background_.data()))
            core::BaseComponent::setElementSize(*background_, width, height);
        else
            background_->setX(background_->width() > width ? std::round((width - background_->width()) / 2) : 0);
    }
    if (separator_) {
        core::BaseComponent::setElementSize(*separator_, width, separator_->height());
        separator_->setY(height - separator_->height());
    }
    if (icon_) {
        icon_->setPos(x, std::floor((height - icon_->height()) / 2));
        x += icon_->width() + gap;
    }
    if (counter_)
        counter_->setPos(width - paddingRight - counter_->width(), std::round((height - counter_->height()) / 2) + 1);
    if (textDisplay_) {
        // Starts from the whole label each time, since the cut below shortens the field's own text
        // and a wider row must be able to show more again.
        textDisplay_->setText(QString::fromStdString(item()->label()));
        textDisplay_->setPos(x, std::round((height - textDisplay_->textHeight()) / 2));
        // With a width of 320, paddings of 10, an icon 30 wide and a gap of 10, x is 50 and the
        // room 260. A counter 24 wide stands at 286 and reduces the room to 226, so the label ends
        // one gap before it.
        double room = width - x - paddingRight;
        if (counter_)
            room -= counter_->width() + gap;
        if (width > 0)
            core::TextUtil::adjustTextSize(*textDisplay_, static_cast<int>(room));
    }
}

void MenuRenderer::layOut()
{
    // Before the first layout both sizes are 0, and there is nothing to repeat.
    if (rowWidth_ > 0 || rowHeight_ > 0)
        updateDisplayList(rowWidth_, rowHeight_);
}

} // namespace tivora::ui::renderers
