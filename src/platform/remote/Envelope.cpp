/*
 * Reads members of a JSON answer whatever its shape, giving null or an empty text for what is
 * missing or mistyped.
 */
#include "platform/remote/Envelope.h"

namespace tivora::platform::remote {

Envelope Envelope::of(const nlohmann::json& answer)
{
    return Envelope{textOf(answer, "status"), textOf(answer, "code"), textOf(answer, "text")};
}

const nlohmann::json& memberOf(const nlohmann::json& answer, const char* name)
{
    // Static, so the reference stays valid after the return; one to a found member lasts only as
    // long as `answer`.
    static const nlohmann::json none;
    if (!answer.is_object())
        return none;
    auto found = answer.find(name);
    return found == answer.end() ? none : *found;
}

std::string textOf(const nlohmann::json& answer, const char* name)
{
    const auto& member = memberOf(answer, name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

} // namespace tivora::platform::remote
