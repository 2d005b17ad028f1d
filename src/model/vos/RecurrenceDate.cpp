/*
 * Ties the column names of an occurrence date to their getters and setters in one table, which
 * readProperty searches by name and storedFields hands out unchanged as the stored form.
 */
#include "model/vos/RecurrenceDate.h"

namespace tivora::model {

const platform::fields::FieldTable<RecurrenceDate>& RecurrenceDate::fields()
{
    using platform::fields::field;
    // Built on the first call and shared from then on.
    static const platform::fields::FieldTable<RecurrenceDate> table{
        field("id", &RecurrenceDate::id, &RecurrenceDate::setId),
        field("taskId", &RecurrenceDate::taskId, &RecurrenceDate::setTaskId),
        field("occurrenceDate", &RecurrenceDate::occurrenceDate, &RecurrenceDate::setOccurrenceDate),
        field("userId", &RecurrenceDate::userId, &RecurrenceDate::setUserId),
    };
    return table;
}

std::optional<TypedValue> RecurrenceDate::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

} // namespace tivora::model
