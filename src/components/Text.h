#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "core/StyleClient.h"
#include "platform/ui/TextField.h"

namespace tivora::components {

// Wrapping text, plain or HTML, that may be a link. Its height is its text's at its
// width (the text height + 4); a layout gives it the width and takes that height.
// HTML is for the app's own texts: outside text (notes, service messages) goes
// through `text`, or is escaped first. Pictures an HTML text names are never loaded.
//
// Styles: the text styles; with `richStyle` the paragraph styles too.
class Text : public core::StyleClient
{
    TIVORA_STYLE_TYPE(Text, core::StyleClient)

public:
    // Opens a web address in the system browser; whether it was asked.
    using LinkOpener = std::function<bool(const std::string& address)>;
    // What opens the links of every Text from now on; none: the system browser.
    static void setLinkOpener(LinkOpener opener);

    Text();
    ~Text() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& htmlText() const { return htmlText_; }
    void setHtmlText(const QString& html);
    // While set, a click anywhere on the element opens it, when it is an http or https
    // address; any other address opens nothing.
    const QString& link() const { return link_; }
    void setLink(const QString& link);
    bool richStyle() const { return richStyle_; }
    // Counts only before the children are made.
    void setRichStyle(bool rich) { richStyle_ = rich; }

    platform::ui::TextField* textField() const { return textField_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsWidth(bool postLayoutTransform = true) const override;
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    // The field's text height + 4 at `width`.
    double heightAt(double width) const;
    void clicked();

    QString text_;
    QString htmlText_;
    QString link_;
    bool richStyle_ = false;
    QPointer<platform::ui::TextField> textField_;
    mutable double measuredHeight_ = NONE;
    double passHeight_ = NONE;
    platform::events::Subscription clicks_;
};

} // namespace tivora::components
