#pragma once

#include <optional>
#include <string>

#include "data/GroupingStore.h"
#include "model/vos/Project.h"

namespace tivora::data {

// The projects (table project). Reads carry each project's totals: its open tasks and
// those of them due or scheduled before today.
class ProjectDAO : public GroupingStore<model::Project>
{
public:
    explicit ProjectDAO(SQLService& service);

    // Id, name and totals of every project, by name (letter case ignored).
    Token getAll() override;
    Token getById(const std::optional<std::string>& id);
    // The projects that at least one task neither trashed nor archived refers to.
    Token getActiveProjects();
};

} // namespace tivora::data
