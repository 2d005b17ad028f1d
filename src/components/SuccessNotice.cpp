/*
 * Turns one line of text into a single picture. createChildren reads the paddings once and
 * measures the unwrapped text; updateDisplayList compares the room with those sizes, lays out
 * panel and field, and draws both into a bitmap. From then on panel and field are owned here, off
 * the display, and are reused whenever a new size calls for another picture. passHeight_ carries
 * the resulting height back to the layout.
 */
#include "components/SuccessNotice.h"

#include <QTransform>
#include <cmath>

#include "core/BitmapUtil.h"
#include "core/TextUtil.h"
#include "core/WholeNumber.h"
#include "platform/ui/BitmapData.h"

namespace tivora::components {

using platform::ui::StyleValue;

SuccessNotice::SuccessNotice() = default;

SuccessNotice::~SuccessNotice() = default;

void SuccessNotice::createChildren()
{
    auto padding = [this](const char* name) { return core::wholeNumber(getStyle(name).number(0)); };
    paddingLeft_ = padding("paddingLeft");
    paddingRight_ = padding("paddingRight");
    paddingTop_ = padding("paddingTop");
    paddingBottom_ = padding("paddingBottom");
    background_ = addChild(std::make_unique<platform::ui::Shape>());
    titleField_ = addChild(core::TextUtil::createSimpleTextField(this));
    titleField_->setText(text_);
    // Whole pixels, rounded up, so that the picture holds all of the text.
    textWidth_ = std::ceil(titleField_->textWidth());
    textHeight_ = std::ceil(titleField_->textHeight());
}

double SuccessNotice::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    return textWidth_ + paddingLeft_ + paddingRight_;
}

double SuccessNotice::getPreferredBoundsHeight(bool) const
{
    return textHeight_ + paddingTop_ + paddingBottom_;
}

double SuccessNotice::getLayoutBoundsHeight(bool postLayoutTransform) const
{
    // Until a pass has produced a picture there is no drawn height, so the base's answer stands
    // in.
    return std::isnan(passHeight_) ? StyleClient::getLayoutBoundsHeight(postLayoutTransform) : passHeight_;
}

void SuccessNotice::updateDisplayList(double width, double height)
{
    if (width == 0 || height == 0 || !titleField_)
        return;
    // The comparison uses the height that was given, not the height drawn: a notice given 20 that
    // wrapped to 40 still counts as unchanged when 20 comes again.
    if (cacheImage_ && width == drawnWidth_ && height == drawnHeight_)
        return;
    // The field's box reaches its gutter beyond the text: the text itself fills the
    // padded box.
    constexpr double gutter = platform::ui::TextField::GUTTER;
    double passHeight = height;
    // With text 200 wide and paddings of 10, one line needs 220. At a width of 150 the field gets
    // 130 plus both gutters, so the text wraps at 130 and the height is taken from the wrapped
    // lines.
    if (width < textWidth_ + paddingLeft_ + paddingRight_) {
        titleField_->setMultiline(true);
        titleField_->setWordWrap(true);
        titleField_->setWidth(width - paddingLeft_ - paddingRight_ + 2 * gutter);
        passHeight = std::ceil(titleField_->textHeight()) + paddingTop_ + paddingBottom_;
    } else {
        titleField_->setMultiline(false);
        titleField_->setWordWrap(false);
        titleField_->setWidth(textWidth_ + 2 * gutter);
    }
    StyleValue alpha = getStyle("backgroundAlpha");
    platform::ui::Graphics& panel = background_->graphics();
    // The same shape serves every pass, so the previous panel has to go before the new one is
    // drawn.
    panel.clear();
    panel.beginFill(0x000000, alpha.isMissing() ? DEFAULT_BACKGROUND_ALPHA : alpha.number());
    panel.drawRect(0, 0, width, passHeight);
    panel.endFill();
    titleField_->setPos(paddingLeft_ - gutter, paddingTop_ - gutter);

    std::shared_ptr<platform::ui::BitmapData> picture =
        core::BitmapUtil::makeCanvas(core::wholeNumber(width), core::wholeNumber(passHeight));
    // Without a canvas nothing has been recorded or taken off yet, so the earlier picture and
    // height stay as they were.
    if (!picture)
        return;
    takeOffDisplay();
    picture->draw(*background_);
    // The field's offset is passed in explicitly; the panel starts at 0, 0 and needs none.
    picture->draw(*titleField_, QTransform::fromTranslate(titleField_->x(), titleField_->y()));
    passHeight_ = passHeight;
    drawnWidth_ = width;
    drawnHeight_ = height;
    if (cacheImage_)
        cacheImage_->setBitmapData(std::move(picture));
    else
        cacheImage_ = addChild(std::make_unique<platform::ui::Bitmap>(std::move(picture)));
}

void SuccessNotice::takeOffDisplay()
{
    // The raw pointers stay valid because ownership moves from the display list to the unique_ptr.
    // On later passes the pointer is already held and there is nothing to remove.
    if (!ownBackground_)
        ownBackground_.reset(static_cast<platform::ui::Shape*>(removeChild(background_).release()));
    if (!ownTitleField_)
        ownTitleField_.reset(static_cast<platform::ui::TextField*>(removeChild(titleField_).release()));
}

} // namespace tivora::components
