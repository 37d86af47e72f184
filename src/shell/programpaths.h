// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace nivra {

// Every path the program reads its parts from, or keeps the word store in,
// is decided here.

// The folder of the executable. The environment variable NIVRA_PROGRAM_DIR
// may name another (the tests use it).
QString programFolder();

// A read-only part shipped with the program ("fonts", "help/index.html",
// "Divev.mdb"): beside the executable first (a build folder, or a copy run
// from any folder), then in ../share/nivra/ relative to it (an installed
// copy). Where neither holds it, the place beside the executable.
QString shippedPath(const QString &relative);

// Whether the executable is an installed copy's: it sits in a bin/ folder
// with ../share/nivra/ beside it.
bool isInstalledCopy();

// Where the word store lives, and why there.
struct StorePlace
{
    enum Kind {
        Setting,       // the folder NIVRA_STORE_DIR names
        ProgramFolder, // beside the executable
        UserData,      // the user's own data folder
    };
    Kind kind = ProgramFolder;
    QString folder;
};

// What the choice depends on, gathered from the system by storePlace().
struct StorePlaceFacts
{
    QString setting;               // NIVRA_STORE_DIR, empty when unset
    QString programFolder;
    bool programFolderHasStore = false;
    bool programFolderWritable = false;
    bool installed = false;        // isInstalledCopy()
    QString userDataFolder;        // $XDG_DATA_HOME/Nivra
};

// NIVRA_STORE_DIR if set; else the program folder if it holds a store, or
// is writable and not an installed copy's bin/ folder; else the user's data
// folder.
StorePlace chooseStorePlace(const StorePlaceFacts &facts);

// The choice for this run. For the user's data folder, the folder is made
// (mode 0700) and, the first time, the shipped store is copied into it
// whole (a copy cut short never leaves a half store); with no shipped store
// the program makes an empty one at its first open.
StorePlace storePlace();

} // namespace nivra
