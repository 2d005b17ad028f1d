/*
 * Passes the right to run between registered clients: the newcomer takes over, and when one
 * leaves, the last in the list resumes.
 */
#include "components/managers/PrerenderManager.h"

#include <algorithm>

#include "layouts/IPrerenderClient.h"

namespace tivora::components {

void PrerenderManager::addClient(layouts::IPrerenderClient& client)
{
    if (currentClient_)
        currentClient_->pause();
    currentClient_ = &client;
    client.resume();
    if (std::find(clients_.begin(), clients_.end(), &client) == clients_.end())
        clients_.push_back(&client);
}

void PrerenderManager::removeCLient(layouts::IPrerenderClient& client)
{
    std::erase(clients_, &client);
    if (clients_.empty())
        return;
    currentClient_ = clients_.back();
    currentClient_->resume();
}

void PrerenderManager::forgetClient(layouts::IPrerenderClient& client)
{
    bool wasCurrent = currentClient_ == &client;
    // This comes before the list check because a finished client can still be recorded as current
    // after leaving the list, and the pointer would outlive it.
    if (wasCurrent)
        currentClient_ = nullptr;
    if (std::find(clients_.begin(), clients_.end(), &client) == clients_.end())
        return;
    std::erase(clients_, &client);
    if (wasCurrent && !clients_.empty()) {
        currentClient_ = clients_.back();
        currentClient_->resume();
    }
}

} // namespace tivora::components
