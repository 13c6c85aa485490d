// The popup "Edit Profile" on the loopback back end: the nickname rules, the server check and
// PUT "player" with only what changed, the picture from the camera as a 1024 x 1024 JPEG, a
// denied permission, and the avatar choice.
#include "Code/Account/EditProfilePopup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Code/Account/SelectAvatarPopup.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Widgets/AvatarItem.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/ImagePicker.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Profile/ProfileViewFixture.h"
#include "Tests/Support/FakeImagePicker.h"

using namespace VEDErire;

namespace {

constexpr const char* CHECK = "/v1/player/nickname/check";
// RequestsTo has to match this path in full: the taken-nickname test expects no requests here
// although the nickname check, whose path begins the same way, has been made.
constexpr const char* PLAYER = "/v1/player";

class EditProfilePopupTest : public Tests::ProfileOnLoopback {
protected:
    void SetUp() override {
        ProfileOnLoopback::SetUp();
        // The fakes stand in for the device's picture picker, cropper and settings page. They go
        // in after the base SetUp and before any popup is opened.
        picker = Tests::FakeImagePicker::Install();
        cropper = Tests::FakeImageCropper::Install();
        settingsPage = Tests::FakeAppSettingsPage::Install();
        picker->path = Engine::ImagePicker::SamplePicturePath();
        // The update goes out only for a first-time or registered player.
        data->FirstTimeInGame = true;
        RouteProfile(ME);
        backEnd.RouteJson("GET", CHECK, 200, R"("ok")");
        // This answer is fixed and does not depend on what a test sends: the nickname "Neo4" with
        // one change left.
        backEnd.RouteJson("PUT", PLAYER, 200,
                          R"({"playerId":"me-1","nickname":"Neo4","email":"neon@mail.test","changes":1})");
    }
    // The backends are set through static functions and would outlast the fixture, so the fakes
    // are taken out before the base class tears down the rest.
    void TearDown() override {
        Engine::ImagePicker::SetBackend(nullptr);
        Engine::ImageCropper::SetBackend(nullptr);
        Engine::AppSettingsPage::SetBackend(nullptr);
        ProfileOnLoopback::TearDown();
    }

    // Gives null when another popup, or none, is the current one; callers assert on the result.
    EditProfilePopup* Open() {
        pops->OpenPopup(PopupTypes::EDIT_PROFILE, true, true);
        run.Steps(2);
        return dynamic_cast<EditProfilePopup*>(pops->Current());
    }
    // The player types and closes the keyboard: the end of editing checks the text.
    void Type(EditProfilePopup* popup, const std::string& text) {
        popup->_nicknameInput->SetText(text);
        auto* box = popup->_nicknameInput->GetComponent<Engine::NativeEditBox>();
        box->SimulateKeyboardVisibility(true, 600);
        box->SimulateKeyboardVisibility(false, 0);
    }
    std::string Error(EditProfilePopup* popup) const { return popup->_errorText->text(); }
    // Looks at the latest request to the player path. No request gives a null value, and text that
    // is not JSON gives a discarded one because exceptions are switched off, so the caller's
    // comparison fails and nothing is thrown.
    nlohmann::json SentBody() const {
        const auto puts = RequestsTo(PLAYER);
        if (puts.empty()) return {};
        return nlohmann::json::parse(puts.back().body, nullptr, false);
    }

