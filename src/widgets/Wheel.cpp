/*
 * Shows all entries as one multi-line text that moves behind a mask, so that the selected row lies
 * in a fixed band halfway down. Row i rests at scroll position i times the row step; choosing an
 * index by code sets that position, and the scroller's notices turn a position back into an index
 * and announce it. The row step depends on a leading measured from the first entry, so it is 0
 * until there is text.
 */
#include "widgets/Wheel.h"

#include <QFontMetricsF>
#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/events/PropertyChangeEvent.h"
#include "platform/ui/components/Scroller.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {

using platform::ui::ScrollUnit;
using platform::ui::TextField;

Wheel::Wheel() = default;

Wheel::~Wheel() = default;

void Wheel::setDataProvider(std::vector<std::string> entries)
{
    if (entries != dataProvider_) {
        dataProvider_ = std::move(entries);
        labels_.clear();
        for (std::size_t i = 0; i < dataProvider_.size(); ++i) {
            if (i > 0)
                labels_ += '\n';
            labels_ += QString::fromStdString(dataProvider_[i]);
        }
        showText();
    }
    const int count = static_cast<int>(dataProvider_.size());
    // A shorter list pulls the selection back to its last entry: index 7 with 5 entries becomes 4.
    // An empty list leaves -1 and no item. None of this dispatches "change".
    if (selectedIndex_ >= count)
        selectedIndex_ = count - 1;
    if (selectedIndex_ >= 0 && selectedIndex_ < count)
        selectedItem_ = dataProvider_[static_cast<std::size_t>(selectedIndex_)];
    else
        selectedItem_.reset();
}

void Wheel::setSelectedIndex(int index)
{
    if (index == selectedIndex_)
        return;
    // Changes the selection without moving the text. An index beyond the present entries is kept,
    // and the next setDataProvider clamps it and looks up its item.
    selectedIndex_ = index;
    if (index >= 0 && index < static_cast<int>(dataProvider_.size()))
        selectedItem_ = dataProvider_[static_cast<std::size_t>(index)];
}

void Wheel::setSelectedItem(const std::string& item)
{
    selectedItem_ = item;
    // Searched from the end, so among equal entries the last is selected. An item not in the list
    // leaves the index as it was.
    for (std::size_t i = dataProvider_.size(); i-- > 0;)
        if (dataProvider_[i] == item) {
            selectedIndex_ = static_cast<int>(i);
            return;
        }
}

void Wheel::setSelectedIndex(int index, bool animate)
{
    if (index == selectedIndex_)
        return;
    // The index is stored before the wheel moves, so when the scroller comes to rest on that row,
    // settled finds nothing new and dispatches no "change".
    setSelectedIndex(index);
    const double target = index * rowStep();
    if (creationComplete() && animate && scroller_) {
        scroller_->scrollTo(target);
        animating = true;
    } else {
        setVerticalScrollPosition(target);
    }
}

void Wheel::setScroller(SparkScroller* scroller)
{
    if (scroller == scroller_)
        return;
    // Drops the subscription to the former scroller before taking the new one, so only the present
    // scroller's notices reach settled.
    rests_.reset();
    scroller_ = scroller;
    if (scroller_)
        rests_ = scroller_->listen(platform::ui::Scroller::SCROLL, [this](platform::events::Event&) { settled(); });
}

double Wheel::rowStep() const
{
    if (!text_ || dataProvider_.empty() || !leading_)
        return 0;
    // The block's lines less its margins, with the leading the last line lacks: the
    // line pitch, which the fractional leading makes exactly the band's height.
    return std::round((text_->textHeight() + *leading_) / static_cast<double>(dataProvider_.size()));
}

double Wheel::contentWidth() const
{
    return text_ ? text_->width() : 0;
}

double Wheel::contentHeight() const
{
    const double rows = dataProvider_.empty() ? 0 : static_cast<double>(dataProvider_.size() - 1);
    // Every row but the first adds a step, and one wheel height is added on top, so that the
    // furthest scroll position brings the last row into the band. Twelve rows of 40 in a height of
    // 200 make 640, and 640 - 200 = 440 is 11 steps.
    return rows * rowStep() + ownHeight();
}

double Wheel::viewportWidth() const
{
    return std::isnan(layoutWidth()) ? 0 : layoutWidth();
}

double Wheel::viewportHeight() const
{
    return ownHeight();
}

double Wheel::ownHeight() const
{
    return std::isnan(layoutHeight()) ? 0 : layoutHeight();
}

void Wheel::setVerticalScrollPosition(double position)
{
    const double old = verticalPosition_;
    // The position is taken as given, even past either end. The text is moved before the change is
    // announced, so listeners find it in place.
    verticalPosition_ = position;
    placeText();
    if (old != position && hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
        platform::events::PropertyChangeEvent changed("verticalScrollPosition", old, position);
        dispatchEvent(changed);
    }
}

double Wheel::verticalStep(ScrollUnit unit) const
{
    const double step = rowStep();
    const double last = contentHeight() - ownHeight();
    switch (unit) {
    case ScrollUnit::Down:
        return step;
    case ScrollUnit::Up:
        return -step;
    case ScrollUnit::PageDown:
        // A page is the number of whole rows that fit: 5 for a height of 200 and a step of 40. The
        // lower bound of 1 keeps the division defined while the step is 0.
        return step * std::floor(ownHeight() / std::max(step, 1.0));
    case ScrollUnit::PageUp:
        return -step * std::floor(ownHeight() / std::max(step, 1.0));
    case ScrollUnit::Home:
        return -verticalPosition_;
    case ScrollUnit::End:
        return last - verticalPosition_;
    default:
        return 0;
    }
}

