// The gallery, camera, cropper and settings-page stand-ins: the desktop panels whose buttons give
// the outcomes, real decoding and cropping, and the fakes the screens' tests install.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/AppSettingsPage.h"
#include "Engine/Native/ImageCropper.h"
#include "Engine/Native/ImagePicker.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FakeImagePicker.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/StandInPanels.h"

namespace {

using Tests::ButtonNamed;
using Tests::PanelTitled;

// Each pixel holds its own x in red and y in green, so a pixel in a crop tells where in the source
// it came from. The values wrap above 255, so positions are distinct only up to 256 pixels a side.
Engine::Texture2D Gradient(int width, int height) {
    Engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255});
    return picture;
}

// The stream is a temporary that closes at the end of its statement, so the bytes are written out
// before the path is returned. Binary mode keeps newline bytes inside a picture unchanged on every
// platform.
std::string WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(ImagePickerTest, TheDesktopGalleryIsAPanelWhoseButtonsGiveASamplePictureOrNothing) {
    Tests::FrameRunner run;
    std::vector<std::string> answers;
    // The permission is the return value and is known at once, while the path comes through the
    // callback after a button is pressed.
    const Engine::MediaPermission permission = Engine::ImagePicker::GetImageFromGallery(
        "Select a PNG image", "image/png", [&](const std::string& path) { answers.push_back(path); });
    EXPECT_EQ(permission, Engine::MediaPermission::Granted);
    Engine::GameObject* panel = PanelTitled("GALLERY: Select a PNG image");
    ASSERT_NE(panel, nullptr);
    Engine::Button* sample = ButtonNamed(panel, "SAMPLE PICTURE");
    ASSERT_NE(sample, nullptr);
    // Both presses come before a frame is stepped, while the button still exists. The panel must
    // remember that it has answered, or the callback would run twice.
    sample->onClick.Invoke();
    sample->onClick.Invoke();  // only the first tap counts
    run.Step();
    EXPECT_EQ(answers, std::vector<std::string>{Engine::ImagePicker::SamplePicturePath()});
    EXPECT_EQ(PanelTitled("GALLERY: Select a PNG image"), nullptr) << "the panel goes with its answer";
    EXPECT_NE(Engine::ImagePicker::LoadImageAtPath(answers[0], 0), nullptr) << "the sample is a real picture";

    // Turning the camera down answers with an empty path inside the press, so the callback runs
    // for both outcomes and the caller has to test the path.
    Engine::ImagePicker::TakePicture(0, [&](const std::string& path) { answers.push_back(path); });
    ButtonNamed(PanelTitled("CAMERA"), "NO PICTURE")->onClick.Invoke();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], "");
}

