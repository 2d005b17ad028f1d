#pragma once

#include <vector>

namespace tivora::layouts {
class IPrerenderClient;
}

namespace tivora::components {

// Lets one view stack at a time build its hidden views ahead of time, the most
// recently registered first: registering a client pauses the one running and resumes
// the new one; when a client has finished, the last one still registered resumes.
// One scheduler serves the whole UI; the stacks borrow it, and it outlives them.
class PrerenderManager
{
public:
    PrerenderManager() = default;
    PrerenderManager(const PrerenderManager&) = delete;
    PrerenderManager& operator=(const PrerenderManager&) = delete;

    // Pauses the current client, makes `client` current and resumes it; a client
    // already registered keeps its place in the list.
    void addClient(layouts::IPrerenderClient& client);
    // Takes `client` off the list; the last one left becomes current and resumes.
    // With none left the finished client stays recorded as current.
    void removeCLient(layouts::IPrerenderClient& client);
    // A client about to be destroyed: off the list, and no longer recorded as current.
    void forgetClient(layouts::IPrerenderClient& client);

    // The client that runs now, or the last one that ran.
    layouts::IPrerenderClient* currentClient() const { return currentClient_; }
    // The registered clients, in order of registration.
    const std::vector<layouts::IPrerenderClient*>& clients() const { return clients_; }

private:
    layouts::IPrerenderClient* currentClient_ = nullptr;
    std::vector<layouts::IPrerenderClient*> clients_;
};

} // namespace tivora::components
