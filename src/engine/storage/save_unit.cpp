#include "engine/storage/save_unit.h"

#include "engine/core/run_local.h"
#include "engine/storage/prefs_store.h"

namespace engine {
namespace {

struct OpenUnits {
    int count = 0;
};

}  // namespace

SaveUnit::SaveUnit() { ++RunLocal<OpenUnits>().count; }

SaveUnit::~SaveUnit() {
    // A run that has read nothing has nothing to save, and no store to make for it.
    if (--RunLocal<OpenUnits>().count == 0) {
        if (PrefsStore* store = MadeRunLocal<PrefsStore>()) store->Commit();
    }
}

bool SaveUnit::IsOpen() { return RunLocal<OpenUnits>().count > 0; }

}  // namespace engine
