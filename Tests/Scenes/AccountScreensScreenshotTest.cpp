// The account screens of the lobby scene drawn off-screen, one by one over the lobby: each covers
// part of the lobby, and every button and field it shows reaches the pixels with something drawn
// on it (its box against the dialog, its label).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"

namespace {

using namespace VEDErire;

// The fixture opens its window at this size, and the clamping and on-screen checks below use the
// same two numbers, so a change here moves them all together.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// One case of the suite. The name does double duty: it is the key handed to the views or popups
// manager to open the screen, and the source of the test's own name.
struct AccountScreen {
    const char* name;
    bool view;             // a view of the views manager, else a popup
    bool controls = true;  // shows a button or a field ("Not network" only tells and waits)
};

// GoogleTest finds this overload through the argument's type and uses it in its messages; without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const AccountScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class AccountScreensScreenshotTest : public Tests::LobbySceneFixture,
                                     public ::testing::WithParamInterface<AccountScreen> {
public:
    AccountScreensScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT) {}

protected:
    // This two-argument form hides the fixture's function of the same name, so the call inside has
    // to be qualified; it passes the bounds of the whole screen.
    static int Differing(const Engine::Texture2D& before, const Engine::Texture2D& after) {
        return LobbySceneFixture::Differing(before, after, 0, WIDTH, 0, HEIGHT);
    }
    // The spread of brightness inside the rectangle, clamped to the screen: a plain area has
    // none, a box on a dialog or a label on a box has some.
    static int Contrast(const Engine::Texture2D& frame, Engine::Rect r) {
        // Rectangles may hang over an edge, and a pixel must not be read outside the frame. A
        // rectangle with x = -4 and width 60 is read from column 0 up to, but not including,
        // column 56.
        const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(WIDTH, static_cast<int>(r.xMax()));
        const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(HEIGHT, static_cast<int>(r.yMax()));
        int low = 255, high = 0;
        // Every second pixel in both directions is enough for a spread: a 40 by 20 area costs 200
        // reads instead of 800. A line one pixel wide can fall between the samples.
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const int luma = Luma(frame.GetPixel(x, y));
                low = std::min(low, luma);
                high = std::max(high, luma);
            }
        // With no pixel sampled, low is still 255 and high still 0, which would give -255; such an
        // empty area counts as plain instead.
        return high > low ? high - low : 0;
    }
    // Up to half of the rectangle may lie outside the screen on each side. One 100 wide passes
    // with x from -50 up to 490, where its right edge reaches 590. Anything under 16 in either
    // direction is left out as too small to judge.
    static bool OnScreen(Engine::Rect r) {
        return r.width >= 16 && r.height >= 16 && r.x >= -r.width / 2 && r.xMax() <= WIDTH + r.width / 2 &&
               r.y >= -r.height / 2 && r.yMax() <= HEIGHT + r.height / 2;
    }
    // Gives nothing for an object without a RectTransform or for one that fails the on-screen
    // check, and the callers then leave it out of their lists instead of failing. The size check
    // sees the grown rectangle, so with a grow of 4 a control only 8 wide still passes.
    static std::optional<Engine::Rect> ScreenRectOf(Engine::Component* c, float grow) {
        auto* rt = dynamic_cast<Engine::RectTransform*>(c->gameObject()->transform());
        if (!rt) return std::nullopt;
        Engine::Rect r = Engine::RectTransformUtility::ScreenRect(rt);
        r = {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
        if (!OnScreen(r)) return std::nullopt;
        return r;
    }
    // The rectangles of the shown labels with a text.
    static std::vector<std::pair<std::string, Engine::Rect>> Labels(Engine::GameObject* root) {
        std::vector<std::pair<std::string, Engine::Rect>> labels;
        for (Engine::Text* t : root->GetComponentsInChildren<Engine::Text>()) {
            // An empty text and one made of spaces alone both give npos here. They draw no glyphs,
            // so demanding contrast from them would fail a screen that is drawn properly.
            if (!t->enabled() || t->text().find_first_not_of(' ') == std::string::npos) continue;
            if (std::optional<Engine::Rect> r = ScreenRectOf(t, 0))
                labels.emplace_back(t->gameObject()->name() + " \"" + t->text() + "\"", *r);
        }
        return labels;
    }
    // The rectangles of the shown buttons and fields of the screen, slightly grown so that a
    // box's edge against its surroundings counts.
    static std::vector<std::pair<std::string, Engine::Rect>> Controls(Engine::GameObject* root) {
        std::vector<std::pair<std::string, Engine::Rect>> controls;
        // The growth of 4 on each side brings some of the dialog around the control into the
        // measured area, so a box in one flat colour still shows a spread against it.
        auto add = [&controls](Engine::Component* c) {
            if (std::optional<Engine::Rect> r = ScreenRectOf(c, 4))
                controls.emplace_back(c->gameObject()->name(), *r);
        };
        for (Engine::Button* b : root->GetComponentsInChildren<Engine::Button>()) add(b);
        for (Engine::InputField* f : root->GetComponentsInChildren<Engine::InputField>()) add(f);
        return controls;
    }
};

