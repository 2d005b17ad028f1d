#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/TextField.h"

namespace tivora::ui::views {

// One detail text of a task row: made on first need, then only added to the row and
// taken off it again. It keeps its whole text apart from the cut one it shows, so an
// update that brings the same text, or a layout that cuts it to the same room, lays
// nothing out again: laying texts out is the dear part of a row's update.
class DetailText
{
public:
    using Maker = std::function<std::unique_ptr<platform::ui::TextField>()>;

    // Shows `text` on `row`, making the field with `make` the first time.
    void show(platform::ui::DisplayObject& row, const QString& text, const Maker& make);
    void hide(platform::ui::DisplayObject& row);

    // Shows the whole text cut to `room` with "..."; the whole text where it fits.
    void cutTo(int room);
    // Shows the whole text again.
    void uncut();

    // While shown; none otherwise.
    platform::ui::TextField* field() const { return shown_; }
    // The shown field's width, as cut; 0 while hidden.
    double width() const;
    // The whole text's width; 0 while hidden.
    double naturalWidth() const;

private:
    QPointer<platform::ui::TextField> shown_;
    std::unique_ptr<platform::ui::TextField> off_;
    QString whole_;
    double wholeWidth_ = 0;
    // The room the shown text was last cut to; none while it shows the whole text.
    std::optional<int> cutRoom_;
};

} // namespace tivora::ui::views
