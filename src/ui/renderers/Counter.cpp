/*
 * Draws up to two numbers, each on a picture stretched to fit it. A draw fetches or makes a number
 * field, sets its text and hands it to placeBadge, which measures the text, picks the picture and
 * positions both; the text therefore has to be set first. At zero a number field is hidden and
 * kept, while its badge is taken off the scene. Pictures and their stretched copies are kept
 * between draws, per style role and badge kind.
 */
#include "ui/renderers/Counter.h"

#include <memory>

#include "core/BitmapUtil.h"
#include "core/TextUtil.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Filters.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSource.h"
#include "ui/model/MenuItem.h"

namespace tivora::ui::renderers {

namespace {

using platform::ui::Bitmap;
using platform::ui::BitmapData;
using platform::ui::StyleSource;
using platform::ui::StyleValue;
using platform::ui::TextField;

const StyleSource* stylesOf(const QString& name)
{
    return core::TextUtil::getStyleClient(name.toStdString());
}

StyleValue styleOf(const StyleSource* styles, const char* name)
{
    // A name without a style source reads as an unset style, so callers need no null check.
    return styles ? styles->getStyle(name) : StyleValue();
}

// More widths than a counter's numbers take in a session: past it the kept copies are
// dropped rather than grown without end.
constexpr std::size_t KEPT_WIDTHS = 16;

} // namespace

Counter::Counter() = default;

Counter::~Counter() = default;

TextField* Counter::normalNumber() const
{
    return normalNumber_ && normalNumber_->isVisible() ? normalNumber_.data() : nullptr;
}

TextField* Counter::alertNumber() const
{
    return alertNumber_ && alertNumber_->isVisible() ? alertNumber_.data() : nullptr;
}

void Counter::draw(const MenuItem& item, bool selected)
{
    draw(item.count(), item.countAlert(), selected);
}

void Counter::draw(std::uint32_t count, std::uint32_t countAlert, bool selected)
{
    const StyleSource* normal = stylesOf(styleName_);
    const int padding = static_cast<int>(styleOf(normal, "padding").number(0));
    const double top = styleOf(normal, "paddingTop").number(0);
    if (count != 0 && countAlert != 0) {
        // Both fields are made before either badge is placed, and the badges go in at child
        // indexes 0 and 1, so the numbers stay on top.
        TextField& countText = number(normalNumber_);
        TextField& alertText = number(alertNumber_);
        countText.setText(QString::number(count));
        alertText.setText(QString::number(countAlert));
        placeBadge(Role::Normal, Badge::Half, selected, countText, 0, padding, INSET, 0);
        // The alert half starts where the normal half ends, so the normal one must be placed
        // first: a normal half 20 wide puts the alert half at x 20, child index 1. When the normal
        // style has no picture there is no badge to follow, and both values are 0.
        const double alertX = normalBadge_ ? normalBadge_->width() : 0;
        placeBadge(Role::Alert, Badge::Half, selected, alertText, alertX, padding, INSET, normalBadge_ ? 1 : 0);
        countText.setY(top);
        alertText.setY(top);
        return;
    }
    if (count != 0) {
        TextField& countText = number(normalNumber_);
        countText.setText(QString::number(count));
        placeBadge(Role::Normal, Badge::Full, selected, countText, 0, padding, SINGLE_INSET, 0);
        countText.setY(top);
    } else {
        // Also clears a normal half left by an earlier draw, before the alert badge takes x 0 and
        // child index 0.
        takeOffBadge(normalBadge_);
        if (normalNumber_)
            normalNumber_->setVisible(false);
    }
    if (countAlert != 0) {
        TextField& alertText = number(alertNumber_);
        alertText.setText(QString::number(countAlert));
        placeBadge(Role::Alert, Badge::Full, selected, alertText, 0, padding, INSET, 0);
        alertText.setY(top);
    } else {
        takeOffBadge(alertBadge_);
        if (alertNumber_)
            alertNumber_->setVisible(false);
    }
}

// Shares the normal field and badge with draw, so switching between the two reuses what is already
// on the scene.
void Counter::drawSimple(std::uint32_t count, bool selected)
{
    if (count == 0) {
        takeOffBadge(normalBadge_);
        if (normalNumber_)
            normalNumber_->setVisible(false);
        return;
    }
    const int padding = static_cast<int>(styleOf(stylesOf(styleName_), "padding").number(0));
    TextField& countText = number(normalNumber_);
    countText.setText(QString::number(count));
    placeBadge(Role::Normal, Badge::Full, selected, countText, 0, padding, SINGLE_INSET, 0);
}

TextField& Counter::number(QPointer<TextField>& field)
{
    // The field is made on first use, and again if it was destroyed elsewhere, since the QPointer
    // then reads null.
    if (!field) {
        const StyleSource* normal = stylesOf(styleName_);
        std::unique_ptr<TextField> made = core::TextUtil::createSimpleTextField(normal);
        if (styleOf(normal, "useDropShadow").boolean())
            made->setFilters({platform::ui::DropShadowFilter{2, 45, 0x000000, 0.3, 2, 2}});
        made->setMouseEnabled(false);
        field = addChild(std::move(made));
    }
    field->setVisible(true);
    return *field;
}

void Counter::placeBadge(Role role, Badge kind, bool selected, TextField& text, double x, int padding, int inset,
                         int index)
{
    const StyleSource* styles = stylesOf(role == Role::Alert ? alertStyleName_ : styleName_);
    const bool half = kind == Badge::Half;
    const char* pictureStyle = half ? (selected ? "halfSelectedBackground" : "halfBackground")
                                    : (selected ? "selectedBackground" : "background");
    const StyleValue pictureValue = styleOf(styles, pictureStyle);
    const platform::ui::ClassReference* reference = pictureValue.classReference();
    const double textWidth = text.textWidth();
    // The text width loses its fraction: padding 6 and a text 14.7 wide give 12 + 14 = 26.
    const int width = 2 * padding + static_cast<int>(textWidth);
    // Selected and unselected looks share one slot, so a selection change that brings another
    // picture class replaces what the slot held.
    BadgePictures& kept = pictures_[role == Role::Alert ? 1 : 0][half ? 1 : 0];
    std::shared_ptr<BitmapData> stretched;
    if (reference) {
        const std::vector<int> slices =
            core::TileBitmap::slicesOf(styleOf(styles, half ? "halfSlices" : "slices")).value_or(std::vector<int>{});
        stretched = stretchedPicture(kept, *reference, slices, width);
    }
    QPointer<Bitmap>& badge = role == Role::Alert ? alertBadge_ : normalBadge_;
    // Without a picture the number still shows, at the place its padding gives it.
    if (!stretched) {
        takeOffBadge(badge);
        text.setX(x + padding - inset);
        return;
    }
    if (badge) {
        // Kept pictures are handed out as the same object, so comparing pointers is enough to skip
        // a redundant update.
        if (badge->bitmapData() != stretched)
            badge->setBitmapData(stretched);
        if (getChildIndex(badge.data()) != index)
            setChildIndex(badge.data(), index);
    } else {
        badge = addChildAt(std::make_unique<Bitmap>(stretched), index);
        badge->setMouseEnabled(false);
    }
    badge->setX(x);
    // A stretched badge places its number by the padding: x 0, padding 6 and inset 3 give 3. A
    // badge at its picture's own width centres it: picture 30 and text 14 give (30 - 14) / 2 - 3 =
    // 5. `kept.picture` is set here, because stretchedPicture returns null without it.
    if (width > kept.picture->width())
        text.setX(x + padding - inset);
    else
        text.setX(x + (stretched->width() - textWidth) / 2 - INSET);
}

std::shared_ptr<BitmapData> Counter::stretchedPicture(BadgePictures& kept,
                                                      const platform::ui::ClassReference& reference,
                                                      const std::vector<int>& slices, int width)
{
    // A new class or new slices drop the stretched copies too, as they were cut from the old
    // picture. A class that yields no bitmap is remembered with a null picture, so it is not
    // created again at each draw.
    if (!kept.source || !(*kept.source == reference) || kept.slices != slices) {
        std::unique_ptr<Bitmap> made = reference.createAs<Bitmap>();
        kept = BadgePictures{reference, slices, made ? made->bitmapData() : nullptr, {}};
    }
    if (!kept.picture)
        return nullptr;
    // A picture is never narrowed: one 30 wide serves a width of 26 as it is.
    if (width <= kept.picture->width())
        return kept.picture;
    // Must come before the reference into the map is taken, which clearing would leave dangling.
    if (kept.stretched.size() >= KEPT_WIDTHS)
        kept.stretched.clear();
    std::shared_ptr<BitmapData>& stretched = kept.stretched[width];
    if (!stretched) {
        stretched = core::BitmapUtil::sliceImage(kept.picture, width, slices);
        // The null entry stays in the map, so the next draw at this width tries the cut again;
        // until then the uncut picture is shown.
        if (!stretched)
            return kept.picture;
    }
    return stretched;
}

void Counter::takeOffBadge(QPointer<Bitmap>& badge)
{
    if (badge)
        removeChild(badge.data());
    // Cleared even if the removed badge lives on, so the next placeBadge adds a new one instead of
    // adjusting one that is off the scene.
    badge = nullptr;
}

} // namespace tivora::ui::renderers
