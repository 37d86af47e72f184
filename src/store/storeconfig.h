// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra::store {

// Where the store is and how it is keyed.
//
// The folder is chosen by storePlace() (shell/programpaths.h): the one
// NIVRA_STORE_DIR names, else the program's folder, else the user's own.
// The password is, in this order: the
// environment variable NIVRA_STORE_PASSWORD, the entry "Password" of section
// "Store" in the user's settings, or the default the store has always had.
QString storeFolder();
QString storeFilePath();

// The password, in a string of its own for the caller to wipe
// (wipeSecret) once used. A password from the environment is taken out of
// it at the first read, so that no program started from here inherits it,
// and held masked for the rest of the run; one from the settings is read
// afresh each time, the file's bytes wiped once read.
QString storePassword();

// Takes NIVRA_STORE_PASSWORD out of the environment now, if it is there.
// The program does this first thing, before any other thread runs.
void takeStorePasswordFromEnvironment();

// Lets go of a password taken from the environment, so that the next read
// looks at the environment and the settings again.
void forgetStorePassword();

// The connection string for the configured folder and password. It holds
// the password: wipe it once used.
QString storeConnectionString();

} // namespace nivra::store
