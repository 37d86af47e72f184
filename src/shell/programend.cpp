// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/programend.h"

#include <cstdio>
#include <cstdlib>

namespace nivra {

namespace {
EndProgramHandler &handler()
{
    static EndProgramHandler h;
    return h;
}
} // namespace

void EndProgram(int exitCode)
{
    if (handler()) {
        handler()(exitCode);
        throw ProgramEnded{exitCode};
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void setEndProgramHandler(EndProgramHandler h)
{
    handler() = std::move(h);
}

} // namespace nivra
