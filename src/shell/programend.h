// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace nivra {

// Ends the program at once: no further handler of any window runs. Callers
// save what must outlive the run before they call it. Tests replace the
// ending with a recorder.
[[noreturn]] void EndProgram(int exitCode = 0);

using EndProgramHandler = std::function<void(int)>;
// Installs the handler used instead of ending the process; an empty one
// restores the real ending. A handler that returns makes EndProgram throw
// ProgramEnded, which unwinds the caller's remaining steps.
void setEndProgramHandler(EndProgramHandler handler);

struct ProgramEnded
{
    int exitCode;
};

} // namespace nivra
