#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::ui {
class MenuItem;
} // namespace tivora::ui

namespace tivora::ui::renderers {

// The count badges of a menu row or a day cell: the open tasks on a normal badge, the
// overdue ones (or unread errors) on an alert badge, and both numbers on two half
// badges side by side when neither is zero. It reads its looks from the sheet's class
// selectors of its two style names at every draw, so a new name shows at the next one.
//
// Styles of the normal name: "padding" (left and right of a number), "paddingTop"
// (the numbers' y), "useDropShadow", the numbers' text styles; of both names:
// "background", "selectedBackground", "slices", "halfBackground",
// "halfSelectedBackground", "halfSlices" (slice widths [left, middle, right]).
class Counter : public platform::ui::DisplayObject
{
public:
    // How far a number sits left of where its padding or the centre puts it.
    static constexpr int INSET = 3;
    // A single normal badge wider than its picture keeps its number this far left of
    // the padding.
    static constexpr int SINGLE_INSET = 1;

    Counter();
    ~Counter() override;

    const QString& styleName() const { return styleName_; }
    void setStyleName(QString name) { styleName_ = std::move(name); }
    const QString& alertStyleName() const { return alertStyleName_; }
    void setAlertStyleName(QString name) { alertStyleName_ = std::move(name); }

    // The row's two counters, in the selected row's looks when `selected`.
    void draw(const MenuItem& item, bool selected);
    void draw(std::uint32_t count, std::uint32_t countAlert, bool selected);
    // One number on a full normal badge; the alert parts stay as they are.
    void drawSimple(std::uint32_t count, bool selected);

    // What shows: none when taken off or not made yet.
    platform::ui::Bitmap* normalBadge() const { return normalBadge_; }
    platform::ui::Bitmap* alertBadge() const { return alertBadge_; }
    platform::ui::TextField* normalNumber() const;
    platform::ui::TextField* alertNumber() const;

private:
    enum class Badge { Full, Half };
    // Whose style a badge takes: `styleName` or `alertStyleName`.
    enum class Role { Normal, Alert };

    // The picture a badge of one style and kind was last made from, and its stretched
    // copies by width: a menu redraws its counters often with the same few numbers, and
    // making and cutting the pictures anew costs more than the rest of a draw.
    struct BadgePictures
    {
        std::optional<platform::ui::ClassReference> source;
        std::vector<int> slices;
        std::shared_ptr<platform::ui::BitmapData> picture;
        std::map<int, std::shared_ptr<platform::ui::BitmapData>> stretched;
    };

    platform::ui::TextField& number(QPointer<platform::ui::TextField>& field);
    // The role's badge in its style's picture stretched to 2 * padding + the number's
    // width, at `x` and child `index`, with the number placed on it; `inset` is the
    // number's distance left of the padding when the badge is wider than its picture.
    // A badge already shown takes the new picture: taking a picture off the scene costs
    // more than the rest of a draw.
    void placeBadge(Role role, Badge kind, bool selected, platform::ui::TextField& text, double x, int padding,
                    int inset, int index);
    // The picture of `reference` cut by `slices` to `width` (or its own width when
    // wider), from `kept` when it was made from the same class and cut.
    static std::shared_ptr<platform::ui::BitmapData> stretchedPicture(BadgePictures& kept,
                                                                      const platform::ui::ClassReference& reference,
                                                                      const std::vector<int>& slices, int width);
    void takeOffBadge(QPointer<platform::ui::Bitmap>& badge);

    QString styleName_ = "counterNormal";
    QString alertStyleName_ = "counterAlert";
    QPointer<platform::ui::TextField> normalNumber_;
    QPointer<platform::ui::TextField> alertNumber_;
    QPointer<platform::ui::Bitmap> normalBadge_;
    QPointer<platform::ui::Bitmap> alertBadge_;
    // By style (normal, alert) and kind (full, half).
    std::array<std::array<BadgePictures, 2>, 2> pictures_;
};

} // namespace tivora::ui::renderers
