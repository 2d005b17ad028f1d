#pragma once

#include <QPointer>
#include <memory>

#include "platform/ui/components/IViewport.h"
#include "platform/ui/components/SkinnableComponent.h"

namespace tivora::platform::ui {

// Shows one viewport, clipped, inside `minViewportInset` on every side, and moves
// its scroll positions. The viewport lives in the skin, as its first child. Positions
// set here are held between 0 and the content size less the viewport's size; the
// viewport itself takes any position (a touch scroll pulls past the ends).
//
// Events: "viewportChanged" (not bubbling) when the viewport is replaced.
class Scroller : public SkinnableComponent
{
    TIVORA_STYLE_TYPE(Scroller, SkinnableComponent)

public:
    static constexpr const char* VIEWPORT_CHANGED = "viewportChanged";

    Scroller();
    ~Scroller() override;

    IViewport* viewport() const;
    LightElement* viewportElement() const { return viewport_.data(); }
    // Takes an element that is a viewport (anything else is handed back at once);
    // hands back the one it replaces.
    std::unique_ptr<LightElement> setViewport(std::unique_ptr<LightElement> viewport);

    double minViewportInset() const { return minViewportInset_; }
    void setMinViewportInset(double inset);

    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    void skinAttached() override;
    void skinDetaching() override;

private:
    // Puts the viewport into the skin, or keeps it until there is one.
    void install(std::unique_ptr<LightElement> viewport);
    std::unique_ptr<LightElement> uninstall();

    QPointer<LightElement> viewport_;
    std::unique_ptr<LightElement> waiting_;
    double minViewportInset_ = 0;
};

} // namespace tivora::platform::ui
