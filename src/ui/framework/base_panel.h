#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/game_enums.h"
#include "ui/framework/ui_names.h"

namespace proDrav {

class MainMono;

/// A screen, window or overlay: one instance of the template "Panel/" + `kName`, which every panel class declares, and
/// the code behind it. `UIManager` owns it from opening to closing and never uses it again.
///
/// Opening runs `OnInit`, `OnShow`, `AddEvent` and `OnShow` again; closing runs `OnDestroy`, then `RemoveAtAll`.
/// Whatever was bound to the panel with `Bind` ends with it, at the end of the frame in which it closes.
class BasePanel : public engine::Tracked {
public:
    void ABpath(std::string path) { m_path = std::move(path); }
    void SetLevel(panelLevel level) { m_level = level; }
    void SetCom(const Ref<MainMono>& com) { Com = com; }

    /// Runs first whenever the class is asked for, when there may be no panel yet. A class hides it with its own.
    static void ShowPanelHandle() {}

    /// Makes the scene object and runs the start-up hooks; without a template, none of them.
    void Create(panelLevel level) { CreateMyself(m_path, level); }
    virtual void DestroyMyself();

    /// Runs every time that the panel is asked for.
    virtual void OnShow() {}
    /// Releases timers and registrations. The panel's elements are still there.
    virtual void RemoveAtAll() {}
    virtual void ShowEffectGroup() {}
    virtual void HideEffectGroup() {}

    const ObjectRef& Object() const { return m_myGo; }
    bool IsOpen() const { return m_isOpen; }

protected:
    /// Finds and fills the elements.
    virtual void OnInit() {}
    /// Binds buttons and registers callbacks.
    virtual void AddEvent() {}
    virtual void OnDestroy() {}

    /// The element at a path below the panel, or its component; null when there is none.
    ObjectRef GetComponent(std::string_view path) const { return m_myGo->Find(path); }
    template <class T>
    Ref<T> GetComponent(std::string_view path) const {
        return m_myGo->Find<T>(path);
    }

    ObjectRef m_myGo;
    Ref<MainMono> Com;
    std::string m_path;
    panelLevel m_level = panelLevel::Normal;

private:
    void CreateMyself(std::string_view path, panelLevel level);

    bool m_isOpen = false;
};

}  // namespace proDrav
