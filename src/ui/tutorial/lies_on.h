#pragma once

#include <string>

#include "engine/scene/component.h"

namespace proDrav {

/// Keeps its object's rectangle on an element of another panel, wherever the window's shape, a layout or an animation
/// puts that. While there is no such element the object stays where it is.
class LiesOn final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    engine::ObjectRef FindElement() const;
    void Follow();

    std::string m_panel;
    /// The path below the panel.
    std::string m_element;
    /// When not negative, that child of the element: the items of a list all have one name.
    int m_child = -1;
};

}  // namespace proDrav
