#pragma once

#include "engine/scene/fields.h"
#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav {

/// The older form of `hotupdate::HotFixMono`, which a scene places itself. It binds nothing and does not offer itself
/// to the manager, and it knows only the panels that its template names.
class HotFixMono final : public hotupdate::HotFixMonoBase {
public:
    void Describe(engine::Fields& fields) override { fields("panelStart", panelStart)("panelHotFix", panelHotFix); }
};

}  // namespace proDrav
