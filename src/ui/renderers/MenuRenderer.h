#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <memory>

#include "core/StyleClient.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/StoredRendererProperties.h"

namespace tivora::ui {
class MenuItem;
} // namespace tivora::ui

namespace tivora::ui::renderers {

// One row of a menu list, drawing a MenuItem by itself: its icon, its label, its
// counter at the right end and a separator along the bottom, over a hit area that
// takes a tap anywhere on the row. It follows the shown item's count and label
// changes, and only that item's. A selected row lies on the selected background,
// the first row's own when it shows an icon. The label is cut with "..." before the
// counter.
//
// Styles (the type selector of the row's class, read once): "minHeight" (55 when
// absent or 0), "paddingLeft", "paddingRight", "horizontalGap", "separator",
// "useDropShadow", "backgroundSelected", "backgroundSelectedFirst", "slices",
// "firstSlices" and the label's text styles.
class MenuRenderer : public core::StyleClient, public StoredRendererProperties
{
    TIVORA_STYLE_TYPE(MenuRenderer, core::StyleClient)

public:
    static constexpr int DEFAULT_HEIGHT = 55;

    MenuRenderer();
    ~MenuRenderer() override;

    const std::any& data() const override { return data_; }
    // A new item is shown at once; anything but a MenuItem shows nothing.
    void setData(const std::any& data) override;
    // Redraws the selected background and the counter's look, and lays the row out.
    // The label, caret and drag marks are only stored: the text is the item's own.
    void setSelected(bool selected) override;

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    // The row's parts while they show; none otherwise.
    platform::ui::DisplayObject* icon() const { return icon_; }
    platform::ui::TextField* textDisplay() const { return textDisplay_; }
    platform::ui::DisplayObject* background() const { return background_; }
    platform::ui::DisplayObject* separator() const { return separator_; }
    Counter* counter() const { return counter_; }
    platform::ui::Shape* hitArea() const { return hitArea_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    // The selected background of the plain row; the touch row makes its press cover.
    virtual void updateBackground();
    // Whether the row shows its selection at all.
    virtual bool showsSelection() const { return true; }
    // Drawing a new item; the touch row also drops its pressed look.
    virtual void itemShown() {}
    void layOut();

    QPointer<platform::ui::DisplayObject> background_;

private:
    void draw();
    void drawCounter();
    void follow(const std::shared_ptr<MenuItem>& item);
    void labelChanged();
    std::shared_ptr<MenuItem> item() const;
    double styleNumber(const char* name) const;

    QPointer<platform::ui::DisplayObject> icon_;
    QPointer<platform::ui::TextField> textDisplay_;
    QPointer<platform::ui::Shape> hitArea_;
    QPointer<Counter> counter_;
    std::unique_ptr<Counter> counterOff_;
    bool countChanged_ = false;
    QPointer<platform::ui::DisplayObject> separator_;
    bool separatorMade_ = false;
    std::any data_;
    double rowWidth_ = 0;
    double rowHeight_ = 0;
    platform::events::Subscription countChanges_;
    platform::events::Subscription labelChanges_;
};

} // namespace tivora::ui::renderers
