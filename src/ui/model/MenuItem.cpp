/*
 * Stores a menu row's texts and counters, and dispatches a change event after the new values are
 * in place, so a listener that reads the row back finds them.
 */
#include "ui/model/MenuItem.h"

#include <utility>

namespace tivora::ui {

MenuItem::MenuItem(std::string id, std::string label, std::optional<ImageClassRef> icon,
                   std::optional<std::string> type)
    : id_(std::move(id)), label_(std::move(label)), type_(std::move(type)), icon_(std::move(icon))
{}

void MenuItem::setLabel(std::string label)
{
    if (label == label_)
        return;
    label_ = std::move(label);
    platform::events::Event changed(LABEL_CHANGED);
    dispatchEvent(changed);
}

void MenuItem::updateConters(std::uint32_t count, std::uint32_t alert)
{
    // Writing (3, 1) over (3, 1) stays silent, while (3, 2) stores both and sends one event.
    if (count == count_ && alert == countAlert_)
        return;
    count_ = count;
    countAlert_ = alert;
    platform::events::Event changed(COUNT_CHANGED);
    dispatchEvent(changed);
}

} // namespace tivora::ui