TEST_P(AccountScreensScreenshotTest, TheScreenDrawsItsFieldsAndButtons) {
    const AccountScreen& screen = GetParam();
    Engine::Window& window = Engine::Window::Get();
    // The lobby gets 30 frames to settle before the reference picture is taken, so that its own
    // start-up is not counted as a change made by the screen.
    run.Steps(30);
    const Engine::Texture2D lobby = window.RenderToTexture();

    Engine::GameObject* root = nullptr;
    if (screen.view) {
        // Views and popups belong to different managers, but both branches end with the root
        // object of what is now current, and the checks after them work on that root alone.
        ViewsManager* views = ui->viewManager();
        ASSERT_NE(views, nullptr);
        views->OpenView(screen.name, true, true);
        run.RunFor(2);
        View* shown = views->Current();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(views->CurrentType(), screen.name);
        root = shown->gameObject();
    } else {
        PopsManager* pops = ui->popsManager();
        ASSERT_NE(pops, nullptr);
        pops->OpenPopup(screen.name, true, true);
        run.RunFor(2);
        PopUp* shown = pops->Current();
        ASSERT_NE(shown, nullptr);
        root = shown->gameObject();
    }
    // Stops here if the opened screen is not active, since the pixel checks that follow would then
    // be measuring the lobby.
    ASSERT_TRUE(root->activeInHierarchy());

    const Engine::Texture2D shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    EXPECT_GT(Differing(lobby, shot), 500) << "the screen barely changes the lobby";

    const auto controls = Controls(root);
    // The flag only decides whether an empty list is a failure. Controls found on a screen marked
    // as having none still go through the contrast loop.
    if (screen.controls) {
        EXPECT_FALSE(controls.empty()) << "no button or field is shown";
    }
    // These are expectations, not assertions, so one run names every control that is drawn flat
    // instead of stopping at the first.
    for (const auto& [name, rect] : controls)
        EXPECT_GT(Contrast(shot, rect), 30) << name << " is drawn as a plain area";
    const auto labels = Labels(root);
    EXPECT_FALSE(labels.empty()) << "no label has a text";
    for (const auto& [name, rect] : labels) EXPECT_GT(Contrast(shot, rect), 30) << name << " is not drawn";
}

// Each entry becomes a separate test with its own fixture, so no screen is opened over what
// another left behind. An entry with two values keeps the default and must show a control.
INSTANTIATE_TEST_SUITE_P(
    Account, AccountScreensScreenshotTest,
    ::testing::Values(
        AccountScreen{PopupTypes::CHANGE_PASSWORD, false}, AccountScreen{PopupTypes::DELETE_ACCOUNT, false},
        AccountScreen{PopupTypes::PERSONAL_INFO, false}, AccountScreen{PopupTypes::CONFIRM_BIRTHDAY, false},
        AccountScreen{ViewTypes::LOGIN_GOOGLE, true}, AccountScreen{ViewTypes::PROMO, true},
        AccountScreen{ViewTypes::NOT_NETWORK, true, false},
        AccountScreen{ViewTypes::WITHDRAW_CREDIT_CARD, true}, AccountScreen{PopupTypes::ADD_FRIEND, false},
        AccountScreen{PopupTypes::FRIEND_REQUEST, false}, AccountScreen{PopupTypes::SHARE_CODE, false},
        AccountScreen{PopupTypes::REFERRAL, false}, AccountScreen{ViewTypes::CHALLENGE, true},
        AccountScreen{PopupTypes::EDIT_PROFILE, false}, AccountScreen{PopupTypes::CHANGE_AVATAR, false}),
    [](const ::testing::TestParamInfo<AccountScreen>& info) {
        // GoogleTest allows no spaces or punctuation in a parameter's test name, so only letters
        // and digits are kept: "Not network" would become "Notnetwork". Two screens must not end
        // up equal after this, as the names have to be unique. The cast is needed because isalnum
        // is undefined for negative char values.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
