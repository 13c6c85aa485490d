#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// A small deterministic generator, so that every run builds the same scenes.
struct Lcg {
    std::uint32_t state;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Folds every bit of every hit into one value: the cast results of a scene, exactly.
struct Fingerprint {
    std::uint64_t value = 1469598103934665603ull;
    int hits = 0;
    void Add(std::uint32_t bits) {
        for (int i = 0; i < 4; ++i) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(float f) { Add(std::bit_cast<std::uint32_t>(f)); }
    void Add(const RaycastHit2D& hit, const std::vector<Collider2D*>& colliders) {
        std::uint32_t index = 0xffffffffu;
        for (std::size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i] == hit.collider.Get()) index = static_cast<std::uint32_t>(i);
        Add(index);
        if (!hit) return;
        ++hits;
        for (float f : {hit.point.x, hit.point.y, hit.normal.x, hit.normal.y, hit.centroid.x, hit.centroid.y,
                        hit.distance, hit.fraction})
            Add(f);
    }
};

struct CastScene {
    const char* name;
    std::function<void(std::vector<Collider2D*>&, Lcg&)> build;
    std::uint64_t fingerprint;
    int hits;
};

CircleCollider2D* AddCircle(std::vector<Collider2D*>& all, Vector2 at, float radius, Transform* parent = nullptr,
                            int layer = 0) {
    auto* go = GameObject::Create("Circle", parent);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(Vector3(at));
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    all.push_back(c);
    return c;
}

BoxCollider2D* AddBox(std::vector<Collider2D*>& all, Vector2 at, Vector2 size, float degrees, float edge = 0,
                      int layer = 0) {
    auto* go = GameObject::Create("Box");
    go->SetLayer(layer);
    go->transform()->SetPosition(Vector3(at));
    go->transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
    auto* b = go->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    b->SetEdgeRadius(edge);
    all.push_back(b);
    return b;
}

// A field of bubbles under one moved, turned and scaled parent between two walls and a top wall.
void Field(std::vector<Collider2D*>& all, Lcg& rng) {
    AddBox(all, {-5.5f, 0}, {1, 40}, 0);
    AddBox(all, {5.5f, 0}, {1, 40}, 0);
    AddBox(all, {0, 12}, {12, 1}, 0);
    Transform* grid = GameObject::Create("Grid")->transform();
    grid->SetPosition({0.3f, 2, 0});
    grid->SetLocalScale({1.1f, 1.1f, 1});
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 9; ++col) {
            if (rng.Next(0, 1) < 0.2f) continue;
            const float x = -4 + static_cast<float>(col) + (row % 2 ? 0.5f : 0);
            AddCircle(all, {x, 9 - 0.866f * static_cast<float>(row)}, 0.5f, grid, row % 3 == 0 ? 9 : 0);
        }
}

// Turned, rounded and scattered boxes and circles, some of them triggers, on a few layers.
void Scatter(std::vector<Collider2D*>& all, Lcg& rng) {
    for (int i = 0; i < 40; ++i) {
        const Vector2 at{rng.Next(-8, 8), rng.Next(-8, 8)};
        const int layer = static_cast<int>(rng.Next(0, 3));
        Collider2D* c = rng.Next(0, 1) < 0.5f
                            ? static_cast<Collider2D*>(AddCircle(all, at, rng.Next(0.1f, 1.2f), nullptr, layer))
                            : AddBox(all, at, {rng.Next(0.2f, 2), rng.Next(0.2f, 2)}, rng.Next(0, 90),
                                     rng.Next(0, 1) < 0.3f ? 0.2f : 0, layer);
        if (rng.Next(0, 1) < 0.25f) c->SetIsTrigger(true);
        if (rng.Next(0, 1) < 0.15f) c->SetOffset({0.3f, -0.2f});
    }
}

// Equal shapes at equal places: the one that joined first is hit; one switched off and on again
// joins last.
void Ties(std::vector<Collider2D*>& all, Lcg&) {
    for (int i = 0; i < 3; ++i) AddCircle(all, {0, 5}, 0.5f);
    for (int i = 0; i < 3; ++i) AddBox(all, {3, 5}, {1, 1}, 0);
    all[0]->SetEnabled(false);
    all[0]->SetEnabled(true);
    all[4]->gameObject()->SetActive(false);
}

