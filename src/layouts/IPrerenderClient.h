#pragma once

namespace tivora::layouts {

// What the pre-render scheduler runs: one client at a time builds its hidden views
// ahead of their first showing, and stops while another one runs.
class IPrerenderClient
{
public:
    virtual ~IPrerenderClient() = default;

    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace tivora::layouts
