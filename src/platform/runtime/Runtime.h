#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tivora::platform::runtime {

// What the app needs of the device it runs on. Every value can be set in advance,
// so tests and the command line can point the app at a folder or play another device.
struct RuntimeOptions
{
    std::optional<std::filesystem::path> applicationDirectory;
    std::optional<std::filesystem::path> storageDirectory;
    std::optional<std::filesystem::path> homeDirectory;
    std::optional<std::string> osName;
    std::optional<std::string> osVersion;
    std::optional<int> screenDpi;
};

class Runtime
{
public:
    explicit Runtime(RuntimeOptions options = {});

    // The read-only folder the app is installed in (beside the executable).
    const std::filesystem::path& applicationDirectory() const { return applicationDirectory_; }
    // The app's private storage folder: $XDG_DATA_HOME/Tivora when that is an absolute
    // path, else ~/.local/share/Tivora.
    const std::filesystem::path& storageDirectory() const { return storageDirectory_; }
    // $HOME, else the home folder of the user the app runs as.
    const std::filesystem::path& homeDirectory() const { return homeDirectory_; }
    // The system's name ("Linux") and its release ("6.1.0-...").
    const std::string& osName() const { return osName_; }
    const std::string& osVersion() const { return osVersion_; }
    int screenDpi() const { return screenDpi_; }

    // Opens a web address in the system browser; only http and https addresses are
    // handed on. Returns whether the browser was asked.
    bool openUrl(const std::string& address) const;

private:
    std::filesystem::path applicationDirectory_;
    std::filesystem::path storageDirectory_;
    std::filesystem::path homeDirectory_;
    std::string osName_;
    std::string osVersion_;
    int screenDpi_;
};

// Whether `address` is an http or https address with a host and no characters that
// could be read as more than one argument.
bool isWebAddress(const std::string& address);

} // namespace tivora::platform::runtime