    // Kept so that a test can steer the fakes and read what they recorded while they are
    // installed.
    std::shared_ptr<Tests::FakeImagePicker> picker;
    std::shared_ptr<Tests::FakeImageCropper> cropper;
    std::shared_ptr<Tests::FakeAppSettingsPage> settingsPage;
};

// A new name passes two stages: the end of editing asks the server whether it is free, and only
// then does the button come on and let the update be sent. Each stage is waited for before the
// next begins.
TEST_F(EditProfilePopupTest, ANicknameChangeIsCheckedThenSentAlone) {
    EditProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_remainingChangesText->text(), "#POP_EDIT_INFO_REMAINING_CHANGES_HINT_TEXT 2");
    EXPECT_FALSE(popup->_updateButton->interactable());
    Type(popup, "Neo4");
    ASSERT_TRUE(StepUntil([&] { return popup->isNicknameAvailable(); }));
    const auto checks = RequestsTo(CHECK);
    ASSERT_EQ(checks.size(), 1u);
    // Position 0 makes this a check of the beginning of the query, and the "&" shows that the
    // value ends right after "Neo4".
    EXPECT_EQ(checks[0].query.rfind("nickname=Neo4&", 0), 0u) << checks[0].query;
    EXPECT_EQ(data->RandomNickname(), "Neo4");
    EXPECT_TRUE(popup->_updateButton->interactable());

    popup->_updateButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(PLAYER).empty(); }));
    EXPECT_EQ(RequestsTo(PLAYER)[0].method, "PUT");
    // The comparison is with the whole object, so a picture or any other field sent along would
    // fail it.
    EXPECT_EQ(SentBody(), nlohmann::json::parse(R"({"nickname":"Neo4"})"));
    // The new data replaces the player's and the own profile is asked for again.
    ASSERT_TRUE(
        StepUntil([&] { return !RequestsTo("/v1/player/profile/me-1").empty() && loading.Requests() == 0; }));
    // Both values come from the answer to the update: the popup showed 2 changes left before, and
    // the record now holds 1.
    EXPECT_EQ(data->GetPlayerData().nickname, "Neo4");
    EXPECT_EQ(data->GetPlayerData().changes, 1);
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(EditProfilePopupTest, TheNicknameRulesDecideWhatIsAskedAndSent) {
    struct Case {
        const char* name;
        const char* email;
        int changes;
        const char* typed;
        bool checked;         // the server is asked
        const char* onCheck;  // the error after the end of editing
    };
    const Case cases[] = {
        {"three characters fail before the server", "neon@mail.test", 2, "Neo", false,
         "#POP_EDIT_INFO_ERROR1"},
        {"four characters go to the server", "neon@mail.test", 2, "Neo4", true, ""},
        {"the nickname as stored needs no check", "neon@mail.test", 2, "Neon", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        // The record is set afresh for each case. The address keeps the player from being treated
        // as a guest, and the stored "Neon" is what makes the third row an unchanged name.
        data->GetPlayerData().email = c.email;
        data->GetPlayerData().changes = c.changes;
        data->GetPlayerData().nickname = "Neon";
        EditProfilePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        Type(popup, c.typed);
        // An expected check is waited for by its result. Where none is expected there is nothing
        // to wait for, so a few frames are run in which an unwanted request would show up.
        if (c.checked) {
            ASSERT_TRUE(StepUntil([&] { return popup->isNicknameAvailable(); }));
        } else {
            run.Steps(3);
        }
        EXPECT_EQ(RequestsTo(CHECK).size(), c.checked ? 1u : 0u);
        EXPECT_EQ(Error(popup), c.onCheck);
        if (!c.checked) {
            // Too short to save as well; an unchanged one goes ahead without sending anything.
            popup->UpdateChanges();
            run.Steps(3);
            // The short name gets a different text at each stage: "#POP_EDIT_INFO_ERROR1" when
            // editing ends and "#VIEW_LOGIN_ERROR16" when saving.
            EXPECT_EQ(Error(popup), std::string(c.typed) == "Neo" ? "#VIEW_LOGIN_ERROR16" : "");
            EXPECT_TRUE(RequestsTo(PLAYER).empty());
        }
        pops->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(EditProfilePopupTest, ATakenNicknameIsNotSentButShowsItsError) {
    // Takes the place of the "ok" answer that SetUp gave for the same method and path.
    backEnd.RouteJson("GET", CHECK, 409, R"({"message":"nicknameAlreadyTaken"})");
    EditProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Type(popup, "Taken");
    ASSERT_TRUE(StepUntil([&] { return Error(popup) == "#NOT_AVAILABLE_NICKNAME"; }));
    EXPECT_FALSE(popup->isNicknameAvailable());
    // Saving is called directly, past the update button. The refusal is remembered from the check:
    // the error line changes from "#NOT_AVAILABLE_NICKNAME" to "#POP_CHANGE_ALIAS_ERROR2" and
    // nothing goes out.
    popup->UpdateChanges();
    run.Steps(3);
    EXPECT_EQ(Error(popup), "#POP_CHANGE_ALIAS_ERROR2");
    EXPECT_TRUE(RequestsTo(PLAYER).empty());
}

// The limit on changes applies to the nickname alone. With 0 left the input is off and the error
// line says so, yet the camera button works and the new picture can be saved.
TEST_F(EditProfilePopupTest, ANewPictureIsSentAsA1024JpegEvenWithoutChangesLeft) {
    data->GetPlayerData().changes = 0;
    EditProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Error(popup), "#POP_CHANGE_ALIAS_ERROR1");
    EXPECT_EQ(popup->_remainingChangesText->text(), "#POP_EDIT_INFO_REMAINING_CHANGES_HINT_TEXT 0");
    EXPECT_FALSE(popup->_nicknameInput->interactable());
    ASSERT_TRUE(popup->_cameraButton->interactable());
    popup->_cameraButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return popup->imageHasChanged(); }));
    EXPECT_EQ(picker->sheets.size(), 1u);
    EXPECT_EQ(picker->sheets[0].kind, "camera");
    EXPECT_EQ(cropper->shown, 1);
    // The picture has come through picker and cropper by now, and each loading request made on the
    // way must have been released.
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_TRUE(popup->_updateButton->interactable());

    popup->_updateButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(PLAYER).empty(); }));
    const nlohmann::json body = SentBody();
    ASSERT_TRUE(body.is_object());
    // One member only: the unchanged nickname is left out of the body.
    EXPECT_EQ(body.size(), 1u) << body.dump();
    ASSERT_TRUE(body.contains("avatarImage"));
    const auto bytes = Engine::Crypto::Base64Decode(body["avatarImage"].get<std::string>());
    ASSERT_TRUE(bytes.has_value());
    // The next two checks index the bytes, so the length is asserted first.
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 0xFF);  // a JPEG
    EXPECT_EQ((*bytes)[1], 0xD8);
    // The first two bytes only mark the format. Decoding the rest shows that the picture is
    // readable and gives the size it was sent in.
    Engine::Texture2D sent;
    ASSERT_TRUE(sent.LoadImage(*bytes));
    EXPECT_EQ(sent.width(), AvatarImages::BIG_WIDTH);
    EXPECT_EQ(sent.height(), AvatarImages::BIG_HEIGHT);
}

