// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting and stopping the programs under test, each in a home of its own.

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace screenbench {

// A new folder under the system's temporary folder, removed with all it
// holds when this goes.
class TempFolder
{
public:
    explicit TempFolder(const std::string &prefix);
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// Changes to the environment a program is started with: a value sets the
// variable, no value takes it out.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR (mode 0700) of one started
// program: the user's settings are never read or written, and a copy of
// the program the user runs, or the one of the round before, is never
// found through the single-instance socket.
class PrivateHome
{
public:
    PrivateHome();
    EnvironmentChanges environment() const;

private:
    TempFolder m_folder;
};

// A started program, in a process group of its own. It is killed when the
// benchmark dies, and stopped when this goes.
class Process
{
public:
    // Starts argv[0] (looked up in PATH) with the changed environment, its
    // input from /dev/null and its output appended to `logFile`. `passFd`,
    // when given, is left open in the program as descriptor 3.
    Process(const std::vector<std::string> &argv, const EnvironmentChanges &changes, const std::string &logFile,
            int passFd = -1);
    ~Process();
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    pid_t pid() const { return m_pid; }
    // The nowMs() time just before the fork.
    double startedAt() const { return m_startedAt; }
    bool running();
    // SIGTERM to the process group, SIGKILL after `graceMs` if it is still
    // there; waits for the program to end.
    void stop(double graceMs = 2000);

private:
    pid_t m_pid = -1;
    double m_startedAt = 0;
    bool m_ended = false;
};

// Resident memory of a process from /proc/PID/status, in kB; -1 when not
// read.
struct Memory {
    long rssKb = -1;  // VmRSS
    long hwmKb = -1;  // VmHWM: the most resident at once so far
    long anonKb = -1; // RssAnon: resident memory that no file backs
};
Memory readMemory(pid_t pid);

// Text of a file, empty when it cannot be read.
std::string readFile(const std::string &path);

} // namespace screenbench
