/*
 * Checks the model bake by geometry and by playing its states. Sources are written inline and read
 * by Read; the mesh tests measure volumes, areas and heights, and the fixture's tests step an
 * animator and look at the joint matrices. The last two cover the encoded form and the characters
 * among the game's own resources.
 */
#include <gmock/gmock.h>

#include <map>

#include "bake/content_error.h"
#include "bake/models/model_reader.h"
#include "engine/render/animator.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace {

using engine::Model;
using engine::ModelMesh;
using engine::Vec3;

// Whatever piece a model asks for, it gets the same text, so a piece that uses a piece nests
// without end.
Model Read(const std::string& source, const std::string& piece = "{}") {
    return bake::models::ReadModel(bake::SourceNode::Parse(source, "model"),
                                   [&](const auto&) { return bake::SourceNode::Parse(piece, "piece"); });
}

/// Twice the triangle's area, along its normal.
Vec3 Facing(const ModelMesh& mesh, std::size_t first) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[first + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

TEST(ModelBake, SolidsAndTheirMirrorImagesAreClosedAndFaceOutwards) {
    // Volumes of one solid, from half sizes: the ellipsoid is 4/3 * pi * 1 * 2 * 0.5 = 4.19, and
    // the box is 2 * 2 * 2 less its rounded edges.
    const std::pair<std::string, float> volumes[] = {
        {"ellipsoid: [1, 2, 0.5]", 4.19f},
        {"box: 1, round: 0.1", 7.95f},
        {"capsule: [[0, 0, 0], [2, 0, 0]], radius: 0.5", 2.09f},
        {"torus: [1, 0.25]", 1.23f},
        {"lathe: [[0, 0], [1, 0], [1, 0], [0, 3]]", 3.14f},
        {"oval: 1, thickness: 0.5", 2.09f},
    };
    for (const auto& [solid, expected] : volumes) {
        SCOPED_TRACE(solid);
        // The part stands at x = 5 and its mirror image at x = -5, so the mesh holds two solids
        // away from the origin.
        const ModelMesh mesh = Read("parts: [{" + solid + ", at: [5, 0, 0], mirror: true, color: '#ffffff'}]").smooth;
        float volume = 0;
        int inward = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const engine::ModelVertex& vertex = mesh.vertices[mesh.indices[i]];
            // Adds the signed volume of the tetrahedron between the triangle and the origin;
            // Facing is twice the area, hence 6. Over a closed surface the sum is the volume
            // enclosed, whereas a hole or a triangle turned inwards would shift it.
            volume += glm::dot(vertex.position, Facing(mesh, i)) / 6;
            // The small margin lets triangles without area pass, as their facing is zero.
            inward += glm::dot(vertex.normal, Facing(mesh, i)) < -1e-6f;
        }
        // Halved for the mirror image.
        EXPECT_NEAR(volume / 2, expected, expected * 0.02f);
        EXPECT_EQ(inward, 0);
    }
}

TEST(ModelBake, DecalsKeepTheirShapeAndLieInOrderOnTheFront) {
    // The red channel serves as a label: 0 for the ellipsoid, 1 and 2 for the decals in their
    // written order.
    const ModelMesh mesh = Read(R"(parts:
- {ellipsoid: 1, color: '#000000', decals: [{rect: [0.3, 0.2], color: '#010000'}, {rect: 0.1, color: '#020000'}]})")
                               .coarse;
    std::map<int, float> area, front;
    // The decals' triangles follow the outlined ones, as the count of two colours below confirms.
    for (std::size_t i = mesh.outlinedIndexCount; i < mesh.indices.size(); i += 3) {
        // Half of Facing's z is the area as seen from the front, so the curve beneath does not
        // change it.
        area[mesh.vertices[mesh.indices[i]].color[0]] += Facing(mesh, i).z / 2;
    }
    for (const auto& vertex : mesh.vertices)
        front[vertex.color[0]] = std::max(front[vertex.color[0]], vertex.position.z);
    EXPECT_EQ(area.size(), 2U);
    // Rect sizes are half sizes too: 0.6 * 0.4 = 0.24, and 0.2 * 0.2 = 0.04 for the second.
    EXPECT_NEAR(area[1], 0.24f, 0.002f);
    EXPECT_NEAR(area[2], 0.04f, 0.002f);
    EXPECT_LT(front[0], front[1]);
    EXPECT_LT(front[1], front[2]);
    // Each decal lies above the one before, yet both together rise less than 0.005 over the
    // surface.
    EXPECT_LT(front[2], front[0] + 0.005f);
}

TEST(ModelBake, MistakesNameTheirFileAndLine) {
    // Each row holds the model, the piece it may use, and how the message must begin. The blank
    // first line in the fourth row's piece shows that lines are counted in the piece's own text.
    const char* const cases[][3] = {
        {"parts:\n- {ellipsoid: 1, colour: x}", "{}", "model:2: error: unknown field 'colour'"},
        {"parts:\n\n- {ellipsoid: 1}", "{}", "model:3: error: expected a name for 'color'"},
        {"parts:\n- {ellipsoid: [1, 0, 1]}", "{}", "model:2: error: sizes must be above 0"},
        {"use: [p]", "\nparts: [{ellipsoid: 1, color: fur}]", "piece:2: error: unknown colour 'fur'"},
        {"use: [p]", "use: [p]", "piece:1: error: pieces nest too deeply"},
        {"states:\n  A: {loop: 1, tracks: [{joint: arm}]}", "{}", "model:2: error: unknown joint 'arm'"},
        {"states:\n  A: {length: 1, next: B}", "{}", "model:2: error: unknown state 'B'"},
        {"parts:\n- {ellipsoid: 1, color: '#ffffff', decals: [{oval: 1, at: 5}]}", "{}", "model:2: error: the decal"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Read(row[0], row[1]); },
                    testing::ThrowsMessage<bake::ContentError>(testing::StartsWith(row[2])));
    }
}