double Wheel::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    return contentWidth() + paddingLeft_ + paddingRight_;
}

double Wheel::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    return text_ ? text_->height() : 0;
}

void Wheel::createChildren()
{
    // The styles are read before showText, which derives the leading from the band's height.
    selectionHeight_ = getStyle("selectionHeight").number(0);
    paddingLeft_ = static_cast<int>(getStyle("paddingLeft").number(0));
    paddingRight_ = static_cast<int>(getStyle("paddingRight").number(0));
    // Presses anywhere on the wheel reach its scroller; the text takes none.
    hitArea_ = addChild(core::StyledElements::hitArea());
    std::unique_ptr<TextField> field = core::TextUtil::createSimpleTextField(this, false, TextField::AutoSize::Left);
    field->setMultiline(true);
    field->setMouseEnabled(false);
    field->setX(paddingLeft_);
    text_ = addChild(std::move(field));
    showText();
    // A selection made before the text existed had a row step of 0 and so moved nothing; its
    // position can be worked out now.
    if (selectedIndex_ > 0)
        setVerticalScrollPosition(selectedIndex_ * rowStep());
}

void Wheel::showText()
{
    if (!text_)
        return;
    if (!leading_ && !labels_.isEmpty()) {
        // The leading that makes the first line exactly a band high, measured on the
        // first entry alone so that the block is laid out once. It keeps its fraction:
        // the fonts' lines are fractional, and a whole leading would let every row
        // drift from the band.
        const QString sample = QString::fromStdString(dataProvider_[0]);
        text_->setText(sample.isEmpty() ? labels_ : sample);
    }
    if (!leading_ && !labels_.isEmpty() && text_->numLines() > 0) {
        const platform::ui::LineMetrics first = text_->lineMetrics(0);
        // A band of 40 with an ascent of 19.5 and a descent of 5.25 gives a leading of 15.25. It
        // is measured once and kept for later entries too.
        leading_ = selectionHeight_ - (first.ascent + first.descent);
        platform::ui::TextFormat format = text_->defaultTextFormat();
        format.leading = *leading_;
        text_->setDefaultTextFormat(format);
        // The ink of the first entry, from its baseline: the block is placed so that
        // this centre meets the band's.
        const QRectF ink = QFontMetricsF(format.qfont()).tightBoundingRect(text_->lineText(0));
        // The ink rectangle is measured from the baseline with y growing downwards, so its centre
        // is negative for letters standing on the line: an ascent of 19.5 and a centre of -7 put
        // it 12.5 below the gutter.
        inkCentre_ = TextField::GUTTER + first.ascent + ink.center().y();
    }
    text_->setText(labels_);
    placeText();
    announceContentHeight();
}

void Wheel::placeText()
{
    if (!text_)
        return;
    const double bandCentre = band_.top() + selectionHeight_ / 2;
    // With a band from 80 to 120, row 0 has its ink centred on 100 at position 0; position 80
    // lifts the block by two rows of 40.
    text_->setY(bandCentre - inkCentre_ - verticalPosition_);
}

void Wheel::announceContentHeight()
{
    const double height = contentHeight();
    const double old = announcedContentHeight_;
    if (height == old)
        return;
    // Remembered even when nobody listens, so a listener added later hears only of later changes.
    announcedContentHeight_ = height;
    if (hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
        platform::events::PropertyChangeEvent changed("contentHeight", old, height);
        dispatchEvent(changed);
    }
}

void Wheel::updateDisplayList(double width, double height)
{
    setMaskRect(QRectF(0, 0, width, height));
    if (hitArea_) {
        platform::ui::Graphics& area = hitArea_->graphics();
        area.clear();
        // A fill with no opacity can't be seen but still gives the hit area its shape.
        area.beginFill(0x000000, 0);
        area.drawRect(0, 0, width, height);
        area.endFill();
    }
    // Set before the text is placed and the scroller told, as both use it. In a height of 200 a
    // band of 40 starts at 80.
    band_ = QRectF(0, (height - selectionHeight_) / 2, width, selectionHeight_);
    placeText();
    if (scroller_)
        scroller_->setContent(band_);
    announceContentHeight();
}

void Wheel::settled()
{
    const double step = rowStep();
    // No text or no entries: there is no row to settle on, and the divisions below need a step
    // above 0.
    if (step <= 0)
        return;
    const double position = verticalPosition_;
    // Takes off the part beyond the last whole row: at position 130 with a step of 40 the
    // remainder is 10, which leaves 120 and index 3.
    const double rest = std::round(std::fmod(position, step));
    const double index = std::trunc((position - rest) / step);
    // A notice before the rest can find the position past an end: the one at rest
    // follows.
    if (index < 0 || index >= static_cast<double>(dataProvider_.size()))
        return;
    animating = false;
    const int settledIndex = static_cast<int>(index);
    if (settledIndex == selectedIndex_)
        return;
    // The text already stands at this row, so only the selection is updated, and before the event,
    // because listeners read the new index from the wheel.
    selectedIndex_ = settledIndex;
    selectedItem_ = dataProvider_[static_cast<std::size_t>(settledIndex)];
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

} // namespace tivora::widgets
