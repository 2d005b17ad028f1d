/*
 * Lays out a menu entry as two lines of text, using the inherited text and value fields for the
 * name and the description. The base class does its layout first, then the two fields are placed
 * again as one block.
 */
#include "ui/views/preferences/PreferencesMenuEntry.h"

#include <cmath>

#include "core/TextUtil.h"
#include "platform/ui/styles/StyleSource.h"

namespace tivora::ui::views {

PreferencesMenuEntry::PreferencesMenuEntry(const QString& name, const QString& description)
{
    setText(name);
    setValue(description);
    setPercentWidth(100);
}

void PreferencesMenuEntry::updateDisplayList(double width, double height)
{
    DrillDownMenuItem::updateDisplayList(width, height);
    platform::ui::TextField* name = textField();
    platform::ui::TextField* about = valueField();
    if (!name || !about)
        return;
    if (!aboutStyled_) {
        // Set even when the sheet lacks the style, so the lookup happens once. It comes before the
        // text is measured, since the format affects its height.
        aboutStyled_ = true;
        if (const platform::ui::StyleSource* styles = core::TextUtil::getStyleClient(ABOUT_STYLE))
            about->setDefaultTextFormat(core::TextUtil::readTextFormat(*styles));
    }
    const double arrow = drillDown() ? drillDown()->width() + gap : 0;
    const int room = static_cast<int>(width - paddingLeft - paddingRight - arrow);
    // The full texts are put back on each pass because the fitting below may have cut them;
    // otherwise a widened entry would stay cut.
    name->setText(text());
    about->setText(value());
    // Centres both lines as one block: with height 60 and text heights 20 and 16, top is 12 and
    // the description starts at 32.
    const double top = std::round((height - name->textHeight() - about->textHeight()) / 2);
    name->setPos(paddingLeft, top);
    about->setPos(paddingLeft, top + name->textHeight());
    if (width > 0) {
        core::TextUtil::adjustTextSize(*name, room);
        core::TextUtil::adjustTextSize(*about, room);
    }
}

} // namespace tivora::ui::views
