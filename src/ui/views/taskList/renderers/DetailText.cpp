/*
 * Reuses one text field and skips repeated layout work. The row owns the field while it is shown
 * and off_ owns it while hidden; the text, its width and the last cut outlive hiding, so the field
 * returns just as it left.
 */
#include "ui/views/taskList/renderers/DetailText.h"

#include "core/TextUtil.h"

namespace tivora::ui::views {

void DetailText::show(platform::ui::DisplayObject& row, const QString& text, const Maker& make)
{
    if (!shown_)
        shown_ = row.addChild(off_ ? std::move(off_) : make());
    if (text == whole_)
        return;
    shown_->setText(text);
    whole_ = text;
    // Measured before any cut, so naturalWidth() still gives the full width after cutTo().
    wholeWidth_ = shown_->width();
    cutRoom_.reset();
}

void DetailText::cutTo(int room)
{
    if (!shown_ || cutRoom_ == room)
        return;
    // Always from the whole text: cutting a cut text would cut it shorter each time.
    if (cutRoom_)
        shown_->setText(whole_);
    core::TextUtil::adjustTextSize(*shown_, room);
    cutRoom_ = room;
}

void DetailText::uncut()
{
    if (!shown_ || !cutRoom_)
        return;
    shown_->setText(whole_);
    cutRoom_.reset();
}

void DetailText::hide(platform::ui::DisplayObject& row)
{
    if (!shown_)
        return;
    // The row hands back its ownership here; shown_ only watches the field.
    off_.reset(static_cast<platform::ui::TextField*>(row.removeChild(shown_.data()).release()));
    shown_ = nullptr;
}

double DetailText::width() const
{
    return shown_ ? shown_->width() : 0;
}

double DetailText::naturalWidth() const
{
    return shown_ ? wholeWidth_ : 0;
}

} // namespace tivora::ui::views
