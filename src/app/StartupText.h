#pragma once

#include <iostream>
#include <string>

#include "app/Application.h"
#include "business/SetupManager.h"
#include "shell/Notices.h"

namespace tivora::app {

// Which database the app opened, in one line.
std::string describe(const business::SetupResult& result);

// The short notices of changes, until the screens show them: a notice must never be
// lost silently.
class ConsoleNotices final : public shell::Notices
{
public:
    void show(const std::string& text) override { std::cout << text << "\n"; }
    void showError(const std::string& title, const std::string& text) override
    {
        std::cerr << title << ": " << text << "\n";
    }
};

// The build's settings for the app, with reachability polled on `loop`.
ApplicationSettings applicationSettings(platform::loop::RunLoop& loop);

} // namespace tivora::app
