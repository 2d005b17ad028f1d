#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "ui/model/ImageClassRef.h"

namespace tivora::ui {

// One row of the main menu or of a project, context or tag sub-menu: what it opens, its
// text and icon, and its two counters. A counter or label that really changes is
// announced on the row, one "countChanged" for both counters.
class MenuItem : public platform::events::EventDispatcher
{
public:
    static constexpr const char* NEXT = "next";
    static constexpr const char* TODAY = "today";
    static constexpr const char* INBOX = "inbox";
    static constexpr const char* FUTURE = "future";
    static constexpr const char* WAITING = "waiting";
    static constexpr const char* PROJECT = "project";
    static constexpr const char* PROJECTS = "projects";
    // The one `type` in use, the Notifications row's.
    static constexpr const char* NOTIFICATIONS = "notifications";
    static constexpr const char* COUNT_CHANGED = "countChanged";
    static constexpr const char* LABEL_CHANGED = "labelChanged";

    MenuItem() = default;
    MenuItem(std::string id, std::string label, std::optional<ImageClassRef> icon = std::nullopt,
             std::optional<std::string> type = std::nullopt);

    // The section a main row opens, or the grouping's id of a sub-menu row.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }
    const std::string& label() const { return label_; }
    void setLabel(std::string label);
    const std::optional<std::string>& type() const { return type_; }
    void setType(std::optional<std::string> type) { type_ = std::move(type); }
    // A main row's icon; sub-menu rows have none.
    const std::optional<ImageClassRef>& icon() const { return icon_; }
    void setIcon(std::optional<ImageClassRef> icon) { icon_ = std::move(icon); }

    // The open items that are not in the alert counter (for Notifications: unread
    // entries that are no errors).
    std::uint32_t count() const { return count_; }
    void setCount(std::uint32_t count) { updateConters(count, countAlert_); }
    // Overdue items (for Notifications: unread errors).
    std::uint32_t countAlert() const { return countAlert_; }
    void setCountAlert(std::uint32_t alert) { updateConters(count_, alert); }
    // Sets both counters; announces "countChanged" once when either differs.
    void updateConters(std::uint32_t count, std::uint32_t alert);

private:
    std::string id_;
    std::string label_;
    std::optional<std::string> type_;
    std::optional<ImageClassRef> icon_;
    std::uint32_t count_ = 0;
    std::uint32_t countAlert_ = 0;
};

} // namespace tivora::ui
