#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;

/// A corner of a model's triangles, in the rest pose. It follows one joint rigidly.
struct ModelVertex {
    enum Flag : std::uint8_t {
        kUnlit = 1,     ///< Keeps its colour whatever the light: eyes, lamps, pictures with their own shading.
        kTextured = 2,  ///< Its colour is multiplied by "_MainTex" at `uv`.
    };

    glm::vec3 position{};
    glm::vec3 normal{};                   ///< Smooth everywhere, so that a hull pushed out along it has no gaps.
    glm::vec2 uv{};                       ///< (0, 0) is the picture's top left corner, (1, 1) its bottom right.
    std::array<std::uint8_t, 4> color{};  ///< sRGB and alpha.
    std::uint8_t joint = 0;
    std::uint8_t flags = 0;
};

/// Triangles whose cross(b - a, c - a) points outwards: clockwise seen from outside, space being left-handed.
struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t outlinedIndexCount = 0;  ///< Only the indices before this one take an outline; faces come after.
};

/// A pivot. Parents come before their children.
struct ModelJoint {
    glm::vec3 pivot{};
    std::int32_t parent = -1;
    std::int32_t shown = 1;  ///< 0 for what only some states show, such as closed eyes.
    float glance = 0;        ///< Degrees it turns back to the viewer when the model is side-on; see `Animator`.
};

/// One value of one joint over time. Tracks on the same value add up (sizes multiply).
struct ModelTrack {
    enum class Channel : std::uint8_t { Move, Turn, Size, Show };
    struct Key {
        float time = 0;
        glm::vec3 value{};
        glm::vec3 slope{};
    };

    std::uint8_t joint = 0;
    Channel channel = Channel::Move;
    float period = 0;  ///< The keys repeat after this many seconds; with 0 the last one holds.
    float lag = 0;
    std::vector<Key> keys;

    glm::vec3 ValueAt(float seconds) const;
};

/// A named motion. It lasts until another is played, unless it names the state that follows it.
struct ModelState {
    std::string name;
    std::string next;
    float length = 0;
    float fade = 0;  ///< Seconds in which it takes over from the state before.
    std::vector<ModelTrack> tracks;
};

/// How far a joint is from its rest pose.
struct JointPose {
    glm::vec3 move{0};
    glm::vec3 turn{0};  ///< Euler degrees.
    glm::vec3 size{1};
    bool shown = true;
};

/// A jointed, vertex-coloured mesh with its motions: plain data, made by the bake tool and shared by everything that
/// draws it. It stands on the origin, y up, and faces +z.
struct Model {
    static constexpr std::string_view kExtension = ".model";
    static constexpr std::size_t kMaxJoints = 32;
    using Pose = std::array<JointPose, kMaxJoints>;
    /// For each joint, from rest-pose model space to posed model space. A hidden joint's matrix collapses its
    /// vertices to a point and their normals to zero.
    using Palette = std::array<glm::mat4, kMaxJoints>;

    ModelMesh coarse;  ///< For the battle.
    ModelMesh smooth;  ///< For panels.
    float radius = 0;  ///< Of a ball about the origin that holds the rest pose.
    std::vector<ModelJoint> joints;
    std::vector<ModelState> states;  ///< The first is the one an animator starts in.

    const ModelState* FindState(std::string_view name) const;
    /// The pose `seconds` into `state`, or the rest pose without one.
    Pose PoseAt(const ModelState* state, float seconds) const;
    Palette PaletteOf(const Pose& pose) const;

    std::string Encode() const;
    /// Throws when `bytes` are not a whole, consistent model.
    static std::shared_ptr<Model> Decode(std::string_view bytes, AssetStore& store);
};

}  // namespace engine
