#pragma once

#include <optional>
#include <string>

#include "data/GroupingStore.h"
#include "model/vos/Context.h"

namespace tivora::data {

// The contexts (table context). The full read carries each context's totals: its open
// tasks and those of them due or scheduled before today. The stored dirty flag is
// left to the column: an insert takes its default, an update never writes it.
class ContextDAO : public GroupingStore<model::Context>
{
public:
    explicit ContextDAO(SQLService& service);

    // Id, name and totals of every context, by name (letter case ignored).
    Token getAll() override;
    // Every column of the context, without totals.
    Token getById(const std::optional<std::string>& id);
};

} // namespace tivora::data
