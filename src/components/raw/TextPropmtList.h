#pragma once

#include <QPointer>
#include <any>
#include <optional>
#include <string>

#include "core/Component.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/IDataRenderer.h"

namespace tivora::components::raw {

// The prompt a list shows while it loads or when it is empty: its data as centred
// text, its lines broken only where the text breaks them, `paddingTop` below the top
// of the list. It looks like its style object (registered for the class, or under
// the style name given).
class TextPropmtList : public core::Component, public platform::ui::IDataRenderer
{
public:
    // Made at once.
    explicit TextPropmtList(std::optional<std::string> styleName = std::nullopt);
    ~TextPropmtList() override;

    const std::any& data() const override { return data_; }
    // Shown as text: a text, a number or a boolean as it reads; anything else empty.
    void setData(const std::any& data) override;

    platform::ui::TextField* textField() const { return textField_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<platform::ui::TextField> textField_;
    std::any data_ = QString();
};

} // namespace tivora::components::raw
