#pragma once

#include <QPointer>
#include <memory>

#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "ui/renderers/BaseRenderer.h"

namespace tivora::ui::renderers {

// A row of a vertical pick list, as wide as its list: its title, and a check mark left
// of it while the row is selected. The mark's room stays reserved when the mark is off,
// so the titles of all rows line up; a title too long for the row is cut with "...".
//
// Styles: "icon" (the check mark), "minHeight" (the row's height), "paddingLeft",
// "paddingRight", "gap" and the title's text styles.
class PickerRenderer : public BaseRenderer
{
    TIVORA_STYLE_TYPE(PickerRenderer, BaseRenderer)

public:
    PickerRenderer();
    ~PickerRenderer() override;

    // Also puts the check mark on screen, or takes it off.
    void setSelected(bool selected) override;

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    platform::ui::TextField* titleField() const { return title_; }
    // The check mark while it is on screen.
    platform::ui::DisplayObject* checkMark() const;

protected:
    void createChildren() override;
    // The title shows the label; the row is laid out again when it has a size.
    void setValues() override;
    void updateDisplayList(double width, double height) override;

    // The steps every row kind shares: the title's room less the paddings and the
    // mark's, the hit area over the row, the mark at the left padding and the title
    // after it, in the middle of the row.
    double layoutPicker(double width, double height);
    // Cuts the title to `room` when the row has a width.
    void fitTitle(double width, double room);
    double styleNumber(const char* name) const;
    double checkMarkWidth() const;
    void showCheckMark(bool shown);
    // Whether this row kind draws a check mark.
    virtual bool hasCheckMark() const { return true; }

    QPointer<platform::ui::Shape> hitArea_;
    QPointer<platform::ui::TextField> title_;

private:
    std::unique_ptr<platform::ui::DisplayObject> checkMarkOff_;
    QPointer<platform::ui::DisplayObject> checkMarkOn_;
};

} // namespace tivora::ui::renderers
