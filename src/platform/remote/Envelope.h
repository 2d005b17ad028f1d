#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace tivora::platform::remote {

// The envelope every answer of the sync service carries beside its own members:
// "status" is the text "1" when the service did what was asked and "0" when it
// refused, and "code" and "text" then say why.
struct Envelope
{
    static constexpr const char* SUCCESS = "1";
    static constexpr const char* REFUSED = "0";

    // Each "" when the answer does not carry it as text.
    std::string status;
    std::string code;
    std::string text;

    static Envelope of(const nlohmann::json& answer);

    bool succeeded() const { return status == SUCCESS; }
    bool refused() const { return status == REFUSED; }
};

// A member of an answer; null when the answer is no object or lacks it.
const nlohmann::json& memberOf(const nlohmann::json& answer, const char* name);
// A text member of an answer; "" when it is missing or not a text.
std::string textOf(const nlohmann::json& answer, const char* name);

} // namespace tivora::platform::remote
