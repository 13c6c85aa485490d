// The identity photos: pick, crop, remove, the labels, a denied gallery, stored pictures, and the
// bound on a picture's size before it is encoded.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/SerializationUtils.h"
#include "Code/Wallet/IdentityDocument.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/FakeImagePicker.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

// Runs the identity photo section with a gallery, a cropper and a settings page that answer from
// the test. Each of them counts its uses, which shows how far a tap got.
class IdentityDocumentTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {TakeIDDocument::FRONT_KEY, TakeIDDocument::BACK_KEY, TakeIDDocument::SUCCESS_KEY});
        picker = Tests::FakeImagePicker::Install();
        cropper = Tests::FakeImageCropper::Install();
        settingsPage = Tests::FakeAppSettingsPage::Install();
        // The picture that every pick returns unless a test sets another path: 300 by 200.
        picker->path = WritePicture(300, 200);
        Engine::Canvas* canvas = driver.CreateCanvas("Panel");
        document = Engine::Instantiate(TakeIDDocument::MakeTemplate(), canvas->transform())
                       ->GetComponent<TakeIDDocument>();
        ASSERT_NE(document, nullptr);
        // Counts how often the section tells its panel to check the form. Tests set the count to
        // zero before the step they measure, so earlier calls don't matter.
        document->SetCallbackOnImageSelect([this] { ++checks; });
    }

    std::string WritePicture(int width, int height) {
        Engine::Texture2D picture(width, height);
        // The colours vary with the position, and the casts wrap above 255, so column 300 gets the
        // same red as column 44.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 40, 255});
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        // The name holds only the width, so a second picture of the same width in one test
        // replaces the first.
        const std::string path = scratch.Path().string() + "/id-" + std::to_string(width) + ".png";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return path;
    }
    // Taps the picker and lets the gallery and the cropper answer.
    void Tap(GetImageFromGallery* picker) {
        // The parameter hides the fixture's gallery member of the same name: this is the front or
        // back picker of the section.
        picker->_getImageButton->onClick.Invoke();
        run.Steps(4);
    }
    std::string FrontLabel() const { return document->_frontText->text(); }
    std::string BackLabel() const { return document->_backText->text(); }

    Tests::UiDriver driver{run};
    std::shared_ptr<Tests::FakeImagePicker> picker;
    std::shared_ptr<Tests::FakeImageCropper> cropper;
    std::shared_ptr<Tests::FakeAppSettingsPage> settingsPage;
    TakeIDDocument* document = nullptr;
    int checks = 0;
};

TEST_F(IdentityDocumentTest, PickingTheFrontCropsItLabelsItAndTellsThePanelOnce) {
    EXPECT_EQ(FrontLabel(), TakeIDDocument::FRONT_KEY);
    EXPECT_EQ(BackLabel(), TakeIDDocument::BACK_KEY);
    checks = 0;
    Tap(document->_front.Get());
    ASSERT_EQ(picker->sheets.size(), 1u);
    EXPECT_EQ(picker->sheets[0].title, "Select a PNG image");
    EXPECT_EQ(picker->sheets[0].mimeType, "image/png");
    EXPECT_EQ(cropper->shown, 1);
    // Cropping, encoding and relabelling together lead to one call, not one for each step.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(FrontLabel(), TakeIDDocument::SUCCESS_KEY);
    EXPECT_EQ(BackLabel(), TakeIDDocument::BACK_KEY);
    EXPECT_FALSE(document->FrontString().empty());
    EXPECT_TRUE(document->BackString().empty());
    EXPECT_EQ(document->_front->_buttonImage->sprite()->name, GetImageFromGallery::REMOVE_LOOK);
    // The text is a JPEG of the cropped picture: the identity card's proportions.
    std::shared_ptr<Engine::Texture2D> decoded =
        SerializationUtils::DeserializeSprite(document->FrontString());
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 300);
    // The card measures 85.6 by 54, so a width of 300 gives a height of 300 * 54 / 85.6 = 189.25.
    // About eleven of the 200 rows are cut away, and the tolerance of one covers the rounding.
    EXPECT_NEAR(decoded->height(), 300 * 54 / 85.6, 1);
}

TEST_F(IdentityDocumentTest, TappingAHeldPictureRemovesItWithoutOpeningTheGallery) {
    Tap(document->_back.Get());
    ASSERT_FALSE(document->BackString().empty());
    checks = 0;
    Tap(document->_back.Get());
    // Still the one sheet from the first tap: with a picture held, the same button removes it.
    EXPECT_EQ(picker->sheets.size(), 1u);
    EXPECT_TRUE(document->BackString().empty());
    EXPECT_EQ(BackLabel(), TakeIDDocument::BACK_KEY);
    EXPECT_EQ(document->_back->_buttonImage->sprite()->name, GetImageFromGallery::ADD_LOOK);
    // The path goes together with the picture, so nothing of the removed file stays behind.
    EXPECT_EQ(document->_back->Path(), "");
    EXPECT_GE(checks, 1) << "the panel checks its form again";
}

