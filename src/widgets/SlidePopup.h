#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "core/BaseComponent.h"

namespace tivora::events {
class SlidePopupEvent;
} // namespace tivora::events

namespace tivora::model {
struct Message;
} // namespace tivora::model

namespace tivora::widgets {

// The strip that slides a message down from its top edge and, when closed, up out of
// sight, in 0.4 s each; only what lies inside the strip shows. Its one renderer is made
// at the first opening and takes the strip's styles; later openings only hand it the
// message. It announces "creationComplete" on itself once, when it first reaches the
// stage.
//
// Styles: "positionY" (its y when not 0), "minHeight" (its least height).
class SlidePopup : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(SlidePopup, core::BaseComponent)

public:
    static constexpr const char* CREATION_COMPLETE = "creationComplete";
    static constexpr double SLIDE_SECONDS = 0.4;

    using RendererFactory = std::function<std::unique_ptr<platform::ui::DisplayObject>()>;

    SlidePopup();
    ~SlidePopup() override;

    // Set once, before the first opening.
    RendererFactory itemRenderer;

    bool isOpen() const { return open_; }
    const std::shared_ptr<model::Message>& data() const { return data_; }
    // Slides the message (none: the last one) into view.
    void open(std::shared_ptr<model::Message> message = nullptr);
    // Slides it out of view; before the first opening there is nothing to slide.
    void close();
    platform::ui::DisplayObject* getContent() const { return content_; }
    bool sliding() const { return sliding_; }

    // "minHeight": what a container gives it unless it says otherwise.
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    // What the application's wiring calls for "openSlidePopupEvent" and
    // "closeSlidePopupEvent".
    void openHandler(const events::SlidePopupEvent& event);
    void closeHandler(const events::SlidePopupEvent& event);

protected:
    void readStyles() override;
    // Nothing of the base's: the strip draws nothing but its clip.
    void createChildren() override { readStyles(); }
    void updateDisplayList(double width, double height) override;
    void stageChanged() override;

private:
    void makeContent();
    void slideTo(double y);
    double laidOutHeight() const;

    bool open_ = false;
    bool sliding_ = false;
    bool announced_ = false;
    double positionY_ = 0;
    double minHeight_ = 0;
    double height_ = 0;
    std::shared_ptr<model::Message> data_;
    QPointer<platform::ui::DisplayObject> content_;
};

} // namespace tivora::widgets
