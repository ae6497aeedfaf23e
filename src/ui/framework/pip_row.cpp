#include "ui/framework/pip_row.h"

#include "framework/tools_manager.h"

namespace proDrav {

ObjectRef FillPipRow(const ObjectRef& row, const ObjectRef& pip, int lit, int count) {
    // The old pips stay until the frame ends, and must not take up room meanwhile.
    LightPips(row, 0);
    row->DestroyChildren();

    ObjectRef last;
    for (int i = 0; i < count; ++i) {
        last = pip->Clone(row);
        last->SetActive(true);
        Tools().SwitchObj(last->Find("ImgOn"), i < lit);
        Tools().SwitchObj(last->Find("ImgOff"), i >= lit);
    }
    return last;
}

void LightPips(const ObjectRef& row, int lit) {
    for (int i = 0; i < row->ChildCount(); ++i) Tools().SwitchObj(row->Child(i), i < lit);
}

}  // namespace proDrav