// An empty e-mail address is what makes the player a guest to this popup. Unlike a player without
// changes left, a guest cannot pick a picture either.
TEST_F(EditProfilePopupTest, AGuestCanNeitherTypeNorPick) {
    data->GetPlayerData().email.clear();
    EditProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Error(popup), "#POP_CHANGE_ALIAS_ERROR4");
    EXPECT_FALSE(popup->_nicknameInput->interactable());
    EXPECT_FALSE(popup->_cameraButton->interactable());
    EXPECT_FALSE(popup->_galleryButton->interactable());
}

TEST_F(EditProfilePopupTest, ADeniedOrCancelledPickChangesNothing) {
    struct Case {
        const char* name;
        Engine::MediaPermission permission;
        bool cancel;
        int settingsOpened;
    };
    // The two picks fail at different points, one at the permission and one in the cropper. Only
    // the denial opens the settings page, since a cancelled crop is the player's own choice.
    const Case cases[] = {
        {"denied: the settings page opens", Engine::MediaPermission::Denied, false, 1},
        {"cancelled crop", Engine::MediaPermission::Granted, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes are shared by all cases, so the counter, the permission and the cancel flag
        // are set each time; a value left over would decide the next case.
        settingsPage->opened = 0;
        picker->permission = c.permission;
        cropper->cancel = c.cancel;
        EditProfilePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        popup->GetImageFromGallery();
        run.Steps(4);
        EXPECT_EQ(settingsPage->opened, c.settingsOpened);
        // Ending without a picture must also undo the waiting: the loading count is back at zero
        // and the full background is hidden again.
        EXPECT_FALSE(popup->imageHasChanged());
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_FALSE(popup->_fullBackgroundImage->activeSelf());
        pops->ForceClose(false);
        run.Steps(2);
    }
    // A denied camera, known before asking, disables its button.
    picker->cameraPermission = Engine::MediaPermission::Denied;
    EditProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_cameraButton->interactable());
    // The camera's permission is separate from the gallery's, so this button is not affected.
    EXPECT_TRUE(popup->_galleryButton->interactable());
}

