#pragma once

#include <QPointer>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/StyleClient.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/IViewport.h"

namespace tivora::widgets {

class SparkScroller;

// A turning wheel of text entries, one a row, and the viewport of its own touch
// scroller. All entries are lines of one multi-line text block, made once; turning the
// wheel only moves that block under the wheel's mask. A band `selectionHeight` tall
// across the wheel's middle marks the chosen entry: entry k stands in it at vertical
// position k x row step. The line pitch is made exactly `selectionHeight` (the style's
// own leading taken off), so the band holds an entry on every row, the last one
// included; the block stands so that the entries' ink is centred in the band.
//
// The wheel reads its selection only when its scroller comes to rest ("scroll"): the
// entry in the band becomes the selection, announced as "change" when it differs. A
// notice that finds the position outside the entries (one before the rest, past an
// end) is ignored.
//
// Styles: "selectionHeight", "paddingLeft", "paddingRight" and the text styles.
class Wheel : public core::StyleClient, public platform::ui::IViewport
{
    TIVORA_STYLE_TYPE(Wheel, core::StyleClient)

public:
    static constexpr const char* CHANGE = "change";

    Wheel();
    ~Wheel() override;

    const std::vector<std::string>& dataProvider() const { return dataProvider_; }
    // Rebuilds the text when it differs; the selection is kept inside the entries (-1
    // for none); the position stays.
    void setDataProvider(std::vector<std::string> entries);
    int selectedIndex() const { return selectedIndex_; }
    // Moves no text.
    void setSelectedIndex(int index);
    const std::optional<std::string>& selectedItem() const { return selectedItem_; }
    // The index becomes that of the last equal entry; unchanged when there is none.
    void setSelectedItem(const std::string& item);
    // Selects and turns to `index`: a timed glide of the scroller when `animate` and
    // the wheel is made, else at once. Announces nothing.
    void setSelectedIndex(int index, bool animate);

    SparkScroller* scroller() const { return scroller_; }
    // Listens to the new scroller's rests, and no longer to the old one's.
    void setScroller(SparkScroller* scroller);

    // True from an animated turn until the next rest.
    bool animating = false;

    // The pitch of the rows, whole pixels; 0 before the text is made.
    double rowStep() const;
    // The band in the wheel's coordinates.
    const QRectF& selectionBand() const { return band_; }
    platform::ui::TextField* textBlock() const { return text_; }

    // The viewport.
    double contentWidth() const override;
    // As much as lets the position reach the last entry: (entries - 1) x row step
    // beyond the wheel's own height.
    double contentHeight() const override;
    double viewportWidth() const override;
    double viewportHeight() const override;
    double horizontalScrollPosition() const override { return horizontalPosition_; }
    void setHorizontalScrollPosition(double position) override { horizontalPosition_ = position; }
    double verticalScrollPosition() const override { return verticalPosition_; }
    void setVerticalScrollPosition(double position) override;
    double horizontalStep(platform::ui::ScrollUnit) const override { return 0; }
    double verticalStep(platform::ui::ScrollUnit unit) const override;
    bool clipsContent() const override { return clips_; }
    void setClipsContent(bool clip) override { clips_ = clip; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void showText();
    void placeText();
    void settled();
    void announceContentHeight();
    double ownHeight() const;

    std::vector<std::string> dataProvider_;
    QString labels_;
    int selectedIndex_ = 0;
    std::optional<std::string> selectedItem_;
    std::optional<double> leading_;
    // Where the first line's ink centre lies below the block's top.
    double inkCentre_ = 0;
    double selectionHeight_ = 0;
    int paddingLeft_ = 0;
    int paddingRight_ = 0;
    QRectF band_;
    double horizontalPosition_ = 0;
    double verticalPosition_ = 0;
    double announcedContentHeight_ = 0;
    bool clips_ = false;
    QPointer<platform::ui::TextField> text_;
    QPointer<platform::ui::Shape> hitArea_;
    QPointer<SparkScroller> scroller_;
    platform::events::Subscription rests_;
};

} // namespace tivora::widgets
