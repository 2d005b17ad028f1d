#pragma once

#include <QPointer>
#include <QRgb>
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/BaseComponent.h"
#include "platform/ui/TextField.h"
#include "ui/renderers/StoredRendererProperties.h"

namespace tivora::model {
class Notification;
} // namespace tivora::model

namespace tivora::ui::renderers {

// One row of the activity list, as wide as the list: the icon of the entry's kind,
// its title (over a white shadow one pixel lower) with its date at the right end of
// the title's line, and its description below. Unread titles take "color", unread
// error titles "errorColor"; read entries take "readColor" for title and description
// and show their icon at alpha 0.4. Title and description are cut with "...", the
// title before the date.
//
// Its data is a std::shared_ptr<model::Notification>; the rows cannot be selected. Styles: "minHeight",
// "separator", "color", "errorColor", "readColor", "h4" (the style name of the
// description's and the date's text), "paddingLeft", "paddingRight", "paddingTop",
// "gap" and the title's text styles.
class NotificationRenderer : public core::BaseComponent, public StoredRendererProperties
{
    TIVORA_STYLE_TYPE(NotificationRenderer, core::BaseComponent)

public:
    static constexpr double READ_ICON_ALPHA = 0.4;

    NotificationRenderer();
    ~NotificationRenderer() override;

    const std::any& data() const override { return data_; }
    // Fills the row at once when its parts exist.
    void setData(const std::any& data) override;

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    platform::ui::TextField* titleField() const { return title_; }
    platform::ui::TextField* titleShadow() const { return shadow_; }
    platform::ui::TextField* descriptionField() const { return description_; }
    platform::ui::TextField* dateField() const { return date_; }
    platform::ui::DisplayObject* separator() const { return separator_; }
    platform::ui::DisplayObject* icon() const { return icon_; }

    // The icon's style name for an entry type; empty for a type without one.
    static std::string iconStyleOf(const std::string& type);

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void fill();
    void showIcon(const std::string& styleName, bool read);
    QRgb styleColor(const char* name) const;

    QPointer<platform::ui::TextField> title_;
    QPointer<platform::ui::TextField> shadow_;
    QPointer<platform::ui::TextField> description_;
    QPointer<platform::ui::TextField> date_;
    QPointer<platform::ui::DisplayObject> separator_;
    QPointer<platform::ui::DisplayObject> icon_;
    std::string iconStyle_;
    std::any data_;
    QString fullTitle_;
    QString fullDescription_;
};

} // namespace tivora::ui::renderers
