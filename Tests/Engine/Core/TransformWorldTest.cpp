/*
 * Compares the world matrix, rotation, scale and position that a Transform reports with values
 * rebuilt from the local ones along the parent chain. FreshOf does the rebuilding and
 * ExpectCurrent the comparing. The first test applies one change per case to a small tree and
 * reads before and after it, so a world value kept too long shows up as a difference. The second
 * does the same for a component that reads its place in OnEnable, in the middle of being moved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// The world values worked out afresh from the local values, the root's first.
struct Fresh {
    Matrix4x4 matrix;
    Quaternion rotation;
    Vector3 scale;
};

// Collects the chain root first, then multiplies each child on the right. The order of the
// multiplications matters, since float rounding depends on it and the results are compared for
// exact equality.
Fresh FreshOf(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parent()) chain.insert(chain.begin(), p);
    Fresh f{Matrix4x4::TRS(chain[0]->localPosition(), chain[0]->localRotation(), chain[0]->localScale()),
            chain[0]->localRotation(), chain[0]->localScale()};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Transform& c = *chain[i];
        f.matrix = f.matrix * Matrix4x4::TRS(c.localPosition(), c.localRotation(), c.localScale());
        f.rotation = f.rotation * c.localRotation();
        f.scale = Vector3::Scale(f.scale, c.localScale());
    }
    return f;
}

void ExpectCurrent(const Transform& t) {
    const Fresh f = FreshOf(t);
    const Matrix4x4 m = t.localToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.m[i], f.matrix.m[i]) << "element " << i;
    EXPECT_EQ(t.rotation(), f.rotation);
    EXPECT_EQ(t.lossyScale(), f.scale);
    const Transform* parent = t.parent();
    // The position is the local one put through the parent's matrix, not read out of the object's
    // own matrix, whose rounding may differ; a root's is its local position untouched.
    EXPECT_EQ(t.position(), parent ? FreshOf(*parent).matrix.MultiplyPoint(t.localPosition()) : t.localPosition());
}

// Reads its world values when it is switched on.
struct PlaceReader : Behaviour {
    Vector3 origin, scale;
    Quaternion rotation;
    // Does not run while an ancestor is inactive, so it first runs in the move that brings the
    // object under an active parent.
    void OnEnable() override {
        origin = transform()->TransformPoint({});
        scale = transform()->lossyScale();
        rotation = transform()->rotation();
    }
};

// The world values read after a write anywhere above are those of the tree as it now stands, bit
// for bit, however often they were read before.
TEST(TransformWorld, ReadsFollowEveryWriteToTheObjectOrAnAncestor) {
    struct Tree {
        GameObject *root, *middle, *leaf, *other;
        RectTransform* panel;  // a stretched rectangle holding a point-anchored one
        RectTransform* hook;
    };
    struct Case {
        const char* change;
        std::function<void(Tree&)> apply;
        bool onHook;
    };
    // World-space writes, such as moving the leaf to (1, 1, 0) or keeping the middle's place, are
    // checked for agreement between local and world values, not for the place reached.
    const std::vector<Case> cases = {
        {"nothing", [](Tree&) {}, false},
        {"the root moves", [](Tree& t) { t.root->transform()->SetLocalPosition({4, -2, 1}); }, false},
        {"the middle turns",
         [](Tree& t) { t.middle->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 33)); }, false},
        {"the middle grows", [](Tree& t) { t.middle->transform()->SetLocalScale({2, 0.5f, 1}); }, false},
        {"the leaf moves in the world",
         [](Tree& t) { t.leaf->transform()->SetPosition({1, 1, 0}); }, false},
        {"the middle goes under the other keeping its place",
         [](Tree& t) { t.middle->transform()->SetParent(t.other->transform()); }, false},
        {"the middle goes under the other keeping its local values",
         [](Tree& t) { t.middle->transform()->SetParent(t.other->transform(), false); }, false},
        {"the root gets a parent",
         [](Tree& t) { t.root->transform()->SetParent(t.other->transform(), false); }, false},
        {"the leaf becomes a root", [](Tree& t) { t.leaf->transform()->SetParent(nullptr, false); }, false},
        {"the panel is resized", [](Tree& t) { t.panel->SetSizeDelta({40, 10}); }, true},
        {"the panel turns", [](Tree& t) { t.panel->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Built anew for each case, so that a change does not carry over into the next.
        Tests::FrameRunner run;
        Tree t;
        t.root = GameObject::Create("Root");
        t.root->transform()->SetLocalPosition({1, 2, 0});
        t.middle = GameObject::Create("Middle", t.root->transform());
        t.middle->transform()->SetLocalPosition({0, 3, 0});
        t.middle->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 15));
        t.middle->transform()->SetLocalScale({1.5f, 1.5f, 1});
        t.leaf = GameObject::Create("Leaf", t.middle->transform());
        t.leaf->transform()->SetLocalPosition({0.5f, -0.25f, 0});
        t.other = GameObject::Create("Other");
        t.other->transform()->SetLocalPosition({-7, 5, 0});
        t.other->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -40));
        t.other->transform()->SetLocalScale({3, 3, 1});
        GameObject* panel = GameObject::CreateUI("Panel", t.root->transform());
        t.panel = static_cast<RectTransform*>(panel->transform());
        t.panel->SetSizeDelta({20, 30});
        GameObject* hook = GameObject::CreateUI("Hook", t.panel);
        t.hook = static_cast<RectTransform*>(hook->transform());
        // With both anchors at (1, 1) the hook follows that corner of the panel: its place depends
        // on the panel's size as well as its position.
        t.hook->SetAnchors({1, 1}, {1, 1});
        t.hook->SetSizeDelta({0, 0});
        t.hook->SetAnchoredPosition({-2, -3});
        const Transform& read = c.onHook ? *t.hook : *t.leaf->transform();
        // Read twice before, so that any value kept from the first read is used by the second.
        ExpectCurrent(read);
        ExpectCurrent(read);
        const Vector3 before = read.position();
        c.apply(t);
        ExpectCurrent(read);
        // FreshOf starts from the hook's own local position, so a stale one would agree with
        // itself; only a comparison with the old place shows that the resize reached the hook.
        if (std::string(c.change) == "the panel is resized") {
            EXPECT_NE(read.position(), before);
        }
        run.Step();
        ExpectCurrent(read);
    }
}

// Switched on by its move under an active parent, a component already reads its new place.
TEST(TransformWorld, AnObjectSwitchedOnByAMoveReadsItsNewPlace) {
    Tests::FrameRunner run;
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* box = GameObject::Create("Box", shelf->transform());
    box->transform()->SetLocalPosition({1, 0, 0});
    auto* reader = box->AddComponent<PlaceReader>();
    GameObject* stage = GameObject::Create("Stage");
    stage->transform()->SetLocalPosition({10, 20, 0});
    stage->transform()->SetLocalScale({2, 2, 1});
    stage->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // These reads give the old world values a chance to be kept; the shelf was never moved, so
    // they equal the local ones.
    EXPECT_EQ(box->transform()->TransformPoint({}), (Vector3{1, 0, 0}));
    EXPECT_EQ(box->transform()->lossyScale(), Vector3::One());
    EXPECT_EQ(box->transform()->rotation(), Quaternion::Identity());
    // Activation happens inside this call, so the new parent must be in force before OnEnable
    // runs. The local (1, 0, 0) is scaled to (2, 0, 0), turned a quarter to (0, 2, 0) and moved to
    // about (10, 22, 0).
    box->transform()->SetParent(stage->transform(), false);
    const Fresh now = FreshOf(*box->transform());
    EXPECT_EQ(reader->origin, now.matrix.MultiplyPoint(Vector3{}));
    EXPECT_EQ(reader->scale, now.scale);
    EXPECT_EQ(reader->rotation, now.rotation);
    ExpectCurrent(*box->transform());
}

}  // namespace
