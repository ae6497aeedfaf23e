/*
 * Builds the joint list, in which a parent comes before its children, and finds joints by name.
 * `Define` expands one source entry into a joint and its variants, and `Put` either appends each
 * of them or overwrites the one of that name. Two parallel vectors hold the engine's joints and
 * the details needed while baking, so an index into one is valid in the other.
 */
#include "bake/models/rig.h"

#include <algorithm>

namespace bake::models {

Rig::Rig(const std::vector<SourceNode>& sources) {
    for (const SourceNode& joints : sources) {
        for (const auto& [name, source] : joints.Fields()) {
            source.AllowOnly({"parent", "at", "mirror", "variants", "hidden", "glance"});
            if (source["mirror"].Or(false)) {
                Define(name.Text() + "R", source, Side::Right);
                Define(name.Text() + "L", source, Side::Left);
            } else {
                Define(name.Text(), source, Side::Right);
            }
        }
    }
}

void Rig::Define(const std::string& name, const SourceNode& source, Side side) {
    // The parent is looked up on the same side, so the left twin of a joint whose parent is the
    // mirrored "arm" hangs from "armL".
    engine::ModelJoint joint{.pivot = source["at"].Or(glm::vec3(0)),
                             .parent = source["parent"] ? Resolve(source["parent"], side) : 0,
                             .shown = !source["hidden"].Or(false),
                             .glance = source["glance"].Or(0.0f)};
    if (side == Side::Left) joint.pivot.x = -joint.pivot.x;
    // From here `joint` serves as the template for the variants: they hang from the joint just
    // stored and share its pivot. The first starts out shown and the rest hidden, while `hidden`
    // and `glance` stay with the joint itself.
    joint.parent = Put({.name = name, .left = side == Side::Left}, joint, source);
    joint.shown = 1;
    joint.glance = 0;
    for (const SourceNode& variant : source["variants"].Items()) {
        Put({.name = name + "." + variant.Text(), .variant = true}, joint, variant);
        joint.shown = 0;
    }
}

std::uint8_t Rig::Put(const Details& details, const engine::ModelJoint& joint, const SourceNode& source) {
    if (const auto known = Find(details.name)) {
        // Overwriting keeps the index, so children and tracks that refer to it stay valid. A new
        // parent must still have a lower index; "root", at 0, can meet no such condition and so
        // cannot be redefined.
        if (joint.parent >= *known) source.Fail("the parent of '" + details.name + "' must be defined before it");
        m_joints[*known] = joint;
        return *known;
    }
    if (m_joints.size() == engine::Model::kMaxJoints) {
        source.Fail("more than " + std::to_string(engine::Model::kMaxJoints) + " joints");
    }
    m_joints.push_back(joint);
    m_details.push_back(details);
    return static_cast<std::uint8_t>(m_joints.size() - 1);
}

std::uint8_t Rig::Resolve(const SourceNode& name, Side side) const {
    // An exact name wins over a sided one, so a left joint can hang from an unmirrored parent.
    if (const auto joint = Find(name.Text())) return *joint;
    if (const auto joint = Find(name.Text() + (side == Side::Left ? "L" : "R"))) return *joint;
    name.Fail("unknown joint '" + name.Text() + "'");
}

std::optional<std::uint8_t> Rig::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_details, name, &Details::name);
    if (found == m_details.end()) return std::nullopt;
    return static_cast<std::uint8_t>(found - m_details.begin());
}

std::vector<std::uint8_t> Rig::Variants(std::uint8_t joint) const {
    std::vector<std::uint8_t> variants;
    for (std::size_t i = 0; i < m_joints.size(); ++i) {
        // Ordinary children share the parent too, so the flag is needed to tell variants apart.
        if (m_details[i].variant && m_joints[i].parent == joint) variants.push_back(static_cast<std::uint8_t>(i));
    }
    return variants;
}

bool Rig::AreAlternatives(std::uint8_t first, std::uint8_t second) const {
    return first != second && m_details[first].variant && m_details[second].variant &&
           m_joints[first].parent == m_joints[second].parent;
}

}  // namespace bake::models
