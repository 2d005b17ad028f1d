#include "platform/text/JsonText.h"

namespace tivora::platform::text {

ParsedJson parseJson(std::string_view text, int depthLimit)
{
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // The parser tracks nesting on a stack of its own and hands each container's depth
    // (0 for the outermost) to this callback; a container past the limit is dropped
    // with everything inside it, and the whole text is refused afterwards.
    auto limit = [&](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= depthLimit) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    ParsedJson parsed;
    parsed.value = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep)
        parsed.problem = ParsedJson::Problem::TooDeep;
    else if (parsed.value.is_discarded())
        parsed.problem = ParsedJson::Problem::Malformed;
    if (!parsed.ok())
        parsed.value = nlohmann::json(nlohmann::json::value_t::discarded);
    return parsed;
}

} // namespace tivora::platform::text