TEST_F(IdentityDocumentTest, ADeniedGalleryOpensTheSettingsPageAndNeverTheCropper) {
    picker->permission = Engine::MediaPermission::Denied;
    Tap(document->_front.Get());
    EXPECT_EQ(settingsPage->opened, 1);
    // The refusal stops the tap before a file is chosen, so the cropper has nothing to open.
    EXPECT_EQ(cropper->shown, 0);
    EXPECT_TRUE(document->FrontString().empty());

    // Should-ask still opens the gallery, as the device then asks the player itself.
    picker->permission = Engine::MediaPermission::ShouldAsk;
    Tap(document->_front.Get());
    // The count is still the one from the denied tap.
    EXPECT_EQ(settingsPage->opened, 1);
    EXPECT_FALSE(document->FrontString().empty());
}

TEST_F(IdentityDocumentTest, NoFileACancelledCropOrAnUnreadableFileLeaveThePickerEmpty) {
    // Three ways to end without a picture follow, and the cropper's count tells them apart. No
    // file never reaches the cropper, so the count stays 0.
    picker->path = "";
    Tap(document->_front.Get());
    EXPECT_EQ(picker->sheets.size(), 1u);
    EXPECT_EQ(cropper->shown, 0);
    picker->path = WritePicture(50, 40);
    // The cropper opens this time and the player backs out, which brings the count to 1.
    cropper->cancel = true;
    Tap(document->_front.Get());
    EXPECT_EQ(cropper->shown, 1);
    // A file that can't be read stops before the cropper, so the count stays at 1 even though
    // cancelling is switched off again.
    picker->path = scratch.Path().string() + "/missing.png";
    cropper->cancel = false;
    Tap(document->_front.Get());
    EXPECT_EQ(cropper->shown, 1);
    EXPECT_TRUE(document->FrontString().empty());
    EXPECT_EQ(FrontLabel(), TakeIDDocument::FRONT_KEY);
}

TEST_F(IdentityDocumentTest, StoredPicturesShowAsHeldWithTheSuccessLabels) {
    // A stored text marks the side as held without a trip through the gallery or the cropper.
    document->SetFrontString("c3RvcmVkLWZyb250");
    document->SetBackString("c3RvcmVkLWJhY2s=");
    EXPECT_EQ(FrontLabel(), TakeIDDocument::SUCCESS_KEY);
    EXPECT_EQ(BackLabel(), TakeIDDocument::SUCCESS_KEY);
    // The text comes back exactly as it was set, not encoded anew.
    EXPECT_EQ(document->FrontString(), "c3RvcmVkLWZyb250");
    EXPECT_EQ(document->_front->_buttonImage->sprite()->name, GetImageFromGallery::REMOVE_LOOK);
    EXPECT_EQ(document->_back->_buttonImage->sprite()->name, GetImageFromGallery::REMOVE_LOOK);
    // An empty text is ignored and does not clear the side; a held picture is removed by tapping
    // its button.
    document->SetFrontString("");
    EXPECT_EQ(document->FrontString(), "c3RvcmVkLWZyb250") << "an empty text changes nothing";
    document->SetButtonsInteractables(false);
    EXPECT_FALSE(document->_front->_getImageButton->interactable());
    EXPECT_FALSE(document->_back->_getImageButton->interactable());
}

TEST_F(IdentityDocumentTest, ALargeCropIsBoundedBeforeItsJpegIsEncoded) {
    picker->path = WritePicture(3000, 1000);
    GetImageFromGallery* front = document->_front.Get();
    // The default settings would cut the picture to the card's proportions and the 3:1 shape would
    // be lost.
    front->cropSettings = {};  // the whole picture
    Tap(front);
    std::shared_ptr<Engine::Texture2D> decoded =
        SerializationUtils::DeserializeSprite(document->FrontString());
    ASSERT_NE(decoded, nullptr);
    // The longer side is brought down to the bound before encoding, which limits the size of the
    // resulting text.
    EXPECT_EQ(decoded->width(), GetImageFromGallery::MAX_PICTURE_SIDE);
    // Both sides shrink by the same factor, so the height is a third of the bounded width in whole
    // pixels, just as 1000 is a third of 3000.
    EXPECT_EQ(decoded->height(), 533);
}

}  // namespace