// Shapes moved, resized, re-parented, given bodies and switched off after the last step, which
// the casts see at once.
void MovedSinceTheStep(std::vector<Collider2D*>& all, Lcg& rng) {
    Scatter(all, rng);
    Transform* holder = GameObject::Create("Holder")->transform();
    for (std::size_t i = 0; i < all.size(); i += 3) {
        Transform* t = all[i]->transform();
        t->SetPosition(t->position() + Vector3(rng.Next(-1, 1), rng.Next(-1, 1), 0));
    }
    for (std::size_t i = 1; i < all.size(); i += 7)
        if (auto* circle = dynamic_cast<CircleCollider2D*>(all[i])) circle->SetRadius(circle->radius() * 1.5f);
    for (std::size_t i = 2; i < all.size(); i += 9) all[i]->transform()->SetParent(holder);
    holder->SetPosition({0.5f, -0.25f, 0});
    for (std::size_t i = 4; i < all.size(); i += 11) all[i]->SetEnabled(false);
    all[5]->gameObject()->AddComponent<Rigidbody2D>()->SetGravityScale(0);
}

// Rays and circle casts from a ring of starts and from inside shapes, bounded and unbounded, on
// every mask of the scenes' layers.
Fingerprint CastAll(const std::vector<Collider2D*>& all, Lcg& rng) {
    Fingerprint f;
    const int masks[] = {LayerMask::ALL, 1 << 0, (1 << 9) | (1 << 1), 1 << 2, 0};
    for (int i = 0; i < 160; ++i) {
        Vector2 origin{rng.Next(-9, 9), rng.Next(-9, 9)};
        if (i % 10 == 0 && !all.empty()) {
            const Collider2D::WorldShape s = all[static_cast<std::size_t>(i) % all.size()]->worldShape();
            origin = s.center;
        }
        const float angle = rng.Next(0, 6.2831853f);
        const Vector2 direction{std::cos(angle) * 2, std::sin(angle) * 2};
        const int mask = masks[i % 5];
        const float distance = i % 3 == 0 ? Physics2D::INFINITY_DISTANCE : rng.Next(0, 14);
        f.Add(Physics2D::Raycast(origin, direction, distance, mask), all);
        f.Add(Physics2D::CircleCast(origin, rng.Next(0.05f, 0.8f), direction, distance, mask), all);
        if (i % 16 == 0) f.Add(Physics2D::CircleCast(origin, 0.4f, {0, 0}, distance, mask), all);
    }
    // The limit line's fan: vertical rays across the field.
    for (int i = 0; i < 13; ++i)
        f.Add(Physics2D::Raycast({-3.12f + 0.52f * static_cast<float>(i), -6}, {0, 1}, 100), all);
    return f;
}

// The values were taken from the casts that test every collider in turn; any change to how the
// casts pick colliders must keep them bit for bit.
const CastScene SCENES[] = {
    {"field", Field, 0xebcac0bb2c86da12ull, 130},
    {"scatter", Scatter, 0xdfa6578f7fd3047cull, 143},
    {"ties", Ties, 0x4932e314d1baa307ull, 40},
    {"moved since the step", MovedSinceTheStep, 0x4b78e868744e5fb3ull, 177},
};

TEST(CastTable, EveryCastOfEverySceneGivesTheSameHitsBitForBit) {
    LayerMask::SetLayerName(9, "Bubble");
    for (const CastScene& scene : SCENES) {
        SCOPED_TRACE(scene.name);
        Tests::FrameRunner run;
        Physics2D::SetGravity({0, 0});
        std::vector<Collider2D*> all;
        Lcg rng{1234u};
        all.reserve(256);
        if (std::string(scene.name) == "moved since the step") {
            // Built and stepped first, then changed without a step.
            Scatter(all, rng);
            run.Step();
            all.clear();
        }
        scene.build(all, rng);
        if (std::string(scene.name) != "moved since the step") run.Step();
        Lcg casts{99u};
        const Fingerprint first = CastAll(all, casts);
        EXPECT_EQ(first.value, scene.fingerprint);
        EXPECT_EQ(first.hits, scene.hits);
        // Nothing moved: the same casts again give the same.
        Lcg again{99u};
        EXPECT_EQ(CastAll(all, again).value, first.value);
    }
}

TEST(CastTable, EqualShapesGoToTheColliderThatJoinedFirst) {
    Tests::FrameRunner run;
    std::vector<Collider2D*> all;
    for (int i = 0; i < 3; ++i) AddCircle(all, {0, 5}, 0.5f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), all[0]);
    all[0]->SetEnabled(false);
    all[0]->SetEnabled(true);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), all[1]);
    all[1]->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), all[2]);
    // From inside all three, as well.
    EXPECT_EQ(Physics2D::CircleCast({0, 5}, 0.1f, {1, 0}).collider.Get(), all[2]);
    all[2]->transform()->SetPosition({0, 50, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), all[0]);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 10).collider.Get(), all[0]);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 60, LayerMask::ALL).distance, 4.5f);
}

}  // namespace
