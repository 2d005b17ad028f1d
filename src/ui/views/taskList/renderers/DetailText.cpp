#include "ui/views/taskList/renderers/DetailText.h"

namespace tivora::ui::views {

void DetailText::show(platform::ui::DisplayObject& row, const QString& text, const Maker& make)
{
    if (!shown_)
        shown_ = row.addChild(off_ ? std::move(off_) : make());
    // Laying a text out is the dear part of an update: an unchanged, uncut one stays.
    if (shown_->text() != text)
        shown_->setText(text);
}

void DetailText::hide(platform::ui::DisplayObject& row)
{
    if (!shown_)
        return;
    off_.reset(static_cast<platform::ui::TextField*>(row.removeChild(shown_.data()).release()));
    shown_ = nullptr;
}

double DetailText::width() const
{
    return shown_ ? shown_->width() : 0;
}

} // namespace tivora::ui::views
