/*
 * Brings an item into one stored form on its way in, through the constructor as well as setItemId,
 * so the readers below can test for std::string or a day pointer and treat an empty std::any as no
 * item.
 */
#include "ui/model/Section.h"

#include "ui/model/FutureDate.h"

namespace tivora::ui {

namespace {

std::any normalized(std::any item)
{
    // std::any_cast matches the exact type, so a literal kept as const char* would miss the
    // std::string test in itemText and read "[item]". A null pointer becomes no item, because a
    // std::string cannot be built from it.
    if (const auto* literal = std::any_cast<const char*>(&item))
        return *literal ? std::any(std::string(*literal)) : std::any();
    // A Future day that is not there is no item.
    if (const auto* day = std::any_cast<std::shared_ptr<FutureDate>>(&item); day && !*day)
        return {};
    return item;
}

} // namespace

Section::Section(std::optional<std::string> id, std::any itemId)
    : itemId_(normalized(std::move(itemId))), id_(std::move(id))
{}

void Section::setItemId(std::any itemId)
{
    itemId_ = normalized(std::move(itemId));
}

std::optional<std::string> Section::itemText() const
{
    if (!itemId_.has_value())
        return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&itemId_))
        return *text;
    if (auto day = futureDate())
        return day->toString();
    return "[item]";
}

std::shared_ptr<FutureDate> Section::futureDate() const
{
    if (const auto* day = std::any_cast<std::shared_ptr<FutureDate>>(&itemId_))
        return *day;
    return nullptr;
}

std::string Section::toString() const
{
    return id_.value_or("null") + " " + itemText().value_or("null");
}

} // namespace tivora::ui
