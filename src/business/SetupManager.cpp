#include "business/SetupManager.h"

#include <system_error>
#include <unistd.h>

#include "model/constants/DatabaseSetup.h"

namespace tivora::business {

namespace {
namespace fs = std::filesystem;
using model::DatabaseSetup;
using platform::async::Fault;

bool mobileSystem(const std::string& version)
{
    for (const char* system : {"IOS", "QNX", "AND"})
        if (version.find(system) != std::string::npos)
            return true;
    return false;
}

// The write-ahead log and its index beside a database file.
fs::path besideFile(const fs::path& file, const char* suffix)
{
    fs::path out = file;
    out += suffix;
    return out;
}

// Copies through a file beside the target that is renamed into place once complete,
// so an interrupted copy never leaves a half database where the app looks for one. A
// log left beside the target by a file that is gone would be read into the copy as
// if it were its own, so it goes first; a source's own log, which may hold its last
// commits, comes with it.
std::optional<Fault> copyIntoPlace(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return Fault{"COPY", error.message(), target.parent_path().string()};
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::remove(besideFile(target, suffix), error);
        if (error)
            return Fault{"COPY", error.message(), besideFile(target, suffix).string()};
    }
    if (fs::exists(besideFile(source, "-wal"), error))
        fs::copy_file(besideFile(source, "-wal"), besideFile(target, "-wal"), error);
    fs::path partial = target;
    partial += ".partial-" + std::to_string(::getpid());
    if (!error)
        fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(partial, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        fs::remove(besideFile(target, "-wal"), ignored);
        return Fault{"COPY", error.message(), source.string() + " -> " + target.string()};
    }
    return std::nullopt;
}
} // namespace

SetupManager::SetupManager(platform::events::EventDispatcher& dispatcher, const platform::runtime::Runtime& runtime,
                           platform::loop::RunLoop& loop)
    : isMobile(mobileSystem(runtime.osVersion())), dispatcher_(dispatcher), runtime_(runtime), loop_(loop)
{}

SetupResult SetupManager::checkSystem()
{
    SetupResult result;
    fs::path source = runtime_.applicationDirectory() / DatabaseSetup::BLUEPRINT;
    auto copyOrigin = SetupResult::Origin::Blueprint;
    if (runtime_.osName().find("Mac OS") != std::string::npos) {
        result.file = runtime_.homeDirectory() / "Library/Application Support/Tivora" / DatabaseSetup::DB_NAME;
        fs::path older = runtime_.storageDirectory() / DatabaseSetup::DB_NAME;
        if (!fs::exists(result.file) && fs::exists(older)) {
            source = older;
            copyOrigin = SetupResult::Origin::OlderInstallation;
        }
    } else {
        result.file = runtime_.storageDirectory() / DatabaseSetup::DB_NAME;
    }

    if (!fs::exists(result.file)) {
        // Without a source nothing is created: an empty file would never be replaced by
        // the blueprint on a later start.
        if (!fs::exists(source)) {
            result.error =
                Fault{"NO_DATABASE", "there is no database and no blueprint to create it from", source.string()};
            return result;
        }
        if (auto fault = copyIntoPlace(source, result.file)) {
            result.error = fault;
            return result;
        }
        result.origin = copyOrigin;
    }

    // The blueprint is current by construction; a file of an older installation may not be.
    if (result.origin != SetupResult::Origin::Blueprint) {
        const BlueprintSchema& blueprint = BlueprintSchema::built();
        if (blueprint.error()) {
            result.error = blueprint.error();
            return result;
        }
        result.check = SchemaUpgrade(blueprint, currentVersion).checkVersion(result.file);
        if (result.check.error) {
            // A copy that cannot be used is taken back, so the next start copies afresh.
            if (result.origin == SetupResult::Origin::OlderInstallation) {
                std::error_code ignored;
                fs::remove(result.file, ignored);
            }
            result.error = result.check.error;
            return result;
        }
    }
    result.service = std::make_unique<data::SQLService>(loop_, result.file);
    return result;
}

} // namespace tivora::business
