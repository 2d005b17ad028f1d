#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tivora::test {

// A user the operating system holds to its file modes.
struct SystemUser
{
    uid_t uid;
    gid_t gid;
};

// What a finished program left: its exit code (-1 when a signal ended it) and what it
// wrote to its standard output and error.
struct ProgramRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` and waits for it to end; as `user` when given and
// not the test's own, which only root may ask. The two outputs go through files in
// `scratch`.
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, std::optional<SystemUser> user = std::nullopt);

// Root writes whatever a file's mode says, so a test of a file or folder without write
// permission needs another user: under root "nobody", else the test's own user; none
// when there is no "nobody".
std::optional<SystemUser> userHeldToModes();

// Whether `user` may read `path` but not write to it, tried in a child that becomes
// that user.
bool readOnlyFor(const std::filesystem::path& path, SystemUser user);

// Whether `user` may run `program`: a checkout in a folder only its owner may enter
// cannot be run by another user.
bool mayRun(const std::filesystem::path& program, SystemUser user);

// Hands `path` and everything under it to `user` (only root may hand over to another).
void handOver(const std::filesystem::path& path, SystemUser user);

} // namespace tivora::test
