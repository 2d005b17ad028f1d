/*
 * Adds a source text to the base row and shares the width between it and the title. setValues
 * passes the source's name to setupSource, which shows or parks the field and repeats the layout
 * at the last size. updateDisplayList cuts the source first and then fits the title into what
 * remains.
 */
#include "ui/views/taskList/renderers/TaskInboxRenderer.h"

#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "model/vos/Task.h"

namespace tivora::ui::views {

TaskInboxRenderer::~TaskInboxRenderer() = default;

void TaskInboxRenderer::setValues()
{
    TaskSimpleRenderer::setValues();
    if (!task() || !creationComplete())
        return;
    setupSource(QString::fromStdString(task()->sourceName().value_or(std::string())));
}

void TaskInboxRenderer::setupSource(const QString& name)
{
    if (name.isEmpty()) {
        if (sourceField_) {
            // The removed field is kept for the next named source. removeChild returns the base
            // type, hence the cast back to the text field.
            sourceFieldOff_.reset(static_cast<platform::ui::TextField*>(removeChild(sourceField_.data()).release()));
            sourceField_ = nullptr;
        }
        return;
    }
    if (!sourceField_)
        sourceField_ = addChild(sourceFieldOff_ ? std::move(sourceFieldOff_) : detailTextField());
    // The name is the sender's text, shown as it stands rather than read as markup.
    sourceHtml_ = "<b>via:</b> " + name.toHtmlEscaped();
    sourceField_->setHtmlText(sourceHtml_);
    if (hasSize())
        updateDisplayList(lastWidth(), lastHeight());
}

platform::ui::TextFormat TaskInboxRenderer::boldPrefix()
{
    platform::ui::TextFormat format;
    format.bold = true;
    return format;
}

// A cut writes plain text: it leaves room for the bold prefix, which gets its weight
// back afterwards.
void TaskInboxRenderer::cutSource(double width)
{
    platform::ui::TextField& field = *sourceField_;
    // Measures the same text in both forms. With 200 px as markup and 194 px plain, the prefix
    // costs 6 px, so a `width` of 150 leaves 144 for the plain text.
    const double bold = field.width();
    field.setText(field.text());
    const double boldExtra = std::max(0.0, bold - field.width());
    if (core::TextUtil::adjustTextSize(field, static_cast<int>(width - boldExtra)))
        field.setTextFormat(boldPrefix(), 0, std::min(static_cast<int>(field.text().size()), VIA_LENGTH));
    else
        field.setHtmlText(sourceHtml_);
}

void TaskInboxRenderer::updateDisplayList(double width, double height)
{
    // Kept before the early return, so setupSource can lay out again with the newest size.
    rememberSize(width, height);
    if (tweening() || width == 0)
        return;
    availableLayoutWidth_ = width - paddingLeft - paddingRight;
    double needed = paddingLeft + paddingRight + textField_->width();
    layoutBasicElements(width, height);
    if (checkBox_)
        needed += checkBox_->getLayoutBoundsWidth();
    if (sourceField_) {
        // With a width of 320, 230 needed and a gap of 10, only 80 px remain, so the source gets
        // 120 and the title is shortened below.
        if (availableLayoutWidth_ < needed + sourceField_->width() + gap)
            cutSource(std::max<double>(SOURCE_MAX_WIDTH, width - needed - gap));
        sourceField_->setX(width - paddingLeft - sourceField_->width());
        sourceField_->setY(std::floor((height - sourceField_->height()) / 2));
        availableLayoutWidth_ -= sourceField_->width();
    }
    fitTitle(availableLayoutWidth_);
}

} // namespace tivora::ui::views
