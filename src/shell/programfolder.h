#pragma once

#include <QString>

namespace nivra {

// The folder of the executable, where the word store, the help pages and the
// fonts live. The environment variable NIVRA_PROGRAM_DIR may name another
// (the tests use it).
QString programFolder();

} // namespace nivra
