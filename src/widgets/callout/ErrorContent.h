#pragma once

#include <QPointer>

#include "components/Text.h"
#include "platform/ui/core/UIComponent.h"
#include "widgets/callout/IErrorContent.h"

namespace tivora::widgets {

// The standard content of an error callout: an optional title, the error text wrapped
// to the content's width, and an optional link line 10 pixels below it. Its width is
// the one it was given; its height is what the three need.
//
// Styles: the text styles of the error text; "titleStyle" and "linkStyle", the style
// names of the title and of the link line.
class ErrorContent : public platform::ui::UIComponent, public IErrorContent
{
    TIVORA_STYLE_TYPE(ErrorContent, platform::ui::UIComponent)

public:
    static constexpr double TITLE_GAP = 4;
    static constexpr double LINK_GAP = 10;
    // Below the link line's text.
    static constexpr double LINK_MARGIN = 4;

    ErrorContent();
    ~ErrorContent() override;

    const QString& text() const override { return text_; }
    void setText(const QString& text) override;
    const QString& title() const override { return title_; }
    void setTitle(const QString& title) override;
    const ErrorData& data() const override { return data_; }
    void setData(const ErrorData& data) override;

    components::Text* titleField() const { return titleField_; }
    components::Text* textArea() const { return textArea_; }
    // The link line while it is shown.
    components::Text* linkField() const { return linkShown_ ? linkField_.data() : nullptr; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void makeTitle();
    void updateLink();
    double titleRoom(double width) const;
    double linkRoom(double width) const;
    double textAreaHeight(double width) const;

    QString text_;
    QString title_;
    ErrorData data_;
    QPointer<components::Text> titleField_;
    QPointer<components::Text> textArea_;
    QPointer<components::Text> linkField_;
    // The link field is kept once made; it is out of the content without a record.
    std::unique_ptr<components::Text> parkedLink_;
    bool linkShown_ = false;
};

} // namespace tivora::widgets
