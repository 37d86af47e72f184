#pragma once

#include <QString>

namespace nivra::store {

// Where the store is and how it is keyed.
//
// The folder is the program's folder, unless the environment variable
// NIVRA_STORE_DIR names another. The password is, in this order: the
// environment variable NIVRA_STORE_PASSWORD, the entry "Password" of section
// "Store" in the user's settings, or the default the store has always had.
QString storeFolder();
QString storePassword();
QString storeFilePath();

// The connection string for the configured folder and password.
QString storeConnectionString();

} // namespace nivra::store
