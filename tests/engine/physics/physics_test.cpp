/*
 * Builds small scenes of unit blocks, capsule walkers and a trigger ball, steps the engine and
 * compares positions, contact callbacks and ray hits with values worked out by hand. Velocities
 * are per second and a step is a sixtieth of one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kRadius = 0.3f;

class Feeler : public ContactListener {
public:
    // One letter for each callback, so a single comparison checks both their order and their
    // number.
    std::string heard;

private:
    void OnContactBegin(Collider&) override { heard += 'b'; }
    void OnContactStay(Collider&) override { heard += 's'; }
    void OnContactEnd(Collider&) override { heard += 'e'; }
};

class PhysicsTest : public support::EngineTest {
protected:
    static ObjectRef Place(std::string_view json, Vec3 position) {
        const ObjectRef object = Build(json);
        object->SetPosition(position);
        return object;
    }

    // Spans half a unit to each side of its position and from 0 to 1 in height.
    static ObjectRef Block(float x, float z) {
        return Place(R"({"name": "Block", "BoxCollider": {"center": [0, 0.5, 0]}})", {x, 0, z});
    }

    static ObjectRef Walker(float x, float z, Vec3 velocity) {
        const ObjectRef walker = Place(R"({"name": "Walker", "RigidBody": {},
            "CapsuleCollider": {"center": [0, 0.5, 0], "radius": 0.3, "group": 1}})",
                                       {x, 0, z});
        walker->Get<RigidBody>()->SetVelocity(velocity);
        return walker;
    }
};

TEST_F(PhysicsTest, ABodySlidesAlongAWallOfBlocksWithoutFeelingTheSeams) {
    for (int x = 0; x < 10; ++x) Block(static_cast<float>(x), 1);
    // Moves 0.1 a frame towards the wall, whose face is at z 0.5, and so touches it at 0.2 after
    // two frames. Along the wall it must keep its full 0.05 a frame, as a catch on a seam would
    // show in x.
    const ObjectRef walker = Walker(0, 0, {3, 0, 6});
    Step(2);
    for (int frame = 3; frame < 150; ++frame) {
        Step();
        ASSERT_NEAR(walker->Position().z, 0.5f - kRadius, 1e-3f);
        ASSERT_NEAR(walker->Position().x, static_cast<float>(frame) * 0.05f, 1e-3f);
    }
}

TEST_F(PhysicsTest, GroupsHeightsAndIgnoredPairsLetABodyPass) {
    const ObjectRef block = Block(1, 0);
    const ObjectRef stopped = Walker(0, 0, {2, 0, 0});
    const ObjectRef flying = Walker(-0.7f, 0, {2, 0, 0});
    // The walkers share group 1 and pass through each other. In two seconds a free one covers 4
    // units: from -1.4 to 2.6, and from -0.7 to 3.3.
    const ObjectRef ghost = Walker(-1.4f, 0, {2, 0, 0});
    flying->Get<Collider>()->SetCenter({0, 1.5f, 0});
    ghost->Get<Collider>()->Ignore(*block->Get<Collider>());
    // An ignored pair must stay ignored when one of the two is switched off and on.
    block->SetActive(false);
    block->SetActive(true);
    Wait(2);
    EXPECT_NEAR(stopped->Position().x, 0.5f - kRadius, 1e-3f);
    EXPECT_NEAR(flying->Position().x, 3.3f, 0.05f);
    EXPECT_NEAR(ghost->Position().x, 2.6f, 0.05f);
}

TEST_F(PhysicsTest, AnIntruderNeverSqueezesABodyIntoAWall) {
    Block(1, 0);
    const ObjectRef walker = Walker(0.1f, 0, {});
    // Covers x from -0.6 to 0.4 and so holds the walker's centre. The walker may give way only up
    // to 0.2, where it touches the first block.
    Block(-0.1f, 0);
    Wait(1);
    EXPECT_NEAR(walker->Position().x, 0.5f - kRadius, 1e-3f);
}

TEST_F(PhysicsTest, AChildsListenerHearsContactsBeginStayAndEnd) {
    const Ref<Collider> block = Block(0, 0)->Get<Collider>();
    const ObjectRef parent = SceneObject::Create("Parent");
    const Ref<Feeler> feeler = Build(R"({"name": "Ball", "SphereCollider": {"trigger": true}})", parent)->Add<Feeler>();
    Step(3);
    // Moves only the parent; the ball's collider has to follow. The second step out here adds no
    // letter.
    parent->SetPosition({5, 0, 0});
    Step(2);
    parent->SetPosition({0.9f, 0, 0});
    Step();
    EXPECT_EQ(feeler->heard, "bsseb");

    // Switched off and on again where it overlaps, a collider begins a new contact.
    block->SetEnabled(false);
    Step();
    block->SetEnabled(true);
    Step();
    EXPECT_EQ(feeler->heard, "bssebeb");
}

TEST_F(PhysicsTest, RaysMeetTheNearestColliderThatDoesNotHoldTheirOrigin) {
    const ObjectRef home = Block(0, 0);
    Block(6, 0);
    const ObjectRef near = Block(3, 0);
    Physics& physics = Physics::Current();

    // Starts inside the block at 0, which is passed over. The block at 3 has its face at 2.5 and
    // wins over the one at 6, though that was made earlier.
    const std::optional<RaycastHit> level = physics.Raycast({{0, 0.5f, 0}, {1, 0, 0}}, 1000);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->collider, near->Get<Collider>());
    EXPECT_NEAR(level->distance, 2.5f, 1e-3f);
    EXPECT_FALSE(physics.Raycast({{0, 0.5f, 0}, {1, 0, 0}}, 2));
    EXPECT_FALSE(physics.Raycast({{0, 1.5f, 0}, {1, 0, 0}}, 1000));

    const std::optional<RaycastHit> down = physics.Raycast({{0.2f, 23, 0.2f}, {0, -1, 0}}, 1000);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, home->Get<Collider>());
    EXPECT_NEAR(down->point.y, 1, 1e-3f);
    // Falls through the gap between 0.5 and 2.5.
    EXPECT_FALSE(physics.Raycast({{1.5f, 23, 0}, {0, -1, 0}}, 1000));
}

}  // namespace
}  // namespace engine
