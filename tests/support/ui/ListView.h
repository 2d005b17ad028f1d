#pragma once

#include <QSizeF>
#include <string>

#include "platform/ui/core/UIComponent.h"
#include "support/ui/ListScreen.h"

namespace tivora::testing::ui {

// The list screen as a view of the component framework: its bar and twelve rows on a
// white page, drawn to the size its container gives it, at the density of its stage.
class ListView : public platform::ui::UIComponent
{
public:
    ListView(std::string name, ListScreen::Look look);

    const ListScreen::Look& look() const { return look_; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    ListScreen::Look look_;
    QSizeF built_;
};

} // namespace tivora::testing::ui
