#pragma once

#include <QPointer>
#include <QString>
#include <any>
#include <memory>

#include "core/BaseComponent.h"
#include "core/SkinCache.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/IRenderer.h"

namespace tivora::ui {
class FutureDate;
} // namespace tivora::ui

namespace tivora::ui::renderers {
class Counter;
} // namespace tivora::ui::renderers

namespace tivora::ui::views {

// A day cell of the Future screen's day strip: the day's label and, under it, a badge
// with the number of the day's tasks ("counterAlert" for "PAST", "counterNormal" for
// every other day), in its selected look while the cell is the chosen day. It follows
// the day's count for as long as it shows the day; a count of 0 shows no badge.
//
// Its data is a std::shared_ptr<FutureDate>. Styles: the paddings, "gap", "minWidth",
// "minHeight", "drawHitArea", "dropShadow"; "horizontalAlign" (unset or "center");
// "background", the picture class of the state "up" or "selected"; the label's text
// styles. Events: "labelChanged" for a different label.
class FutureRenderer : public core::BaseComponent, public platform::ui::IRenderer
{
    TIVORA_STYLE_TYPE(FutureRenderer, core::BaseComponent)

public:
    static constexpr const char* LABEL_CHANGED = "labelChanged";

    FutureRenderer();
    ~FutureRenderer() override;

    const std::any& data() const override { return data_; }
    // The same day again changes nothing.
    void setData(const std::any& data) override;
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override { showsCaret_ = showsCaret; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }

    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;

    platform::ui::TextField* labelDisplay() const { return labelDisplay_; }
    // The badge while it shows; none otherwise.
    renderers::Counter* counter() const;
    platform::ui::DisplayObject* backgroundShown() const { return background; }

protected:
    void updateDisplayList(double width, double height) override;
    void createChildren() override;
    void readStyles() override;
    void createBackground() override;

private:
    void validateButtonState();
    void updateSkin();
    void setValues();
    void drawCounter(const FutureDate* day);
    void createTextField();
    void dataChangeHandler();
    const FutureDate* day() const;

    std::any data_;
    std::shared_ptr<FutureDate> day_;
    platform::events::Subscription dayChange_;
    QString label_;
    bool selected_ = false;
    bool dragging_ = false;
    bool showsCaret_ = false;
    int itemIndex_ = -1;
    QPointer<platform::ui::TextField> labelDisplay_;
    // Kept while off the display, so a count back above 0 makes nothing anew.
    QPointer<renderers::Counter> counter_;
    std::unique_ptr<renderers::Counter> counterOff_;
    core::SkinCache skins_;
};

} // namespace tivora::ui::views
