/*
 * Turns the JSON of a fetch or share pull answer into typed objects and deletion ids, by way of
 * fromRecords and identifiersOf. The shape of both lists is tested before a record is mapped, and
 * a wrong shape ends the reading with a fault. After that, whatever falls outside the asked ids is
 * taken out and summed up in one message.
 */
#include "sync/FetchAnswer.h"

#include <algorithm>

#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/remote/Envelope.h"
#include "platform/remote/FaultCodes.h"
#include "sync/RecordMapping.h"

namespace tivora::sync {

namespace {

using nlohmann::json;
using platform::async::Fault;
using platform::remote::memberOf;

Fault invalidAnswer(const std::string& operation, std::string message)
{
    return Fault{platform::remote::faultCodes::invalidAnswer, std::move(message), "operation " + operation};
}

std::string counted(std::size_t count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace

template <typename T>
FetchAnswer<T> FetchAnswer<T>::read(const json& answer, const char* operation, const char* recordsKey,
                                    const std::vector<std::string>* asked)
{
    FetchAnswer out;
    const std::string name = operation;
    const json& records = memberOf(answer, recordsKey);
    if (!records.is_null() && !records.is_array()) {
        out.fault = invalidAnswer(name, "The " + name + " answer's \"" + recordsKey + "\" is not a list");
        return out;
    }
    std::size_t notIds = 0;
    // The readable ids are stored before the count is tested, so on a fault `deleted` may be
    // partly filled. A caller has to look at `fault` before it uses the lists.
    out.deleted = identifiersOf(memberOf(answer, "deleted"), &notIds);
    if (notIds != 0) {
        out.fault = invalidAnswer(name, "The " + name + " answer's \"deleted\" is not a list of identifiers");
        return out;
    }

    std::size_t unaskedRecords = 0;
    if (!records.is_null()) {
        auto mapped = asked ? fromRecords<T>(records, *asked) : fromRecords<T>(records);
        out.records = std::move(mapped.items);
        unaskedRecords = mapped.unasked;
    }
    std::size_t unaskedDeletions = 0;
    // With a null `asked` both counts stay 0, and so `dropped` stays unset.
    if (asked)
        unaskedDeletions = std::erase_if(out.deleted, [asked](const std::string& id) {
            return std::find(asked->begin(), asked->end(), id) == asked->end();
        });
    if (unaskedRecords != 0 || unaskedDeletions != 0) {
        // With a and b asked for, a record of c and the deletions b, d and e give "1 record and 2
        // deletions"; a count of zero is not mentioned.
        std::string what = unaskedRecords == 0 ? counted(unaskedDeletions, "deletion")
                           : unaskedDeletions == 0
                               ? counted(unaskedRecords, "record")
                               : counted(unaskedRecords, "record") + " and " + counted(unaskedDeletions, "deletion");
        out.dropped =
            invalidAnswer(name, "Left out of the " + name + " answer what the request did not ask for: " + what);
    }
    return out;
}

// `read` is defined here and not in the header, so a type without a line here would fail to link.
template struct FetchAnswer<model::Task>;
template struct FetchAnswer<model::Project>;
template struct FetchAnswer<model::Context>;
template struct FetchAnswer<model::Tag>;
template struct FetchAnswer<model::Contact>;
template struct FetchAnswer<model::Recurrence>;
template struct FetchAnswer<model::RecurrenceDate>;

} // namespace tivora::sync