TEST_F(EditProfilePopupTest, TheAvatarGridMarksTheChosenOneAndAnnouncesAChoice) {
    AvatarDatabase avatars;
    for (const char* name : {"a0", "a1", "a2", "a3"})
        avatars.items.push_back(Engine::Sprite::Create(name, {64, 64}));
    pops->OpenPopup(PopupTypes::CHANGE_AVATAR, true, true);
    run.Steps(2);
    auto* popup = dynamic_cast<SelectAvatarPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    popup->avatarDatabase = &avatars;
    // Init has to follow the assignment, because the cells are built from the database: four
    // sprites give four cells.
    popup->Init();
    ASSERT_EQ(popup->GetAvatarList().size(), 4u);
    const auto& cells = popup->GetAvatarList();
    ASSERT_GE(cells.size(), 3u);
    // Collects every cell whose border is on, so comparing the list also catches two cells marked
    // at once.
    auto marked = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->m_selectedBorder->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // With no choice passed in, the first cell is the marked one; Populate then moves the mark to
    // the index it is given.
    EXPECT_EQ(marked(), std::vector<int>{0});
    popup->Populate({2});
    EXPECT_EQ(marked(), std::vector<int>{2});
    int chosen = -1;
    // The event is shared and the handler writes to a local variable, so the handler is removed
    // right after the click.
    const auto id = UIEvents::OnAvatarChoosen.Add([&](int i) { chosen = i; });
    cells[1]->GetComponent<Engine::Button>()->onClick.Invoke();
    UIEvents::OnAvatarChoosen.Remove(id);
    run.Steps(2);
    EXPECT_EQ(chosen, 1);
    // The choice travels through the event alone: the listener received 1, while the popup's own
    // index is -1.
    EXPECT_EQ(popup->customAvatarIndex(), -1);
    EXPECT_EQ(pops->Current(), nullptr);
}

}  // namespace

namespace {

// The onboarding's variant: it proposes a nickname, keeps the popup open when it continues and
// hands the login button its action.
TEST_F(EditProfilePopupTest, TheOnboardingVariantContinuesWithTheProposedNickname) {
    data->GetLocalData()->SetTutorialStep("NICKNAME", false);
    pops->OpenPopup(PopupTypes::PROFILE_TUTORIAL, true, true);
    run.Steps(2);
    auto* popup = dynamic_cast<EditProfilePopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    int continued = 0, login = 0;
    // The proposed name is written to the player's record at once, before the player continues.
    // The two callbacks count separately which button ran.
    popup->InitTutorial(
        "Guest123", "FR", [&] { ++continued; }, [&] { ++login; });
    EXPECT_EQ(data->GetPlayerData().nickname, "Guest123");
    EXPECT_EQ(popup->_nicknameInput->text(), "Guest123");
    EXPECT_TRUE(popup->_loginSection->activeSelf());
    EXPECT_EQ(popup->_remainingChangesText->text(), "");
    popup->_logInButton->onClick.Invoke();
    EXPECT_EQ(login, 1);
    popup->_updateButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(pops->Current(), popup);
    // The name in the field equals the stored one, since InitTutorial put it in both places, so
    // continuing has nothing to send.
    EXPECT_TRUE(RequestsTo(PLAYER).empty());
}

}  // namespace
