#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "model/interfaces/INavigationItem.h"

namespace tivora::ui {

class FutureDate;

// A navigation target or list request: a screen id plus an optional item (a project,
// context or tag id, a search text, or a Future day as std::shared_ptr<FutureDate>).
// Sections are shared by reference and changed in place by whoever holds the current one.
class Section : public model::INavigationItem
{
public:
    explicit Section(std::optional<std::string> id = std::nullopt, std::any itemId = {});

    const std::optional<std::string>& id() const override { return id_; }
    void setId(std::optional<std::string> id) override { id_ = std::move(id); }
    // A text item given as a string literal is kept as std::string.
    const std::any& itemId() const { return itemId_; }
    void setItemId(std::any itemId);
    bool supportsChildren() const { return supportsChildren_; }
    void setSupportsChildren(bool v) { supportsChildren_ = v; }

    bool hasItem() const { return itemId_.has_value(); }
    // The item's text form: a text item itself, a Future day its id; none without an
    // item, "[item]" for an item of any other kind.
    std::optional<std::string> itemText() const;
    // The item when it is a Future day, else none.
    std::shared_ptr<FutureDate> futureDate() const;

    // The id, a blank and the item's text form; a missing id or item reads "null".
    std::string toString() const;

private:
    std::any itemId_;
    bool supportsChildren_ = false;
    std::optional<std::string> id_;
};

} // namespace tivora::ui
