/*
 * Turns parsed JSON into the prototype tree that instances are cloned from. The constructor checks
 * the object count, then Build() makes the objects depth first, with Place() setting each one's
 * layout, and gathers the components in a list. Only when the tree is complete does the
 * constructor go through that list and read the components' fields. A mistake at any stage ends
 * the loading through Value::Fail.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/assets/json_document.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Templates also arrive in downloaded bundles, and every walk of the scene is recursive.
constexpr int kMaxDepth = 64;
// Cloning takes time by the square of the size. The largest panel has a tenth of this.
constexpr std::size_t kMaxObjects = 4096;

// Build() refuses a key that is neither listed here nor a component name, so a new object field
// has to be added here as well as read.
constexpr std::string_view kObjectKeys[] = {"name",  "tag",    "active", "opacity", "position", "rotation",
                                            "scale", "anchor", "pivot",  "size",    "margin",   "children"};

// Corners as fractions of the parent's rectangle, with y pointing up: "top" has y at 1.
struct AnchorPreset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"stretch", 0, 0, 1, 1},
    {"stretch-x", 0, 0.5f, 1, 0.5f},    {"stretch-y", 0.5f, 0, 0.5f, 1},
    {"stretch-top", 0, 1, 1, 1},        {"stretch-bottom", 0, 0, 1, 0},
    {"stretch-left", 0, 0, 0, 1},       {"stretch-right", 1, 0, 1, 1},
};

// Takes a preset name, a point or two corners. Two numbers put both corners on one point, so [0.5,
// 1] equals "top"; four are min x, min y, max x, max y.
Rect ReadAnchors(const Value& value) {
    if (value.IsText()) {
        const auto* preset = std::ranges::find(kAnchorPresets, value.AsText(), &AnchorPreset::name);
        if (preset == std::end(kAnchorPresets)) value.Fail("unknown anchor '" + value.AsText() + "'");
        return {{preset->minX, preset->minY}, {preset->maxX, preset->maxY}};
    }
    if (value.Items().size() == 2) return {value.AsVec2(), value.AsVec2()};
    const Vec4 corners = value.AsVec4();
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

/// A vector whose z may be left out.
Vec3 ReadFlatOrFull(const Value& value, float z) {
    return value.IsList() && value.Items().size() == 2 ? Vec3(value.AsVec2(), z) : value.AsVec3();
}

// Counts the object itself and all its descendants, before any of them is built.
std::size_t CountObjects(const Value& source) {
    std::size_t count = 1;
    if (const auto children = source.Find("children")) {
        for (const Value& child : children->Items()) count += CountObjects(child);
    }
    return count;
}

bool IsComponentName(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace

/// A component whose fields wait until the whole tree stands, because they may refer to any part of it.
struct Template::Unread {
    Component* component;
    UsedBy usedBy;
    Value fields;
};

std::shared_ptr<Template> Template::Decode(std::string_view bytes, AssetStore& store) {
    const JsonDocument json(bytes);
    return std::make_shared<Template>(json.Root(), store, false);
}

Template::Template(const Value& root, AssetStore& store, bool isBaking) {
    if (CountObjects(root) > kMaxObjects) root.Fail("there are too many objects");
    std::vector<Unread> unread;
    m_prototype = Build(root, 0, unread);
    // Baking counts as reading from the resources, whichever store is passed.
    const bool isFromResources = isBaking || &store == &Resources();
    for (const auto& [component, usedBy, source] : unread) {
        if (usedBy == UsedBy::ResourcesOnly && !isFromResources) source.Fail("a bundle may not use this component");
        bool isEnabled = true;
        Fields fields;
        component->Describe(fields);
        // Added to the component's own fields so that one read covers both.
        fields("enabled", isEnabled).Read(source, {store, component->Object(), isBaking});
        // Comes after the read, so that a component being switched on or off already has its
        // fields.
        component->SetEnabled(isEnabled);
    }
}

std::unique_ptr<SceneObject> Template::Build(const Value& source, int depth, std::vector<Unread>& unread) {
    // The root has depth 0, so 64 levels below it are accepted and the next one fails.
    if (depth > kMaxDepth) source.Fail("objects are nested too deeply");
    auto object = std::make_unique<SceneObject>(source["name"].AsText());
    if (const auto tag = source.Find("tag")) object->SetTag(tag->AsText());
    if (const auto active = source.Find("active")) object->SetActive(active->AsBool());
    if (const auto opacity = source.Find("opacity")) object->SetOpacity(opacity->AsFloat());
    Place(*object, source);

    for (const auto& [key, value] : source.Members()) {
        if (IsComponentName(key)) {
            const ComponentKind* kind = FindComponentKind(key);
            if (!kind) value.Fail("unknown component '" + std::string(key) + "'");
            // The kind's restriction is only noted here; the constructor enforces it before it
            // reads the fields.
            unread.push_back({&object->Add(kind->factory), kind->usedBy, value});
        } else if (std::ranges::find(kObjectKeys, key) == std::end(kObjectKeys)) {
            value.Fail("unknown field '" + std::string(key) + "'");
        }
    }
    if (const auto children = source.Find("children")) {
        for (const Value& child : children->Items()) object->Adopt(Build(child, depth + 1, unread));
    }
    return object;
}

// Runs before the object is adopted, while it has no parent to measure against, so it writes the
// members directly instead of using the setters. The position is therefore an offset from the
// anchor point.
void Template::Place(SceneObject& object, const Value& source) {
    Anchoring& anchoring = object.m_anchoring;
    if (const auto anchor = source.Find("anchor")) {
        const Rect anchors = ReadAnchors(*anchor);
        anchoring.anchorMin = anchors.min;
        anchoring.anchorMax = anchors.max;
    }
    // A pivot takes the same forms as an anchor and uses the middle: "top-left" gives (0, 1) and
    // "stretch" gives (0.5, 0.5).
    if (const auto pivot = source.Find("pivot")) anchoring.pivot = ReadAnchors(*pivot).Center();
    if (const auto size = source.Find("size")) anchoring.sizeDelta = size->AsVec2();
    if (const auto position = source.Find("position")) object.m_anchoredPosition = ReadFlatOrFull(*position, 0);
    // The z defaults to 1 here, since a zero would flatten the object and leave its matrix without
    // an inverse.
    if (const auto scale = source.Find("scale")) object.m_scale = ReadFlatOrFull(*scale, 1);
    if (const auto rotation = source.Find("rotation")) {
        // A single number is a turn about z, the usual case for flat objects.
        object.m_rotation = FromEuler(rotation->IsNumber() ? Vec3(0, 0, rotation->AsFloat()) : rotation->AsVec3());
    }
    // Adjusts the size and position read above, so it has to come after them and the pivot. With
    // "stretch", a centred pivot and margin [10, 20, 30, 40], low is (10, 40) and both is (40,
    // 60): the size shrinks by (40, 60) and the position moves by (-10, 10).
    if (const auto margin = source.Find("margin")) {
        const Vec4 sides = margin->AsVec4();  // left, top, right, bottom
        const Vec2 low(sides.x, sides.w);
        const Vec2 both = low + Vec2(sides.z, sides.y);
        anchoring.sizeDelta -= both;
        object.m_anchoredPosition += Vec3(low - both * anchoring.pivot, 0);
    }
}

}  // namespace engine
