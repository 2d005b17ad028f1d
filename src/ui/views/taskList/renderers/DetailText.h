#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/ui/TextField.h"

namespace tivora::ui::views {

// One detail text of a task row: made on first need, then only added to the row and
// taken off it again.
class DetailText
{
public:
    using Maker = std::function<std::unique_ptr<platform::ui::TextField>()>;

    // Shows `text` on `row`, making the field with `make` the first time.
    void show(platform::ui::DisplayObject& row, const QString& text, const Maker& make);
    void hide(platform::ui::DisplayObject& row);

    // While shown; none otherwise.
    platform::ui::TextField* field() const { return shown_; }
    // The shown field's width; 0 while hidden.
    double width() const;

private:
    QPointer<platform::ui::TextField> shown_;
    std::unique_ptr<platform::ui::TextField> off_;
};

} // namespace tivora::ui::views
