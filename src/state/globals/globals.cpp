/*
 * Passes operations on one key or on the whole store to Prefs; the full erase also carries the
 * version number across.
 */
#include "state/globals/globals.h"

#include "engine/storage/prefs.h"
#include "state/globals/application_globals.h"

namespace zv {

bool Globals::KeyExists(std::string_view key) {
    return Prefs::HasKey(key);
}

void Globals::Delete(std::string_view key) {
    Prefs::DeleteKey(key);
}

void Globals::DeleteAll() {
    // A float alone can't show whether its key was set. Asking first lets an unset version stay
    // unset.
    const bool had_version = KeyExists(ApplicationGlobals::VersionNumber.Key());
    const float version = ApplicationGlobals::VersionNumber;
    Prefs::DeleteAll();
    if (had_version) ApplicationGlobals::VersionNumber = version;
}

void Globals::Save() {
    Prefs::Commit();
}

}  // namespace zv
