#pragma once

#include <string>

namespace tivora::shell {

// Where the event maps show the short notice of a change ("Task added to Today"). The
// screens give the one implementation that draws it; the registry holds it.
class Notices
{
public:
    virtual ~Notices() = default;

    // Shows `text`; the maps never pass an empty text.
    virtual void show(const std::string& text) = 0;

    // Tells the user that a change could not be kept: `title` names what failed
    // ("Task not added"), `text` says what to do about it.
    virtual void showError(const std::string& title, const std::string& text) = 0;
};

} // namespace tivora::shell
