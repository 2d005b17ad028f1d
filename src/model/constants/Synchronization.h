#pragma once

namespace tivora::model {

// The sync engine's status.
struct Synchronization
{
    // A sync is running; no further sync starts.
    static constexpr const char* SYNCING = "syncing";
    // The service is not reachable; also the status before the first reachability answer.
    static constexpr const char* OFFLINE = "offline";
    // Idle, with the service reachable.
    static constexpr const char* SLEEPING = "sleeping";
};

} // namespace tivora::model
