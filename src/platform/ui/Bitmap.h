#pragma once

#include <memory>

#include "platform/ui/BitmapData.h"
#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

// A display object that shows pixels. Like a shape, it is never the target of
// pointer input itself: a press on it goes to its parent.
class Bitmap : public DisplayObject
{
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Scaled pixels are smoothed when asked here and the stage's quality allows it.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing);

    QRectF contentRect() const override;
    void paintContent(QPainter& painter) const override;

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
};

} // namespace tivora::platform::ui
