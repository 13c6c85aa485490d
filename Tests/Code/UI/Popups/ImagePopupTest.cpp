/*
 * Tests the picture popup: when its call to action appears and what a touch on it does, how the
 * picture fades in and takes its shape, and how the popup closes. SetUp puts the picture into the
 * image service's cache under the address the tests use, so showing it needs no download. Show
 * opens the popup, passes it the address and perhaps a call to action, and steps one frame. Pages
 * the popup opens are recorded by the engine's browser, which is cleared around each test.
 */
#include "Code/UI/Popups/ImagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* IMAGE = "ImagePopup";
constexpr const char* PICTURE = "https://cdn.example/banner.png";

class ImagePopupTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        image = Pooled<ImagePopup>(PopupTypes::IMAGE);
        ASSERT_NE(image, nullptr);
        Engine::Browser::Clear();
        // In the cache already: no test here reaches beyond this machine.
        ImageService* service = Data()->GetImageService();
        ASSERT_NE(service, nullptr);
        // The size matters to the fade test, which expects the aspect ratio of this texture.
        ASSERT_TRUE(service->Add(PICTURE, std::make_shared<Engine::Texture2D>(40, 10)));
    }
    void TearDown() override {
        Engine::Browser::Clear();
        DialogsTestBase::TearDown();
    }

    void Show(const std::vector<std::any>& args) {
        pops->OpenPopup(PopupTypes::IMAGE, true, true);
        pops->Populate(args);
        run.Step();
    }
    bool CallToActionShown() const { return image->_ctaButton->gameObject()->activeSelf(); }

    ImagePopup* image = nullptr;
};

TEST_F(ImagePopupTest, TheCallToActionClosesOpensAWebPageOrDoesNothingAsItsTypeSays) {
    struct Case {
        const char* name;
        std::optional<CTABannerConfig> cta;
        bool shown;
        bool closes;
        std::vector<std::string> opened;
    };
    // The button needs both a type and an address: "closePopup" with an empty address stays
    // hidden, while the same type with "x" is shown and closes. An unknown type such as "deepLink"
    // is shown but its click does nothing. Of the redirects, only the http and https addresses
    // reach the browser; the script and file ones open nothing and leave the popup on screen.
    const std::vector<Case> cases = {
        {"none", std::nullopt, false, false, {}},
        {"closePopup without an address", CTABannerConfig{"closePopup", "", "CLOSE"}, false, false, {}},
        {"no type", CTABannerConfig{"", "https://shop.example/", "GO"}, false, false, {}},
        {"closePopup", CTABannerConfig{"closePopup", "x", "CLOSE"}, true, true, {}},
        {"httpRedirect to https",
         CTABannerConfig{"httpRedirect", "https://shop.example/offer?id=7", "GO"},
         true,
         false,
         {"https://shop.example/offer?id=7"}},
        {"httpRedirect to http",
         CTABannerConfig{"httpRedirect", "http://shop.example/", "GO"},
         true,
         false,
         {"http://shop.example/"}},
        {"httpRedirect to script",
         CTABannerConfig{"httpRedirect", "javascript:alert(1)", "GO"},
         true,
         false,
         {}},
        {"httpRedirect to a file",
         CTABannerConfig{"httpRedirect", "file:///etc/passwd", "GO"},
         true,
         false,
         {}},
        {"another type", CTABannerConfig{"deepLink", "app://wallet", "OPEN"}, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pages opened by earlier cases would otherwise appear in the list compared below.
        Engine::Browser::Clear();
        // Leaves one loading request pending for the popup to release, also in the cases that show
        // no button.
        UIEvents::Trigger_ShowLoading();
        if (c.cta)
            Show({std::string(PICTURE), *c.cta});
        else
            Show({std::string(PICTURE)});
        EXPECT_EQ(loading.Requests(), 0);
        ASSERT_EQ(CallToActionShown(), c.shown);
        // A hidden button has no label or click to check, so the popup is closed here and the next
        // case starts without it.
        if (!c.shown) {
            pops->ForceClose(false);
            continue;
        }
        EXPECT_EQ(TextOf(IMAGE, "CtaButton/Label"), c.cta->text);
        ASSERT_TRUE(Click(IMAGE, "CtaButton"));
        EXPECT_EQ(Engine::Browser::opened(), c.opened);
        EXPECT_EQ(OnScreen(), c.closes ? "" : PopupTypes::IMAGE);
        // Closes the cases whose button left the popup open; "closePopup" has already done so by
        // itself.
        pops->ForceClose(false);
    }
}

TEST_F(ImagePopupTest, TheCallToActionArrivesAsARecordOrAsAPointerToOne) {
    const CTABannerConfig cta{"httpRedirect", "https://shop.example/", "GO"};
    EXPECT_EQ(ImagePopup::CallToActionOf({std::string(PICTURE), cta}), cta);
    // The list holds a plain address here, so the record has to outlive the call; cta does, as a
    // local of the test.
    EXPECT_EQ(ImagePopup::CallToActionOf({std::string(PICTURE), &cta}), cta);
    EXPECT_EQ(ImagePopup::CallToActionOf({std::string(PICTURE), std::make_shared<CTABannerConfig>(cta)}),
              cta);
    EXPECT_EQ(
        ImagePopup::CallToActionOf({std::string(PICTURE), static_cast<const CTABannerConfig*>(nullptr)}),
        std::nullopt);
    // An element of an unrelated type counts as no call to action, the same as a null pointer.
    EXPECT_EQ(ImagePopup::CallToActionOf({std::string(PICTURE), std::string("text")}), std::nullopt);
}

TEST_F(ImagePopupTest, ThePictureStaysInvisibleUntilItHasArrivedThenTakesItsAspectRatio) {
    Show({std::string(PICTURE)});
    Engine::Image* picture = image->_image.Get();
    // Show has stepped a single frame, so the fade cannot have finished although the picture came
    // from the cache.
    EXPECT_LT(picture->color().a, 1.0f);
    EXPECT_TRUE(picture->preserveAspect());
    // Runs a little past the length of the fade, after which the colour must be exactly white, not
    // just close to it.
    run.RunFor(ImageService::FADE_IN_SECONDS + 0.1);
    EXPECT_EQ(picture->color(), Engine::Color::White());
    ASSERT_NE(picture->sprite(), nullptr);
    // The cached texture is 40 by 10, and 40 / 10 gives 4.
    EXPECT_FLOAT_EQ(image->_aspectRatioFitter->aspectRatio(), 4.0f);

    // The next showing starts transparent again; a picture that never comes (no address) leaves it so.
    Show({std::string()});
    // Allows the same time as the first fade. The picture was white before this showing, so a
    // clear colour now proves both that it was reset and that no fade ran.
    run.RunFor(ImageService::FADE_IN_SECONDS + 0.1);
    EXPECT_EQ(picture->color(), Engine::Color::Clear());
}

TEST_F(ImagePopupTest, TheCloseButtonRunsTheCloseListAndGoesBack) {
    pops->OpenPopup(OTHER, true, true);
    Show({std::string(PICTURE)});
    int closed = 0;
    image->OnClose().Add([&] { ++closed; });
    ASSERT_TRUE(Click(IMAGE, "CloseButton"));
    EXPECT_EQ(closed, 1);
    // The popup was opened over OTHER, so closing it returns there instead of leaving the screen
    // empty.
    EXPECT_EQ(OnScreen(), OTHER);
}

}  // namespace
