#pragma once

#include <memory>
#include <optional>

#include "model/vos/Tag.h"
#include "model/vos/lists/CodeOption.h"
#include "model/vos/lists/NamedOption.h"
#include "platform/collections/ObservableList.h"

namespace tivora::ui::views {

// A presenter that offers the seven filters of a task list: the options of each, the
// value chosen in each, and the operations that choose. An option list the presenter
// does not offer is none. A filter operation takes any row it is given, the "- Any -"
// row included, as that filter's one value; none clears the filter.
class IFilterPresenter
{
public:
    using Codes = platform::collections::ObservableList<model::CodeOption>;
    using Names = platform::collections::ObservableList<model::NamedOption>;
    using TagPtr = std::shared_ptr<model::Tag>;
    using Tags = platform::collections::ObservableList<TagPtr>;
    using Code = std::optional<model::CodeOption>;
    using Name = std::optional<model::NamedOption>;

    virtual ~IFilterPresenter() = default;

    virtual Names* contexts() = 0;
    virtual Codes* energies() = 0;
    virtual Codes* flags() = 0;
    virtual Codes* times() = 0;
    virtual Names* people() = 0;
    virtual Tags* tags() = 0;
    virtual Codes* dates() = 0;

    virtual Name selectedContext() const = 0;
    virtual Code selectedEnergy() const = 0;
    virtual Code selectedFlag() const = 0;
    virtual Code selectedTime() const = 0;
    virtual Name selectedPerson() const = 0;
    virtual TagPtr selectedTag() const = 0;
    virtual Code selectedDate() const = 0;
    virtual bool hasFilters() const = 0;

    virtual void filterByContext(Name row) = 0;
    virtual void filterByEnergy(Code row) = 0;
    virtual void filterByFlag(Code row) = 0;
    virtual void filterByTime(Code row) = 0;
    virtual void filterByTag(TagPtr row) = 0;
    virtual void filterByPerson(Name row) = 0;
    virtual void filterByDate(Code row) = 0;
    virtual void resetFilters() = 0;

    virtual void setEditMode(bool on) = 0;
};

} // namespace tivora::ui::views
