#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "business/BlueprintSchema.h"
#include "business/SchemaUpgrade.h"
#include "data/SQLService.h"
#include "platform/async/Fault.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/runtime/Runtime.h"

namespace tivora::business {

// What the start-up check found, and the service on the database when it is usable.
struct SetupResult
{
    enum class Origin {
        Existing,          // the file was there
        Blueprint,         // copied from the blueprint on this start
        OlderInstallation, // copied from where an older installation kept it
    };

    std::filesystem::path file;
    Origin origin = Origin::Existing;
    VersionCheck check; // empty when the blueprint was copied, which needs none
    // Absent, and `error` set, when the file is not usable; the file is then as it was.
    std::unique_ptr<data::SQLService> service;
    std::optional<platform::async::Fault> error;
};

// Finds the database file, creates it from the blueprint when there is none, or else
// brings it to the current schema version, and hands out the one database service.
class SetupManager : public platform::events::EventDispatcher
{
public:
    SetupManager(platform::events::EventDispatcher& dispatcher, const platform::runtime::Runtime& runtime,
                 platform::loop::RunLoop& loop);

    // Blocks until the file is in place and current. Runs once, before any store exists.
    SetupResult checkSystem();

    static constexpr int currentVersion = 5;
    // Whether the runtime is a phone or tablet system; offered to the start-up wiring.
    const bool isMobile;

private:
    // The application's dispatcher: kept for the start-up wiring, announced on by nobody.
    platform::events::EventDispatcher& dispatcher_;
    const platform::runtime::Runtime& runtime_;
    platform::loop::RunLoop& loop_;
};

} // namespace tivora::business
