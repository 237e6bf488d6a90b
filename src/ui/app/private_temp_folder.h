#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kavro {

// The program's private scratch folder (chart pictures, the mail attachment), named after the
// process so that a later start can tell a folder whose owner is gone.
std::unique_ptr<QTemporaryDir> MakePrivateTempFolder();

// Removes the private folders of this program's processes that no longer run (ended by a
// crash, a power cut or SIGKILL); those of running processes stay.
void RemoveStaleTempFolders();

// On SIGTERM, SIGINT or SIGHUP the program still ends cleanly and its private folder goes.
// With an event loop the loop is asked to end (the folder goes with the normal exit, and if
// the loop has not ended after a short grace the folder is removed and the process ends);
// without one, the folder is removed and the process ends at once.
void EndCleanlyOnSignals(const QString& folder, bool viaEventLoop);

}  // namespace kavro
