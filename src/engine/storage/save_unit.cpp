#include "engine/storage/save_unit.h"

#include "engine/core/run_local.h"
#include "engine/storage/prefs_store.h"

namespace engine {
namespace {

struct OpenUnits {
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

}  // namespace

SaveUnit::SaveUnit() : m_openUnits(RunLocal<OpenUnits>().count) { ++*m_openUnits; }

SaveUnit::~SaveUnit() {
    if (--*m_openUnits > 0) return;
    // A unit of a run that has ended was saved when its store went. A run that has read nothing has nothing to save,
    // and no store to make for it.
    const OpenUnits* units = MadeRunLocal<OpenUnits>();
    if (!units || units->count != m_openUnits) return;
    if (PrefsStore* store = MadeRunLocal<PrefsStore>()) store->Commit();
}

bool SaveUnit::IsOpen() { return *RunLocal<OpenUnits>().count > 0; }

}  // namespace engine
