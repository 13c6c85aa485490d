/*
 * Checks that a collider's world bounds follow its transform, size and state, and how Bounds
 * values merge. The fixture tests change a box and read its bounds again without a step, so
 * changes must show at once.
 */
#include "Engine/Physics2D/Collider2D.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

void ExpectBox(const Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_NEAR(b.min().x, min.x, 1e-4f);
    EXPECT_NEAR(b.min().y, min.y, 1e-4f);
    EXPECT_NEAR(b.min().z, min.z, 1e-4f);
    EXPECT_NEAR(b.max().x, max.x, 1e-4f);
    EXPECT_NEAR(b.max().y, max.y, 1e-4f);
    EXPECT_NEAR(b.max().z, max.z, 1e-4f);
}

class Collider2DTest : public ::testing::Test {
protected:
    BoxCollider2D* Box(Vector3 position, Vector2 size) {
        auto* go = GameObject::Create("Box");
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    Tests::FrameRunner run;
};

TEST_F(Collider2DTest, ABoxsBoundsFollowItsObjectOffsetScaleAndTurn) {
    BoxCollider2D* box = Box({4, 3, 2}, {4, 2});
    ExpectBox(box->bounds(), {2, 2, 2}, {6, 4, 2});  // no contact skin is added

    box->SetOffset({1, -1});
    // Scale applies to the offset too: 4 + 1 * 2 = 6 and 3 - 1 * 0.5 = 2.5.
    box->transform()->SetLocalScale({2, 0.5f, 1});
    ExpectBox(box->bounds(), {2, 2, 2}, {10, 3, 2});  // centre (6, 2.5), size 8 x 1

    box->transform()->SetLocalScale({1, 1, 1});
    box->SetOffset({});
    // A quarter turn swaps the 4 x 2 extents to 2 x 4 about (4, 3).
    box->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    ExpectBox(box->bounds(), {3, 1, 2}, {5, 5, 2});

    // The radius adds 0.5 on each side in x and y; z stays flat.
    box->SetEdgeRadius(0.5f);
    ExpectBox(box->bounds(), {2.5f, 0.5f, 2}, {5.5f, 5.5f, 2});
}

TEST_F(Collider2DTest, AZeroSizeOrSwitchedOffColliderNeverFails) {
    BoxCollider2D* flat = Box({1, 1, 0}, {0, 0});
    ExpectBox(flat->bounds(), {1, 1, 0}, {1, 1, 0});
    BoxCollider2D* off = Box({5, 5, 0}, {2, 2});
    off->SetEnabled(false);
    EXPECT_EQ(off->bounds(), Bounds{});
    // Enabled again so that the inactive object alone accounts for the next result.
    off->SetEnabled(true);
    off->gameObject()->SetActive(false);
    EXPECT_EQ(off->bounds(), Bounds{});
}

TEST(Bounds, EncapsulatingGrowsToHoldBoth) {
    Bounds b;
    // A default Bounds is a point at the origin, not an empty set, so the minimum stays at zero.
    b.Encapsulate(Bounds::FromMinMax({2, 2, 0}, {6, 4, 0}));
    ExpectBox(b, {0, 0, 0}, {6, 4, 0});
    EXPECT_EQ(b.center, (Vector3{3, 2, 0}));
    EXPECT_EQ(b.size(), (Vector3{6, 4, 0}));
}

}  // namespace
