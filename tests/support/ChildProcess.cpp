/*
 * Forks children to run a program or to probe file permissions as a given user, and reads the
 * result from the exit code. The program runner and both probes share one step to switch user and
 * one to collect the child; output comes back through files, so a full pipe cannot block either
 * side.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <unistd.h>

#include <sys/wait.h>

namespace tivora::test {

namespace {

// A file that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// In the child between fork and exec only async-signal-safe calls are allowed.
bool becomeUser(SystemUser user)
{
    if (user.uid == geteuid())
        return true;
    // Groups go first: once setuid has dropped root, the process may no longer change them.
    return setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0;
}

int waitFor(pid_t child)
{
    int status = 0;
    // A signal handled by the parent can interrupt the wait, which is then repeated.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, std::optional<SystemUser> user)
{
    const auto outPath = scratch / "stdout.txt";
    const auto errPath = scratch / "stderr.txt";
    // The close-on-exec flag keeps these descriptors out of the program; the copies dup2 makes do
    // not inherit it.
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // Built before the fork because the child must not allocate; the pointers stay valid while
    // texts is unchanged.
    std::vector<char*> argv;
    for (auto& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    ProgramRun run;
    // If either file failed to open, nothing is forked and the exit code stays -1.
    pid_t child = out < 0 || err < 0 ? -1 : fork();
    if (child == 0) {
        // 126 means the setup failed, 127 below that execv returned, so the program never started.
        if (dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 || (user && !becomeUser(*user)))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child > 0)
        run.exitCode = waitFor(child);
    if (out >= 0)
        ::close(out);
    if (err >= 0)
        ::close(err);
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    return run;
}

std::optional<SystemUser> userHeldToModes()
{
    if (geteuid() != 0)
        return SystemUser{geteuid(), getegid()};
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    return SystemUser{nobody->pw_uid, nobody->pw_gid};
}

bool readOnlyFor(const std::filesystem::path& path, SystemUser user)
{
    pid_t child = fork();
    // access checks the real user id, which setuid also changes when root calls it.
    if (child == 0)
        _exit(becomeUser(user) && access(path.c_str(), R_OK) == 0 && access(path.c_str(), W_OK) != 0 ? 0 : 1);
    return child > 0 && waitFor(child) == 0;
}

bool mayRun(const std::filesystem::path& program, SystemUser user)
{
    pid_t child = fork();
    if (child == 0)
        _exit(becomeUser(user) && access(program.c_str(), X_OK) == 0 ? 0 : 1);
    return child > 0 && waitFor(child) == 0;
}

void handOver(const std::filesystem::path& path, SystemUser user)
{
    if (::chown(path.c_str(), user.uid, user.gid) != 0)
        return;
    if (!std::filesystem::is_directory(path) || std::filesystem::is_symlink(path))
        return;
    // The iterator does not follow folder links, and lchown changes a link itself, not its target.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (::lchown(entry.path().c_str(), user.uid, user.gid) != 0)
            return;
}

} // namespace tivora::test
