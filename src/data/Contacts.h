#pragma once

#include <optional>
#include <string>

#include "data/GroupingStore.h"
#include "model/vos/Contact.h"

namespace tivora::data {

// The people tasks are assigned to or shared with (table contact). Its key replaces
// nothing, so a plain insert of a stored id fails; pulled contacts are written with
// insert-or-replace.
class Contacts : public GroupingStore<model::Contact>
{
public:
    explicit Contacts(SQLService& service);

    // getAll: every column of every contact, by name (letter case ignored).
    Token getById(const std::optional<std::string>& id);
};

} // namespace tivora::data