TEST(ImagePickerTest, APictureFileIsDecodedAndItsLongSideBoundedWhenAsked) {
    Tests::FrameRunner run;
    Engine::Testing::ScratchDataFolder scratch;
    const std::string path =
        WriteFile(scratch.Path().string() + "/wide.png", Gradient(200, 100).EncodeToPNG());
    // A limit of 0 means no limit, so the picture keeps its full size.
    std::shared_ptr<Engine::Texture2D> whole = Engine::ImagePicker::LoadImageAtPath(path, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->width(), 200);
    EXPECT_EQ(whole->height(), 100);
    // The long side goes from 200 to 50, a quarter, and the short side follows with 100 / 4 = 25,
    // so the proportions are kept.
    std::shared_ptr<Engine::Texture2D> bounded = Engine::ImagePicker::LoadImageAtPath(path, 50);
    ASSERT_NE(bounded, nullptr);
    EXPECT_EQ(bounded->width(), 50);
    EXPECT_EQ(bounded->height(), 25);

    // The file starts with the first four bytes of a PNG signature and then goes wrong, so a
    // decoder that trusts the opening bytes alone would fail here. A damaged file and a missing
    // one both give null.
    const std::string damaged =
        WriteFile(scratch.Path().string() + "/damaged.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_EQ(Engine::ImagePicker::LoadImageAtPath(damaged, 0), nullptr);
    EXPECT_EQ(Engine::ImagePicker::LoadImageAtPath(scratch.Path().string() + "/missing.png", 0), nullptr);
}

TEST(ImageCropperTest, CropsTakeTheirRectangleAndTheCentreOfTheAspect) {
    const Engine::Texture2D source = Gradient(100, 60);
    // The arguments are x, y, width and height. The last pixel of the 30 by 15 part is (29, 14),
    // which is (10 + 29, 20 + 14) = (39, 34) in the source.
    const Engine::Texture2D part = Engine::ImageCropper::Crop(source, 10, 20, 30, 15);
    ASSERT_EQ(part.width(), 30);
    ASSERT_EQ(part.height(), 15);
    EXPECT_EQ(part.GetPixel(0, 0), source.GetPixel(10, 20));
    EXPECT_EQ(part.GetPixel(29, 14), source.GetPixel(39, 34));
    // Only columns 90 to 99 exist, so 10 of the 40 asked for remain. A rectangle that starts
    // wholly outside, as in the next check, gives an empty picture.
    EXPECT_EQ(Engine::ImageCropper::Crop(source, 90, 50, 40, 40).width(), 10) << "clamped to the picture";
    EXPECT_TRUE(Engine::ImageCropper::Crop(source, 200, 0, 10, 10).empty());

    // The largest square in a 100 by 60 picture is 60 by 60. It is centred, so (100 - 60) / 2 = 20
    // columns are left off on each side and its first pixel is (20, 0) of the source.
    Engine::ImageCropSettings square;
    square.aspectRatioX = 1;
    square.aspectRatioY = 1;
    const Engine::Texture2D centre = Engine::ImageCropper::CropCentre(source, square);
    ASSERT_EQ(centre.width(), 60);
    ASSERT_EQ(centre.height(), 60);
    EXPECT_EQ(centre.GetPixel(0, 0), source.GetPixel(20, 0));
    EXPECT_EQ(Engine::ImageCropper::CropCentre(source, {}).width(), 100) << "a free aspect keeps all";
}

TEST(ImageCropperTest, TheDesktopCropperCropsOrCancelsFromItsPanel) {
    Tests::FrameRunner run;
    auto picture = std::make_shared<Engine::Texture2D>(Gradient(80, 40));
    Engine::ImageCropSettings square;
    square.aspectRatioX = 1;
    square.aspectRatioY = 1;
    std::vector<std::pair<bool, int>> results;
    // A cancelled crop passes no picture, so a null is recorded as width 0. For the 80 by 40
    // picture the centre square is 40 wide, which gives the expected {true, 40} and {false, 0}.
    auto record = [&](bool result, std::shared_ptr<Engine::Texture2D>,
                      std::shared_ptr<Engine::Texture2D> cropped) {
        results.push_back({result, cropped ? cropped->width() : 0});
    };
    Engine::ImageCropper::Show(picture, square, record);
    ButtonNamed(PanelTitled("CROP PICTURE"), "CROP CENTRE")->onClick.Invoke();
    // The second cropper opens before a frame has passed since the first one answered. Both panels
    // have the same title, so the step has to come before the lookup for it to find the new panel.
    Engine::ImageCropper::Show(picture, square, record);
    run.Step();
    ButtonNamed(PanelTitled("CROP PICTURE"), "CANCEL")->onClick.Invoke();
    EXPECT_EQ(results, (std::vector<std::pair<bool, int>>{{true, 40}, {false, 0}}));
}

TEST(AppSettingsPageTest, TheDesktopShowsALabelledPageAndAFakeCountsOpenings) {
    Tests::FrameRunner run;
    Engine::AppSettingsPage::Open();
    Engine::GameObject* page = PanelTitled("SETTINGS OF THIS APP: PERMISSIONS");
    ASSERT_NE(page, nullptr);
    ButtonNamed(page, "BACK TO THE APP")->onClick.Invoke();
    run.Step();
    EXPECT_EQ(PanelTitled("SETTINGS OF THIS APP: PERMISSIONS"), nullptr);

    // With the fake installed, opening the page only raises its count and no panel is drawn. The
    // real panel was closed and stepped away above, so the null lookup below speaks for the fake
    // alone.
    auto fake = Tests::FakeAppSettingsPage::Install();
    Engine::AppSettingsPage::Open();
    EXPECT_EQ(fake->opened, 1);
    EXPECT_EQ(PanelTitled("SETTINGS OF THIS APP: PERMISSIONS"), nullptr);
}

TEST(ImagePickerTest, TheFakeAnswersEachPermissionAndOnlyAGrantedSheetGivesAPath) {
    Tests::FrameRunner run;
    auto fake = Tests::FakeImagePicker::Install();
    fake->path = "/pictures/a.png";
    struct Case {
        Engine::MediaPermission permission;
        std::vector<std::string> answers;
    };
    // Granted and ShouldAsk both lead to a path. Denied gets no callback at all, not even one with
    // an empty path, so a caller has to act on the returned permission instead of waiting.
    for (const Case& c : {Case{Engine::MediaPermission::Granted, {"/pictures/a.png"}},
                          Case{Engine::MediaPermission::ShouldAsk, {"/pictures/a.png"}},
                          Case{Engine::MediaPermission::Denied, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.permission));
        fake->permission = c.permission;
        // The callback holds this vector by reference and runs in a later frame, so the two steps
        // below must happen before the loop body ends.
        std::vector<std::string> answers;
        EXPECT_EQ(Engine::ImagePicker::GetImageFromGallery(
                      "t", "image/png", [&](const std::string& p) { answers.push_back(p); }),
                  c.permission);
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        run.Steps(2);
        EXPECT_EQ(answers, c.answers);
    }
    // The fake notes a sheet for every request, the denied one included, which makes three.
    ASSERT_EQ(fake->sheets.size(), 3u);
    EXPECT_EQ(fake->sheets[0].mimeType, "image/png");
}

}  // namespace
