#pragma once

#include <QPointer>
#include <optional>
#include <string>

#include "components/raw/EditMenuItem.h"

namespace tivora::components::raw {

// A row of the settings menu: an edit row whose name is centred vertically, with the
// drill-down picture (style "drillDown") at its right end, inside the right padding.
class DrillDownMenuItem : public EditMenuItem
{
public:
    // Made at once.
    explicit DrillDownMenuItem(std::optional<std::string> styleName = std::nullopt);
    ~DrillDownMenuItem() override;

    // None when the style object names no picture.
    platform::ui::DisplayObject* drillDown() const { return drillDown_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<platform::ui::DisplayObject> drillDown_;
};

} // namespace tivora::components::raw
