#pragma once

#include <QPointer>

#include "platform/ui/components/IRenderer.h"
#include "platform/ui/components/StyleableTextField.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

// A list row that shows its label: the text in the row's text styles, inside the
// paddings and in the middle of the row's height, over a background that shows
// whether the row is selected or pressed (until the finger is lifted, or a scroller
// takes the press for a drag), with a separator line at the bottom. The whole row
// takes presses.
//
// Styles: "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "minHeight",
// "backgroundColor", "selectedColor", "pressedColor", "separatorColor",
// "separatorThickness" (1), "selectedTextColor", the text styles.
class LabelItemRenderer : public UIComponent, public IRenderer
{
    TIVORA_STYLE_TYPE(LabelItemRenderer, UIComponent)

public:
    LabelItemRenderer();
    ~LabelItemRenderer() override;

    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override;
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override;
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override;
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }
    // A finger is on the row.
    bool down() const { return down_; }

    StyleableTextField* labelDisplay() const { return labelDisplay_; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    virtual void drawBackground(double width, double height);
    virtual void layoutContents(double width, double height);
    double padding(const char* side) const { return getStyle(side).number(); }

private:
    void pressed();
    void released();

    std::any data_;
    int itemIndex_ = -1;
    QString label_;
    bool selected_ = false;
    bool showsCaret_ = false;
    bool dragging_ = false;
    bool down_ = false;
    QPointer<StyleableTextField> labelDisplay_;
    events::Subscription releases_;
    events::Subscription releasesOnStage_;
    events::Subscription releasesOutside_;
};

} // namespace tivora::platform::ui
