/*
 * The tutorial's video address is checked first as a plain function, then in a running lobby whose
 * storage address points at the loopback back end. There the test works out the address the view
 * should ask for, serves a clip under it, opens the view and steps until the picture and sound
 * play.
 */
#include "Code/UI/Video/VideoTutorialView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Code/Server/ServerDataManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Media/VideoPlayer.h"
#include "Tests/Code/UI/SideMenus/SideMenusLobby.h"

namespace VEDErire {
namespace {

// The whole code has to match, not just its language part: es_MX and an empty code both fall back
// to the en folder.
TEST(VideoTutorialViewAddress, TheLanguageFolderIsSpanishOnlyForSpainsSpanish) {
    struct Case {
        const char* iso;
        const char* folder;
    } cases[] = {{"es_ES", "es"}, {"en_GB", "en"}, {"fr_FR", "en"}, {"es_MX", "en"}, {"", "en"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            VideoTutorialView::VideoAddress("https://s3.test/", "game-1", c.iso),
            std::string("https://s3.test/games/game-1/videotutorial/") + c.folder + "/videotutorial.m4v")
            << c.iso;
}

// Opened as binary so that no byte is translated. A file that can't be opened gives an empty
// string, not an error.
std::string ClipBytes() {
    std::ifstream in(std::string(ZUV_TEST_CLIPS) + "/colours.mp4", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The view in the lobby streams the clip from the file storage of the loopback back end.
class VideoTutorialViewTest : public Tests::SideMenusLobby {
protected:
    void BeforeStart() override {
        std::string json = Tests::SettingsOverride::PointAt(backEnd);
        // Matched literally, so the settings text must have apiHost as the first key of this
        // block, with no spaces between.
        const std::string sandbox = R"("SAND_BOX":{"apiHost":")";
        const std::size_t at = json.find(sandbox) + sandbox.size();
        const std::size_t end = json.find('"', at);
        const std::string api = json.substr(at, end - at);
        // The quote that closed the host's value is left in place and now closes bucketUrl:
        // "apiHost":"H" becomes "apiHost":"H","bucketUrl":"H/bucket/".
        json.replace(at, end - at, api + R"(","bucketUrl":")" + api + "/bucket/");
        settings.Write(json);
    }
};

TEST_F(VideoTutorialViewTest, TheTutorialStreamsItsClipWithSoundAndGoesBack) {
    const std::string base = data->ServerManager()->BASE_S3_URL();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    ASSERT_EQ(base.rfind("https://127.0.0.1:", 0), 0u) << base;
    const std::string address = VideoTutorialView::VideoAddress(
        base, "game-1", manager->GetLocalizationManager()->GetPlayerLanguageISO());
    // The search starts after the scheme's own slashes, so the path keeps its leading slash and
    // begins with /bucket/.
    const std::string path = address.substr(address.find('/', std::string("https://").size()));
    // The clip has to be in place before the view opens, since opening it sets the player's
    // address.
    backEnd.ServeFile(path, ClipBytes(), "video/mp4");

    views()->OpenView(ViewTypes::VIDEO_TUTORIAL, true, true);
    auto* view = dynamic_cast<VideoTutorialView*>(views()->Current());
    ASSERT_NE(view, nullptr);
    Engine::VideoPlayer* player = view->_videoPlayer.Get();
    EXPECT_EQ(player->url(), address);
    EXPECT_FALSE(view->_videoRenderPanel->activeSelf());
    EXPECT_EQ(player->audioOutputMode, Engine::VideoAudioOutputMode::AudioSource);
    EXPECT_EQ(player->GetTargetAudioSource(0), view->_audioSource.Get());

    ASSERT_TRUE(StepUntil([&] { return player->isPlaying(); }));
    EXPECT_TRUE(view->_videoRenderPanel->activeSelf());
    EXPECT_TRUE(view->_audioSource->isPlaying());
    EXPECT_EQ(RequestsTo(path).size(), 1u);
    run.RunFor(0.5);
    EXPECT_GT(player->time(), 0.3);
    EXPECT_GE(player->frame(), 3);

    // Puts a known view just before the tutorial, so there is a definite place for GoBack to
    // return to.
    views()->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
    views()->OpenView(ViewTypes::VIDEO_TUTORIAL, true, true);
    view->GoBack();
    EXPECT_EQ(views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
}

}  // namespace
}  // namespace VEDErire
