// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher.h"

#include "../benchclock.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace screenbench {

TempFolder::TempFolder(const std::string &prefix)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

PrivateHome::PrivateHome()
    : m_folder("bench-screen-home")
{
    for (const char *sub : {"/config", "/runtime"})
        if (mkdir((m_folder.path() + sub).c_str(), 0700) != 0)
            throw std::runtime_error("cannot make " + m_folder.path() + sub);
}

EnvironmentChanges PrivateHome::environment() const
{
    return {
        {"HOME", m_folder.path()},
        {"XDG_CONFIG_HOME", m_folder.path() + "/config"},
        {"XDG_RUNTIME_DIR", m_folder.path() + "/runtime"},
        {"XDG_CACHE_HOME", std::nullopt},
        {"XDG_DATA_HOME", std::nullopt},
    };
}

Process::Process(const std::vector<std::string> &argv, const EnvironmentChanges &changes, const std::string &logFile,
                 int passFd)
{
    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a forked child are made.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!changes.count(entry.substr(0, entry.find('='))))
            env.push_back(entry);
    }
    for (const auto &[name, value] : changes)
        if (value)
            env.push_back(name + "=" + *value);
    std::vector<char *> envp, args;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int failed[2]; // the child writes errno here when exec fails; exec closes it
    if (in < 0 || out < 0 || pipe2(failed, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start " + argv.at(0) + ": " + std::strerror(errno));
    const pid_t parent = getpid();

    m_startedAt = nowMs();
    m_pid = fork();
    if (m_pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        if (passFd >= 0)
            dup2(passFd, 3);
        close_range(passFd >= 0 ? 4 : 3, ~0U, CLOSE_RANGE_CLOEXEC);
        execvpe(args[0], args.data(), envp.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(failed[1], &error, sizeof error);
        _exit(127);
    }
    const int forkError = errno;
    close(failed[1]);
    close(in);
    close(out);
    if (m_pid < 0) {
        close(failed[0]);
        throw std::runtime_error("cannot fork: " + std::string(std::strerror(forkError)));
    }
    setpgid(m_pid, m_pid);
    int execError = 0;
    ssize_t n;
    do
        n = read(failed[0], &execError, sizeof execError);
    while (n < 0 && errno == EINTR);
    close(failed[0]);
    if (n == sizeof execError) {
        waitpid(m_pid, nullptr, 0);
        m_ended = true;
        throw std::runtime_error("cannot run " + argv.at(0) + ": " + std::strerror(execError));
    }
}

Process::~Process() { stop(); }

bool Process::running()
{
    if (!m_ended && waitpid(m_pid, nullptr, WNOHANG) == m_pid)
        m_ended = true;
    return !m_ended;
}

void Process::stop(double graceMs)
{
    if (m_pid <= 0)
        return;
    if (running()) {
        kill(-m_pid, SIGTERM);
        const double until = nowMs() + graceMs;
        while (running() && nowMs() < until)
            usleep(10000);
        if (running()) {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_ended = true;
        }
    }
    // Whatever the program started in its group goes with it.
    kill(-m_pid, SIGKILL);
    m_pid = -1;
}

std::string readFile(const std::string &path)
{
    std::ifstream f(path);
    std::ostringstream text;
    text << f.rdbuf();
    return text.str();
}

Memory readMemory(pid_t pid)
{
    Memory m;
    std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value)
            m.rssKb = value;
        else if (key == "VmHWM:" && status >> value)
            m.hwmKb = value;
        else if (key == "RssAnon:" && status >> value)
            m.anonKb = value;
    }
    return m;
}

} // namespace screenbench