// Plays one small model on an animator. Joint 0 is the root, 1 and 2 are the leg and its mirror
// image, and 4 and 5 are the two variants of the eyes.
class ModelTest : public support::EngineTest {
protected:
    /// Where the joint has carried the origin.
    Vec3 Place(int joint) { return m_animator->PaletteFor(m_model)[joint][3]; }

    void SetUp() override {
        EngineTest::SetUp();
        m_animator = engine::SceneObject::Create("Doll")->Add<engine::Animator>();
    }

    // The piece brings the joints, Idle and a Walk for the legs. The model's own Walk adds a root
    // track to that one and leaves its loop and leg track in force.
    const Model m_model = Read(R"(
use: [piece]
parts: [{ellipsoid: 1, color: '#ffffff'}]
states:
  Walk: {tracks: [{joint: root, move: [[0, 0, 7]]}]}
  Jump: {length: 1, next: Idle, fade: 0, tracks: [{joint: root, move: [0, [0, 4, 0]]}]}
  Fall: {length: 1, fade: 0.5, tracks: [{joint: root, move: [[0, -2, 0]]}, {joint: eyes, show: shut}]})",
                               R"(
joints: {leg: {mirror: true}, eyes: {variants: [open, shut]}}
states:
  Idle: {loop: 1}
  Walk: {loop: 2, fade: 0, tracks: [{joint: leg, alternate: true, move: [0, [1, 0, 0]]}]})");
    engine::Ref<engine::Animator> m_animator;
};

TEST_F(ModelTest, ALoopIsNotRestartedAndMovesMirroredJointsInTurn) {
    constexpr int kRightLeg = 1, kLeftLeg = 2;
    m_animator->Play("Walk");
    // 60 frames are one second, half of Walk's loop, so the right leg is at its far key and the
    // left, half a loop apart, at its first.
    Step(60);
    // A restart here would put the right leg back at 0.
    m_animator->Play("Walk");
    EXPECT_NEAR(Place(kRightLeg).x, 1, 1e-3);
    EXPECT_NEAR(Place(kLeftLeg).x, 0, 1e-3);
    // The leg has no z movement of its own; the 7 comes from the root that carries it.
    EXPECT_NEAR(Place(kLeftLeg).z, 7, 1e-3);
    // Four seconds in all make two full loops, so the legs have changed places. The left one moves
    // to -1 because its track is mirrored.
    Step(180);
    EXPECT_NEAR(Place(kRightLeg).x, 0, 1e-3);
    EXPECT_NEAR(Place(kLeftLeg).x, -1, 1e-3);
}

TEST_F(ModelTest, AStateHandsOverToItsNextOrFadesInAndHolds) {
    constexpr int kOpenEyes = 4, kShutEyes = 5;
    m_animator->Play("Jump");
    // Half of Jump's one second, so the root is halfway to 4; with a fade of 0 nothing is blended
    // in.
    Step(30);
    EXPECT_NEAR(Place(0).y, 2, 1e-3);
    // Jump ended 30 frames ago and Idle, its next, does not move the root.
    Step(60);
    EXPECT_NEAR(Place(0).y, 0, 1e-3);
    EXPECT_EQ(m_animator->State(), "Idle");

    m_animator->Play("Fall");
    // 15 frames are 0.25 seconds, half of Fall's fade, so the root is midway between Idle's 0 and
    // Fall's -2.
    Step(15);
    EXPECT_NEAR(Place(0).y, -1, 1e-3);
    // Long past Fall's length; with neither a loop nor a next state it keeps its last pose.
    Step(300);
    EXPECT_NEAR(Place(0).y, -2, 1e-3);
    // A variant that is not shown has its matrix scaled to zero, which collapses its vertices to a
    // point.
    EXPECT_EQ(m_animator->PaletteFor(m_model)[kOpenEyes][0][0], 0);
    EXPECT_EQ(m_animator->PaletteFor(m_model)[kShutEyes][0][0], 1);
}

TEST_F(ModelTest, ADamagedFileIsRefused) {
    const std::string bytes = m_model.Encode();
    // Decoding and encoding again must give the same bytes, so no field is lost on the way.
    EXPECT_EQ(Model::Decode(bytes, engine::Resources())->Encode(), bytes);
    // Cuts the file near its start, in the middle and one byte short of its end.
    for (const std::size_t size : {std::size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THROW(Model::Decode(bytes.substr(0, size), engine::Resources()), std::runtime_error);
    }
    Model stray = m_model;
    // The data is complete this time, but the index points far beyond the vertices.
    stray.coarse.indices.back() = 1 << 20;
    EXPECT_THROW(Model::Decode(stray.Encode(), engine::Resources()), std::runtime_error);
}

TEST_F(ModelTest, EveryCharacterHasEveryStateThatTheGamePlays) {
    // Needs the game's baked characters. One that cannot be loaded ends the test, while absent
    // states are all listed by name.
    for (const std::string name : {"Bear", "Rabbit", "Penguin", "Frog", "Robot", "Dragon"}) {
        const auto model = engine::Resources().Load<Model>("Character/" + name);
        ASSERT_TRUE(model) << name;
        for (const char* state :
             {"Idle", "Run", "Trapped", "Save", "Ride", "Die", "Throw", "Immortal", "Diz", "Win", "Fail"}) {
            EXPECT_TRUE(model->FindState(state)) << name << " " << state;
        }
    }
}

}  // namespace
