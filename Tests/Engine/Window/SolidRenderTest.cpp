/*
 * Checks how 3D solids become flat-shaded polygons on the screen, from the meshes themselves
 * through projection, culling, near-plane cutting, depth order and shading to the final picture
 * with sprites and UI on top. A test places the main camera, adds solids, and then asks
 * SolidDrawList for faces or the window for pixels; the expected places come from projecting world
 * points through that same camera. Solids live in a shared scene, so a test that loops over cases
 * destroys its own and steps the runner before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Render3D/MeshRenderer.h"
#include "Engine/Render3D/PrimitiveMesh.h"
#include "Engine/Render3D/SolidDrawList.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"
#include "Engine/Window/DrawGeometry.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameDifference.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// Quaternion::Euler takes degrees, while atan2 and asin give radians.
constexpr float kDegrees = 180.0f / 3.14159265358979f;
const Color kBackground{0.5f, 0.5f, 0.5f, 1};
// Half of 255 is 127.5, which rounds up to 128. It must stay in step with kBackground, because
// Covered tells drawn pixels from undrawn ones by exact equality.
const Color32 kBackgroundPixel{128, 128, 128, 255};

// Uses the engine's own conversion to bytes, so that expected colours round just as drawn ones do.
Color32 Pixel(Color c) {
    return {Draw::ToByte(c.r), Draw::ToByte(c.g), Draw::ToByte(c.b), Draw::ToByte(c.a)};
}

struct Pose {
    Vector3 position;
    Vector3 lookAt;
};

// Turned from its place to look at a point, without roll.
Quaternion Looking(Vector3 from, Vector3 to) {
    // The two points must differ, or there is no direction to normalise.
    const Vector3 d = (to - from).Normalized();
    // No yaw means looking along +z: from (0, 0, -5) to the origin the direction is (0, 0, 1), and
    // atan2(0, 1) is 0.
    const float yaw = std::atan2(d.x, d.z) * kDegrees;
    // Positive pitch looks down, hence the sign: from (0, 1, -1) to the origin d.y is about
    // -0.707, which gives +45.
    const float pitch = -std::asin(d.y) * kDegrees;
    return Quaternion::Euler(pitch, yaw, 0);
}

// A 400 x 600 screen seen by a perspective main camera (60 degrees tall), on a grey background.
class SolidRenderTest : public ::testing::Test {
protected:
    SolidRenderTest() {
        Screen::SetResolution(400, 600);
        window.backgroundColor = kBackground;
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::MAIN_CAMERA_TAG);
        camera = object->AddComponent<Camera>();
    }

    void Place(Pose pose) {
        camera->transform()->SetPosition(pose.position);
        camera->transform()->SetRotation(Looking(pose.position, pose.lookAt));
    }

    MeshRenderer* Solid(PrimitiveShape shape, Vector3 at, Vector3 scale, Color color,
                        Quaternion rotation = Quaternion::Identity()) {
        GameObject* object = GameObject::Create("Solid");
        object->transform()->SetPosition(at);
        object->transform()->SetRotation(rotation);
        object->transform()->SetLocalScale(scale);
        auto* solid = object->AddComponent<MeshRenderer>();
        // shape and color are plain fields, set without any call that could announce a change, so
        // the draw list has to read them afresh each time.
        solid->shape = shape;
        solid->color = color;
        return solid;
    }

    // Shares its name with the engine's Screen class. Screen::SetResolution in the constructor
    // still finds the class, since a name before :: is looked up only among types and namespaces.
    Vector3 Screen(Vector3 world) const { return camera->ProjectToScreen(world); }

    // The pixels not of the background, as a box of whole pixels [x0, x1) x [y0, y1).
    static Draw::Span Covered(const Texture2D& frame) {
        // Starts inside out, so the first drawn pixel sets all four sides. If nothing is drawn it
        // stays that way, and x1 == 0 then tells of an empty picture.
        Draw::Span s{frame.width(), frame.height(), 0, 0};
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (!(frame.GetPixel(x, y) == kBackgroundPixel))
                    s = {std::min(s.x0, x), std::min(s.y0, y), std::max(s.x1, x + 1), std::max(s.y1, y + 1)};
        return s;
    }

    Color32 At(const Texture2D& frame, Vector3 screen) const {
        // Cutting off the fraction gives the pixel that holds the point: 200.7 falls in column
        // 200.
        return frame.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Window& window = Window::Get();
    Camera* camera = nullptr;
};

TEST(PrimitiveMesh, EverySolidIsClosedTurnedOutwardAndOfItsSize) {
    struct Case {
        PrimitiveShape shape;
        const char* name;
        Vector3 half;  // the largest |x|, |y|, |z| of its corners
        // An open surface has no inside to point away from, so its faces are tested against
        // straight up.
        bool closed;
    };
    // At scale 1 the cylinder and the capsule are 2 tall and the plane is 10 x 10, while the
    // others fit a unit box; places and scales in the tests below build on these sizes.
    for (const Case& c : {Case{PrimitiveShape::Cube, "cube", {0.5f, 0.5f, 0.5f}, true},
                          Case{PrimitiveShape::Sphere, "sphere", {0.5f, 0.5f, 0.5f}, true},
                          Case{PrimitiveShape::Cylinder, "cylinder", {0.5f, 1, 0.5f}, true},
                          Case{PrimitiveShape::Capsule, "capsule", {0.5f, 1, 0.5f}, true},
                          Case{PrimitiveShape::Plane, "plane", {5, 0, 5}, false}}) {
        SCOPED_TRACE(c.name);
        const PrimitiveMesh& mesh = PrimitiveMesh::Of(c.shape);
        ASSERT_FALSE(mesh.corners.empty());
        // corners holds one entry for each face, the number of its corners, so its size is the
        // number of faces.
        EXPECT_LE(mesh.corners.size(), 200u);
        Vector3 reach{};
        for (Vector3 v : mesh.vertices)
            reach = {std::max(reach.x, std::fabs(v.x)), std::max(reach.y, std::fabs(v.y)),
                     std::max(reach.z, std::fabs(v.z))};
        EXPECT_NEAR(reach.x, c.half.x, 1e-4f);
        EXPECT_NEAR(reach.y, c.half.y, 1e-4f);
        EXPECT_NEAR(reach.z, c.half.z, 1e-4f);
        // A closed surface's areas cancel; each face points away from the centre (up for the plane).
        Vector3 sum{};
        // The index list is flat: each face begins where the one before ended, so next moves on by
        // each count and must finish exactly at the end of the list.
        std::size_t next = 0;
        for (std::uint16_t count : mesh.corners) {
            std::vector<Vector3> face;
            Vector3 centre{};
            for (std::size_t i = next; i < next + count; ++i) {
                face.push_back(mesh.vertices[mesh.indices[i]]);
                // A sum and not an average, since only the sign of the dot product below matters.
                centre = centre + face.back();
            }
            next += count;
            // The length of this normal grows with the face's area, whatever its number of
            // corners, so a length near zero betrays a collapsed face.
            const Vector3 n = NewellNormal(face.data(), face.size());
            EXPECT_GT(n.Magnitude(), 1e-6f);
            // The closed solids are convex and surround the origin, so an outward normal and the
            // middle of its face lie on the same side.
            EXPECT_GT(Vector3::Dot(n, c.closed ? centre : Vector3{0, 1, 0}), 0);
            // A missing face, or one turned the wrong way, would leave its area uncancelled in
            // this sum.
            sum = sum + n;
        }
        EXPECT_EQ(next, mesh.indices.size());
        if (c.closed) {
            EXPECT_LT(sum.Magnitude(), 1e-4f);
        }
    }
}

// The drawn pixels of a cube fill the box of its corners seen through the camera.
TEST_F(SolidRenderTest, ACubeFillsTheBoxOfItsProjectedCorners) {
    struct Case {
        const char* name;
        Pose camera;
        Vector3 at, scale, centre;
        Quaternion rotation;
        int faces;
    };
    // The scale of -1 in the last case reverses the winding of each face. It must still show the
    // front and not the back, which lies farther away and would fill a smaller box.
    const Case cases[] = {
        {"head on", {{0, 0, -5}, {0, 0, 0}}, {0, 0, 0}, {1, 1, 1}, {}, Quaternion::Identity(), 1},
        {"from above, right and front",
         {{3, 3, -6}, {0, 0, 0}},
         {0, 0, 0},
         {1, 1, 1},
         {},
         Quaternion::Identity(),
         3},
        {"turned and stretched",
         {{0, 1, -6}, {0, 0, 0}},
         {0.5f, 0, 1},
         {2, 1, 1},
         {},
         Quaternion::Euler(0, 30, 0),
         3},
        {"off its centre",
         {{0, 0, -8}, {0, 0, 0}},
         {0, 0, 0},
         {2, 2, 2},
         {0.5f, 0.25f, 0},
         Quaternion::Identity(),
         1},
        {"mirrored", {{0, 0, -5}, {0, 0, 0}}, {0, 0, 0}, {-1, 1, 1}, {}, Quaternion::Identity(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.camera);
        MeshRenderer* cube = Solid(PrimitiveShape::Cube, c.at, c.scale, {1, 0, 0, 1}, c.rotation);
        cube->center = c.centre;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // The three lowest bits of i choose the signs of x, y and z: 5 is binary 101 and gives
        // (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
            // The centre is added before the transform, so the scale acts on it too: an offset of
            // 0.5 at scale 2 moves the cube by a whole unit.
            const Vector3 s = Screen(cube->transform()->TransformPoint(corner + c.centre));
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        const std::vector<UIDrawItem> items = SolidDrawList();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].shape, WorldShape::Polygons);
        EXPECT_EQ(items[0].faces.size(), static_cast<std::size_t>(c.faces));  // the rest face away
        EXPECT_NEAR(items[0].screenRect.x, x0, 1e-2f);
        EXPECT_NEAR(items[0].screenRect.y, y0, 1e-2f);
        EXPECT_NEAR(items[0].screenRect.xMax(), x1, 1e-2f);
        EXPECT_NEAR(items[0].screenRect.yMax(), y1, 1e-2f);
        // Head on, the front face is 4.5 away and about 57.7 pixels to each side, so x runs from
        // 142.3 to 257.7. Rounding up after taking off half a pixel gives 142 and 258, the second
        // being one past the last drawn column.
        const Draw::Span drawn = Covered(window.RenderToTexture());
        // The pixels whose centres fall inside the box.
        EXPECT_EQ(drawn.x0, static_cast<int>(std::ceil(x0 - 0.5f)));
        EXPECT_EQ(drawn.y0, static_cast<int>(std::ceil(y0 - 0.5f)));
        EXPECT_EQ(drawn.x1, static_cast<int>(std::ceil(x1 - 0.5f)));
        EXPECT_EQ(drawn.y1, static_cast<int>(std::ceil(y1 - 0.5f)));
        // Without this the next case would find two items in the draw list.
        DestroyImmediate(cube->gameObject());
        runner.Step();
    }
}

TEST_F(SolidRenderTest, EachFaceIsShadedFlatByHowItTurnsToTheLight) {
    Place({{3, 3, -6}, {0, 0, 0}});
    const Color red{0.9f, 0.2f, 0.1f, 1};
    Solid(PrimitiveShape::Cube, {0, 0, 0}, {1, 1, 1}, red);
    const Texture2D& frame = window.RenderToTexture();
    // These are the middles of the three faces that can be seen from (3, 3, -6), so each sample
    // lies well inside a single face.
    const Color32 top = At(frame, Screen({0, 0.5f, 0})), front = At(frame, Screen({0, 0, -0.5f})),
                  side = At(frame, Screen({0.5f, 0, 0}));
    // The expected shade depends on colour and normal alone, so neither distance nor the place on
    // the face may alter it.
    EXPECT_EQ(top, Pixel(ShadeSolidFace(red, {0, 1, 0})));
    EXPECT_EQ(front, Pixel(ShadeSolidFace(red, {0, 0, -1})));
    EXPECT_EQ(side, Pixel(ShadeSolidFace(red, {1, 0, 0})));
    EXPECT_NE(top, front);
    EXPECT_NE(front, side);
    EXPECT_NE(top, side);
    // Never black, and never brighter than the colour itself.
    for (Vector3 n : {Vector3{0, -1, 0}, Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0.3f, 1, -0.5f}}) {
        const Color c = ShadeSolidFace(red, n);
        // With red at 0.9 the shaded value must stay above 0.27, while alpha passes through
        // unchanged.
        EXPECT_GT(c.r, 0.3f * red.r);
        EXPECT_LE(c.r, red.r + 1e-6f);
        EXPECT_EQ(c.a, 1);
    }
}

// Painter's order by the farthest corner, whatever order the solids were enabled in.
TEST_F(SolidRenderTest, ANearerSolidCoversAFartherOne) {
    struct Case {
        const char* name;
        bool nearFirst;
        bool lane;  // a long floor under a small solid at its far end
    };
    for (const Case& c :
         {Case{"near cube enabled first", true, false}, Case{"near cube enabled last", false, false},
          Case{"pin on a lane, pin first", true, true}, Case{"pin on a lane, lane first", false, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<MeshRenderer*> made;
        Vector3 nearAt;
        // Two separate steps, so that a case can run them in either order. This one also sets
        // nearAt, which is therefore read only after both have run.
        auto makeNear = [&] {
            if (c.lane) {
                // Sorting by centres would fail here: the lane's is at z 9 and the pin's at 15, so
                // the lane would seem nearer. The lane's far end at 19 puts it behind. The pin's
                // lowest point, 0.35 - 0.25 = 0.1, is the lane's top.
                nearAt = {0, 0.35f, 15};
                made.push_back(Solid(PrimitiveShape::Capsule, nearAt, {0.25f, 0.25f, 0.25f}, {1, 0, 0, 1}));
            } else {
                nearAt = {0.4f, 0, 1};
                made.push_back(Solid(PrimitiveShape::Cube, nearAt, {1, 1, 1}, {1, 0, 0, 1}));
            }
        };
        auto makeFar = [&] {
            if (c.lane)
                made.push_back(Solid(PrimitiveShape::Cube, {0, 0, 9}, {2, 0.2f, 20}, {0, 0, 1, 1}));
            else
                made.push_back(Solid(PrimitiveShape::Cube, {0, 0, 4}, {2, 2, 2}, {0, 0, 1, 1}));
        };
        Place(c.lane ? Pose{{0, 1.5f, -3}, {0, 0, 12}} : Pose{{0, 0.5f, -5}, {0, 0, 0}});
        if (c.nearFirst) {
            makeNear();
            makeFar();
        } else {
            makeFar();
            makeNear();
        }
        const Texture2D& frame = window.RenderToTexture();
        const Color32 seen = At(frame, Screen(nearAt));
        // Shading changes the brightness, so the solids are told apart by which channel is zero
        // and not by an exact colour.
        EXPECT_GT(seen.r, 0);
        EXPECT_EQ(seen.b, 0);
        // The far solid shows beside it.
        const Color32 beside =
            At(frame, Screen(nearAt + Vector3{c.lane ? 0.6f : -0.8f, c.lane ? -0.3f : 0, 0}));
        EXPECT_EQ(beside.r, 0);
        EXPECT_GT(beside.b, 0);
        for (MeshRenderer* m : made) DestroyImmediate(m->gameObject());
        runner.Step();
    }
}

// Corners behind the camera would come out mirrored above the horizon; cut at the near plane they
// cannot, and whatever is drawn stays finite and on the screen.
TEST_F(SolidRenderTest, SolidsBehindTheCameraOrThroughTheNearPlaneDrawSanely) {
    struct Case {
        const char* name;
        Pose camera;
        Vector3 at, scale;
        std::vector<Vector2> covered, background;  // screen points
    };
    // The second case puts the camera inside the cube, which spans z -0.2 to 0.8, where all faces
    // turn away and nothing is drawn. The third spans z 0 to 1 and so reaches the camera's own
    // depth, where dividing by depth has no bound. The lane runs from z -10 to 20, with its top
    // one unit below the camera.
    const Case cases[] = {
        {"behind", {{0, 0, 0}, {0, 0, 1}}, {0, 0, -3}, {1, 1, 1}, {}, {{200, 300}, {10, 10}, {390, 590}}},
        {"around the camera", {{0, 0, 0}, {0, 0, 1}}, {0, 0, 0.3f}, {1, 1, 1}, {}, {{200, 300}}},
        {"beside, through the near plane",
         {{0, 0, 0}, {0, 0, 1}},
         {0.6f, 0, 0.5f},
         {1, 1, 1},
         {{360, 300}, {270, 300}},
         {{10, 300}, {200, 300}, {390, 300}}},
        {"a lane running under the camera",
         {{0, 1, 0}, {0, 0.8f, 1}},
         {0, -0.1f, 5},
         {1.5f, 0.2f, 30},
         {{200, 2}, {200, 200}},
         {{200, 598}, {10, 590}, {390, 590}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.camera);
        MeshRenderer* solid = Solid(PrimitiveShape::Cube, c.at, c.scale, {0, 0.8f, 0.2f, 1});
        // The rectangle must lie within the 400 x 600 screen, but the points of the polygons may
        // fall outside it, so they are only held to finite values of a moderate size.
        for (const UIDrawItem& item : SolidDrawList()) {
            EXPECT_GE(item.screenRect.x, 0);
            EXPECT_GE(item.screenRect.y, 0);
            EXPECT_LE(item.screenRect.xMax(), 400);
            EXPECT_LE(item.screenRect.yMax(), 600);
            for (Vector2 p : item.points) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                EXPECT_LT(std::fabs(p.x) + std::fabs(p.y), 1e7f);
            }
        }
        const Texture2D& frame = window.RenderToTexture();
        for (Vector2 p : c.covered) EXPECT_NE(At(frame, p), kBackgroundPixel) << p.x << ", " << p.y;
        for (Vector2 p : c.background) EXPECT_EQ(At(frame, p), kBackgroundPixel) << p.x << ", " << p.y;
        DestroyImmediate(solid->gameObject());
        runner.Step();
    }
}

TEST_F(SolidRenderTest, BackFacesAreCulled) {
    struct Case {
        const char* name;
        PrimitiveShape shape;
        Pose camera;
        std::size_t faces;
    };
    // The last camera stands a hair off the cylinder's axis, because a view straight down would
    // leave no heading from which to work out the yaw.
    for (const Case& c :
         {Case{"a floor from above", PrimitiveShape::Plane, {{0, 5, -5}, {0, 0, 0}}, 1},
          Case{"a floor from below", PrimitiveShape::Plane, {{0, -5, -5}, {0, 0, 0}}, 0},
          Case{"a box head on", PrimitiveShape::Cube, {{0, 0, -5}, {0, 0, 0}}, 1},
          Case{"a cylinder end on", PrimitiveShape::Cylinder, {{0, 6, 0.001f}, {0, 0, 0}}, 1}}) {
        SCOPED_TRACE(c.name);
        Place(c.camera);
        MeshRenderer* solid = Solid(c.shape, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
        const std::vector<UIDrawItem> items = SolidDrawList();
        // A solid with no face to show may give an empty list, which has no first item to ask.
        EXPECT_EQ(items.empty() ? 0 : items[0].faces.size(), c.faces);
        if (c.faces == 0) {
            EXPECT_EQ(Covered(window.RenderToTexture()).x1, 0);
        }
        DestroyImmediate(solid->gameObject());
        runner.Step();
    }
    // A ball shows the half turned to the camera.
    Place({{0, 0, -20}, {0, 0, 0}});
    Solid(PrimitiveShape::Sphere, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    const std::vector<UIDrawItem> items = SolidDrawList();
    ASSERT_EQ(items.size(), 1u);
    // From 20 units away slightly less than half of the ball faces the camera; 16 faces either way
    // leave room for those along its edge.
    const std::size_t all = PrimitiveMesh::Of(PrimitiveShape::Sphere).corners.size();
    EXPECT_LE(items[0].faces.size(), all / 2 + 16);
    EXPECT_GE(items[0].faces.size(), all / 2 - 16);
}

// A floor with a box, a ball and a capsule on it, a 2D sprite seen by another (orthographic)
// camera and a panel of the UI: the window's off-screen frame, the same scaled to a window's size
// and through the accelerated path.
TEST_F(SolidRenderTest, AScreenshotShowsTheSolidsUnderThe2DWorldAndTheUI) {
    Place({{0, 3, -5}, {0, 0, 2}});
    const Color floor{0.6f, 0.6f, 0.55f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Solid(PrimitiveShape::Plane, {0, 0, 3}, {1, 1, 1}, floor);
    Solid(PrimitiveShape::Cube, {-1.5f, 0.5f, 2}, {1, 1, 1}, red);
    Solid(PrimitiveShape::Sphere, {0, 0.5f, 3}, {1, 1, 1}, green);
    Solid(PrimitiveShape::Capsule, {1.5f, 0.5f, 2}, {0.5f, 0.25f, 0.5f}, blue);
    Canvas* canvas = ui.CreateCanvas();
    // Centred on pixel (30, 570), this covers columns 0 to 60 and rows 540 to 600, the top left
    // corner.
    UiDriver::CreateElement("Panel", canvas->transform(), {60, 60}, {-170, 270})
        ->AddComponent<Image>()
        ->SetColor({1, 1, 1, 1});
    // 60 pixels a unit, the world's origin at the screen's centre.
    auto* flat = GameObject::Create("Flat camera")->AddComponent<Camera>();
    flat->SetOrthographic(true);
    // The size is half the height in units, so ten units fill the 600 pixels.
    flat->SetOrthographicSize(5);
    // Found through the main camera and then turned into the flat camera's units, so that the
    // sprite covers a spot where the floor would otherwise show.
    const Vector3 spriteAt = Screen({-1, 0, 5});
    GameObject* spriteObject = GameObject::Create("Sprite");
    spriteObject->transform()->SetPosition({(spriteAt.x - 200) / 60, (spriteAt.y - 300) / 60, 0});
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->size = {0.5f, 0.5f};
    sprite->color = {1, 1, 0, 1};
    runner.Step();
    // A copy and not a reference, because the window draws again at other sizes below while this
    // picture is still being compared.
    const Texture2D software = window.RenderToTexture();
    EXPECT_EQ(At(software, spriteAt), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(At(software, Screen({1, 0, 6})), Pixel(ShadeSolidFace(floor, {0, 1, 0})));
    EXPECT_EQ(At(software, Screen({-1.5f, 1, 2})), Pixel(ShadeSolidFace(red, {0, 1, 0})));
    EXPECT_EQ(At(software, Screen({-1.5f, 0.5f, 1.5f})), Pixel(ShadeSolidFace(red, {0, 0, -1})));
    // The shade depends on which face of the ball is hit, so only the channels are checked, not an
    // exact colour.
    const Color32 ball = At(software, Screen({0, 0.5f, 3}));
    EXPECT_GT(ball.g, 100);
    EXPECT_EQ(ball.r, 0);
    const Color32 capsule = At(software, Screen({1.5f, 0.5f, 2}));
    EXPECT_GT(capsule.b, 100);
    EXPECT_EQ(capsule.g, 0);
    EXPECT_EQ(software.GetPixel(200, 590), kBackgroundPixel);              // above the floor's far edge
    EXPECT_EQ(software.GetPixel(30, 570), (Color32{255, 255, 255, 255}));  // the panel over everything

    for (auto [w, h] : {std::pair{400, 600}, std::pair{300, 450}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const Texture2D scaled = window.RenderToTexture({w, h});
        // At 300 x 450 the scale is 0.75, so the sample (100, 200) moves to (75, 150). Multiplying
        // before dividing keeps the whole numbers exact.
        EXPECT_EQ(scaled.GetPixel(w * 100 / 400, h * 200 / 600), software.GetPixel(100, 200));
        auto target = AcceleratedTarget::Create(AcceleratedTarget::Kind::Memory, w, h);
        ASSERT_NE(target, nullptr);
        AcceleratedRenderer renderer(target->renderer());
        // The draw list stays in units of the 400 x 600 screen; the renderer is given both sizes
        // and does the scaling itself.
        renderer.Render(Window::DrawList(), {400, 600}, {0, 0, w, h}, window.backgroundColor);
        Texture2D accelerated;
        ASSERT_TRUE(target->ReadPixels(accelerated));
        const Tests::FrameDifference d = Tests::CompareFrames(scaled, accelerated, 2);
        EXPECT_LE(d.farApart, 0) << d.first;
        // Edges may fall a little differently in two rasterisers: the limit is 1200 at 400 x 600
        // and 675 at 300 x 450, while nothing at all may be far apart.
        EXPECT_LE(d.apart, w * h / 200);
    }
}

TEST_F(SolidRenderTest, AMovedSolidRedrawsToTheSameFrameAsAWholeDraw) {
    Place({{0, 3, -5}, {0, 0, 2}});
    Solid(PrimitiveShape::Plane, {0, 0, 3}, {1, 1, 1}, {0.6f, 0.6f, 0.6f, 1});
    MeshRenderer* ball = Solid(PrimitiveShape::Sphere, {0, 0.5f, 1}, {1, 1, 1}, {0, 1, 0, 1});
    const PixelSize size{400, 600};
    window.UpdateFrame(size);
    runner.Step();
    EXPECT_TRUE(window.UpdateFrame(size).empty());
    // Called after each change, so that a mistake in one partial redraw is found before the next
    // one paints over it.
    auto expectSameAsWhole = [&] {
        Window fresh;
        fresh.backgroundColor = window.backgroundColor;
        EXPECT_EQ(window.frame().GetRawTextureData(), fresh.RenderToTexture(size).GetRawTextureData());
    };
    // The runner does not step between these changes, so UpdateFrame has to notice each of them by
    // itself from the state of the solids.
    ball->transform()->SetPosition({0.8f, 0.5f, 4});
    EXPECT_FALSE(window.UpdateFrame(size).empty());
    expectSameAsWhole();
    // Rolled in place: only its faces turn.
    ball->transform()->SetRotation(Quaternion::Euler(40, 0, 0));
    EXPECT_FALSE(window.UpdateFrame(size).empty());
    expectSameAsWhole();
    ball->color = {1, 0, 1, 1};
    EXPECT_FALSE(window.UpdateFrame(size).empty());
    expectSameAsWhole();
    // The ball is no longer in the draw list, yet the place where it was has to be redrawn.
    ball->SetEnabled(false);
    EXPECT_FALSE(window.UpdateFrame(size).empty());
    expectSameAsWhole();
}

TEST_F(SolidRenderTest, NoSolidIsDrawnThroughAnOrthographicMainCamera) {
    Place({{0, 0, -5}, {0, 0, 0}});
    Solid(PrimitiveShape::Cube, {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    // Shows that the cube is drawable first, so that the empty list below can only come from the
    // change of projection.
    EXPECT_EQ(SolidDrawList().size(), 1u);
    camera->SetOrthographic(true);
    EXPECT_EQ(SolidCamera(), nullptr);
    EXPECT_TRUE(SolidDrawList().empty());
    // The middle of the screen, where the perspective camera saw the cube.
    EXPECT_EQ(window.RenderToTexture().GetPixel(200, 300), kBackgroundPixel);
}

}  // namespace
