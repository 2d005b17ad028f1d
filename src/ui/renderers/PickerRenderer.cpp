/*
 * Draws one pick-list row from a hit area, a title and a check mark. The mark is made once and
 * then moves between two owners: the row's children while it is on screen, and checkMarkOff_ while
 * it is not. Selection changes go through showCheckMark(), text changes through setValues(), and
 * each layout pass first places the parts and then cuts the title.
 */
#include "ui/renderers/PickerRenderer.h"

#include <cmath>

#include "core/BaseComponent.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"

namespace tivora::ui::renderers {

using platform::ui::DisplayObject;

PickerRenderer::PickerRenderer() = default;

PickerRenderer::~PickerRenderer() = default;

void PickerRenderer::setSelected(bool selected)
{
    // Compared before the base call, since selected() may answer with the new value after it.
    const bool changed = selected != this->selected();
    BaseRenderer::setSelected(selected);
    // Before createChildren() there is no mark to move, so this does nothing; createChildren()
    // catches up with the selection then.
    if (changed)
        showCheckMark(selected);
}

DisplayObject* PickerRenderer::checkMark() const
{
    return checkMarkOn_;
}

double PickerRenderer::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth) ? 0 : explicitWidth;
}

double PickerRenderer::getPreferredBoundsHeight(bool) const
{
    return std::isnan(explicitHeight) ? styleNumber("minHeight") : explicitHeight;
}

double PickerRenderer::styleNumber(const char* name) const
{
    return getStyle(name).number(0);
}

void PickerRenderer::createChildren()
{
    // Added first, so it lies beneath the title and the mark.
    hitArea_ = addChild(core::StyledElements::hitArea());
    if (hasCheckMark())
        checkMarkOff_ = core::StyledElements::make(getStyle("icon"), platform::ui::StyleValue(), false);
    std::unique_ptr<platform::ui::TextField> title = core::TextUtil::createSimpleTextField(this);
    title->setMouseEnabled(false);
    title_ = addChild(std::move(title));
    showCheckMark(selected());
    // A label or item given before the title existed is shown now, as setValues() returns early
    // without a title.
    if (data().has_value() || !label().isEmpty())
        setValues();
}

void PickerRenderer::showCheckMark(bool shown)
{
    if (shown && checkMarkOff_) {
        checkMarkOn_ = addChild(std::move(checkMarkOff_));
        checkMarkOn_->setMouseEnabled(false);
        invalidateDisplayList();
    } else if (!shown && checkMarkOn_) {
        // Ownership comes back from the children, so the same mark is used again. The pointer is
        // cleared by hand because the object lives on.
        checkMarkOff_ = removeChild(checkMarkOn_.data());
        checkMarkOn_ = nullptr;
    }
}

double PickerRenderer::checkMarkWidth() const
{
    if (checkMarkOn_)
        return checkMarkOn_->width();
    return checkMarkOff_ ? checkMarkOff_->width() : 0;
}

void PickerRenderer::setValues()
{
    if (!title_)
        return;
    title_->setText(label());
    invalidateDisplayList();
}

void PickerRenderer::updateDisplayList(double width, double height)
{
    const double room = layoutPicker(width, height);
    fitTitle(width, room);
}

double PickerRenderer::layoutPicker(double width, double height)
{
    const double paddingLeft = styleNumber("paddingLeft");
    const double gap = styleNumber("gap");
    const double mark = checkMarkWidth();
    double room = width - paddingLeft - styleNumber("paddingRight");
    room -= mark - gap;
    room -= mark + gap;
    if (hitArea_)
        core::BaseComponent::setElementSize(*hitArea_, width, height);
    // A mark that is off screen is placed too, so it is already in position when it appears.
    DisplayObject* shownMark = checkMarkOn_ ? checkMarkOn_.data() : checkMarkOff_.get();
    if (shownMark) {
        shownMark->setX(paddingLeft);
        shownMark->setY((height - shownMark->height()) / 2);
    }
    if (title_) {
        // From the whole text again, so a cut never cuts an earlier one.
        title_->setText(label());
        // With a mark 16 wide, a left padding of 10 and a gap of 8, the title starts at 34,
        // whether the mark is on or off.
        title_->setX(mark + paddingLeft + gap);
        title_->setY((height - title_->textHeight()) / 2 - 1);
    }
    return room;
}

void PickerRenderer::fitTitle(double width, double room)
{
    // The cast drops the fraction, so a room of 120.7 cuts to 120.
    if (title_ && width > 0)
        core::TextUtil::adjustTextSize(*title_, static_cast<int>(room));
}

} // namespace tivora::ui::renderers
