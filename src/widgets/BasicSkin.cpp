/*
 * Draws a label over an optional tiled background, sizing the background from the measured text.
 * Styles and children are made once; later draws reuse them and only measure and place again.
 */
#include "widgets/BasicSkin.h"

#include <limits>
#include <memory>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "core/TileBitmap.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSource.h"

namespace tivora::widgets {

BasicSkin::BasicSkin() = default;

BasicSkin::~BasicSkin() = default;

void BasicSkin::setLabel(const QString& label)
{
    if (label == label_)
        return;
    label_ = label;
    draw();
}

void BasicSkin::draw()
{
    if (!text_) {
        styles_ = core::TextUtil::getStyleClient(styleName_.toStdString());
        platform::ui::StyleValue none;
        std::unique_ptr<platform::ui::DisplayObject> made = core::StyledElements::make(
            styles_ ? styles_->getStyle("background") : none, styles_ ? styles_->getStyle("slices") : none);
        // Ownership is released before it is wrapped again, so there is one owner at a time. An
        // element of another kind dies with `made`, and the label stands without a background.
        if (auto* tiled = dynamic_cast<core::TileBitmap*>(made.get())) {
            made.release();
            background_ = addChild(std::unique_ptr<core::TileBitmap>(tiled));
        }
        text_ = addChild(core::TextUtil::createSimpleTextField(styles_));
        text_->setMouseEnabled(false);
    }
    const double paddingLeft = styles_ ? styles_->getStyle("paddingLeft").number(0) : 0;
    const double paddingRight = styles_ ? styles_->getStyle("paddingRight").number(0) : 0;
    text_->setText(label_);
    // Measured after the text is set: 50 of text with paddings of 6 gives 62.
    const double width = text_->textWidth() + paddingRight + paddingLeft;
    double height = 0;
    if (background_) {
        background_->setLayoutBoundsSize(width, std::numeric_limits<double>::quiet_NaN());
        height = background_->height();
    }
    text_->setX(paddingLeft);
    // A background 30 high and text 16 high give y = (30 - 16) / 2 - 2 = 5.
    text_->setY((height - text_->textHeight()) / 2 - TEXT_OFFSET);
}

} // namespace tivora::widgets
