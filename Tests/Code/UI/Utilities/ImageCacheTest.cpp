/*
 * Drives the image cache, the image service and the image loader against one loopback server that
 * plays both the signed storage bucket and an unrelated host. The fixture writes settings that
 * point at that server, signs a session in and gives the service a small avatar list and an image
 * to draw on. Loads run as routines, so a test starts one, steps frames until a callback has run,
 * and then compares the shown sprite, the cache, the log and the requests the server counted.
 * Cached sprites answer without a frame passing, which is why many tests use fresh file names or
 * clear the request list first. The last test needs no server and checks the avatar list by
 * itself.
 */
#include "Code/UI/Utilities/ImageCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Engine::Sprite;

namespace {

constexpr const char* KEY = "AKIDIMAGES";
constexpr const char* SECRET = "images-secret";
constexpr const char* TOKEN = "images-session-token";
constexpr const char* QUERY_SECRET = "QUERY-SECRET";

// Every environment's API and storage bucket on the back end.
std::string WithBucket(const Tests::LoopbackBackEnd& backEnd) {
    // The base address closes with a slash. It is cut off for the host, because "/bucket/" brings
    // its own, and kept for the content network, where "cdn/" is appended directly.
    std::string base = backEnd.BaseUrl();
    const std::string host = base.substr(0, base.size() - 1);
    // All four environments get the same addresses, so the tests reach the loopback server
    // whichever one is selected.
    const std::string environment = R"({"apiHost":")" + host + R"(","bucketUrl":")" + host + R"(/bucket/"})";
    return R"({"ServerEndpoints":{"SAND_BOX":)" + environment + R"(,"PRODUCTION":)" + environment +
           R"(,"BETA":)" + environment + R"(,"DEVELOPMENT":)" + environment +
           R"(},"ContentNetwork":{"baseUrl":")" + base + R"(cdn/"}})";
}

// What one load answered.
struct Outcome {
    // Set by the success and the error callback alike, so it says only that the load is over; ok
    // tells the two apart.
    bool answered = false;
    bool ok = false;
    // The cache's own flag: true when this load stored the sprite, false when the sprite was there
    // already.
    bool added = false;
    std::optional<Sprite> sprite;
};

class ImageCacheTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // The settings go in before the base set-up, so the platform started there can pick up the
        // loopback addresses.
        settings.Write(WithBucket(backEnd));
        PlatformOnLoopback::SetUp();
        // A fatal assertion in the base set-up ends only that function. Without this check the
        // lines below would go on with a platform that was not built.
        if (HasFatalFailure()) return;
        SignInAs(KEY, SECRET, TOKEN);
        // The config is static because the source hands out a pointer that has to outlive the
        // call.
        Log::SetConfigSource([] {
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        bucket = data->ServerManager()->BASE_S3_URL();
        ASSERT_FALSE(bucket.empty());
        // The same server under another host name and path, so it counts as a host that is not the
        // storage and must not be sent a signature.
        elsewhere = "https://localhost:" + std::to_string(backEnd.HttpsPort()) + "/other/";

        // Width and height differ, so a sprite with the two swapped fails the size check.
        Engine::Texture2D picture(3, 2);
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        const std::string body(png.begin(), png.end());
        // The body is captured by value, since the routes go on serving it after SetUp has
        // returned.
        auto serve = [body](const Tests::LoopbackRequest&) {
            return Tests::LoopbackReply{200, {{"Content-Type", "image/png"}}, body};
        };
        // Bucket requests must carry a signature made with this session for this region and
        // service. The other host has no such rule, so its requests are let through unsigned.
        backEnd.ExpectSignature("/bucket/*", {KEY, SECRET, TOKEN, "eu-west-1", "s3"});
        backEnd.Route("GET", "/bucket/*", serve);
        backEnd.Route("GET", "/other/*", serve);
        // A 200 reply whose body is no image, so a load of it can fail only when the body is
        // decoded.
        backEnd.Route("GET", "/bucket/text/*", [](const Tests::LoopbackRequest&) {
            return Tests::LoopbackReply{200, {}, "not a picture"};
        });

        service = data->GetImageService();
        avatars = std::make_shared<AvatarDatabase>();
        // The first item is the default avatar, shown when no other can be had and kept out of the
        // random picks.
        avatars->items = {Sprite::Create("default avatar", {8, 8}), Sprite::Create("second avatar", {8, 8})};
        service->SetAvatarDatabase(avatars);
        image = Engine::GameObject::CreateUI("Avatar")->AddComponent<Engine::Image>();
    }
    void TearDown() override {
        // The log source is global and would otherwise stay in force for the tests that follow.
        Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    ImageCache& Cache() { return service->GetCacheService(); }
    // Starts a load and returns at once. Both callbacks share ownership of the outcome, so an
    // answer that comes after the test has dropped its copy still writes to live memory.
    std::shared_ptr<Outcome> Load(const std::string& url) {
        auto outcome = std::make_shared<Outcome>();
        manager->StartRoutine(
            Cache().LoadImage(url, ImageCache::LoadedCallback([outcome](const Sprite& s, bool added) {
                                  outcome->answered = outcome->ok = true;
                                  outcome->added = added;
                                  outcome->sprite = s;
                              }),
                              [outcome] { outcome->answered = true; }));
        return outcome;
    }
    // True means that the load ended, not that it succeeded, so callers check ok as well.
    bool Answered(const std::shared_ptr<Outcome>& outcome) {
        return StepUntil([&] { return outcome->answered; });
    }
    // An empty string stands for an image without a sprite.
    std::string Shown() const { return image->sprite() ? image->sprite()->name : std::string(); }
    bool LoggedAnywhere(const std::string& fragment) const {
        for (const auto& [type, line] : run.logs())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::string BucketPath() const { return bucket.substr(bucket.find('/', 8)); }  // "/bucket/"

    ImageService* service = nullptr;
    std::shared_ptr<AvatarDatabase> avatars;
    Engine::Image* image = nullptr;
    std::string bucket;
    std::string elsewhere;
};

}  // namespace

TEST_F(ImageCacheTest, TheStorageHostGetsTheSignatureAndAnotherHostAPlainRequest) {
    auto stored = Load(bucket + "avatars/7.png");
    auto other = Load(elsewhere + "7.png");
    ASSERT_TRUE(StepUntil([&] { return stored->answered && other->answered; }));
    ASSERT_TRUE(stored->ok) << "the back end refused the storage signature";
    ASSERT_TRUE(other->ok);
    EXPECT_TRUE(stored->added);
    // The sprite is named after the last part of the address, which is how later tests recognise
    // what is shown.
    EXPECT_EQ(stored->sprite->name, "7.png");
    EXPECT_EQ(stored->sprite->size(), (Engine::Vector2{3, 2}));
    EXPECT_EQ(stored->sprite->pivot, (Engine::Vector2{0.5f, 0.5f}));
    ASSERT_NE(stored->sprite->texture, nullptr);
    EXPECT_EQ(stored->sprite->texture->width(), 3);

    const auto storage = RequestsTo(BucketPath() + "avatars/7.png");
    const auto plain = RequestsTo("/other/7.png");
    // The counts are asserted first because the checks below index the first element.
    ASSERT_EQ(storage.size(), 1u);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_FALSE(storage[0].Header("Authorization").empty());
    EXPECT_EQ(storage[0].Header("X-Amz-Security-Token"), TOKEN);
    // None of the signing headers may reach a foreign host, as the session token would go with
    // them.
    for (const char* header : {"Authorization", "X-Amz-Security-Token", "X-Amz-Date", "X-Amz-Content-SHA256"})
        EXPECT_EQ(plain[0].Header(header), "") << header;
    // The cache is keyed by the whole address, not by the file name.
    EXPECT_EQ(Cache().GetImage(bucket + "avatars/7.png"), stored->sprite);
}

TEST_F(ImageCacheTest, ACachedAddressAnswersBeforeTheRoutineWaits) {
    const std::string url = bucket + "avatars/cached.png";
    ASSERT_TRUE(Answered(Load(url)));
    // Forgets the first download, so the count at the end covers only what the cached address
    // caused.
    backEnd.ClearRequests();

    // No frame is stepped between this call and the checks: on a hit the callback runs inside
    // StartRoutine, before the routine first waits.
    auto again = Load(url);
    EXPECT_TRUE(again->answered);
    EXPECT_TRUE(again->ok);
    EXPECT_FALSE(again->added);
    // The service joins folder and file with a slash, which gives the very address cached above,
    // so the avatar shows at once too.
    service->SetAvatar("cached.png", image, bucket + "avatars");
    EXPECT_EQ(Shown(), "cached.png");
    // Gives a request that was wrongly started a frame to go out before the count is read.
    run.Step();
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(ImageCacheTest, FailedLoadsAnswerTheErrorCacheNothingAndKeepTheQueryOutOfTheLog) {
    // requested tells whether the server gets to see the load, and atOnce whether the error comes
    // before the routine first waits. A missing session sends nothing and still does not answer at
    // once.
    struct Case {
        const char* name;
        std::string url;
        std::optional<Tests::LoopbackFault> fault;
        bool signedOut;
        bool requested;
        bool atOnce;
    };
    const std::string secretQuery = std::string("?X-Amz-Signature=") + QUERY_SECRET;
    // The port is right and only the scheme is wrong, so the address itself is what gets refused,
    // before any request.
    const std::string insecure = "http://127.0.0.1:" + std::to_string(backEnd.HttpsPort()) + BucketPath();
    const Case cases[] = {
        {"an empty address", "", std::nullopt, false, false, true},
        {"an address that is not https", insecure + "plain.png" + secretQuery, std::nullopt, false, false,
         true},
        {"no session for the storage host", bucket + "avatars/nosession.png" + secretQuery, std::nullopt,
         true, false, false},
        {"a server error", bucket + "avatars/500.png" + secretQuery, Tests::LoopbackFault::Status(500), false,
         true, false},
        {"a connection closed mid-reply", elsewhere + "cut.png" + secretQuery,
         Tests::LoopbackFault::CutShort(), false, true, false},
        {"a body that is no picture", bucket + "text/page.png" + secretQuery, std::nullopt, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        // The fault names no path and hits the one request of this case; the retry at the end
        // finds the server answering normally again.
        if (c.fault) backEnd.Fault(*c.fault);
        if (c.signedOut) data->ServerManager()->serverSessionData.Credentials = {};
        auto outcome = Load(c.url);
        // Read before any frame has passed, so it separates refusals made up front from errors
        // that come later.
        EXPECT_EQ(outcome->answered, c.atOnce);
        ASSERT_TRUE(Answered(outcome));
        EXPECT_FALSE(outcome->ok);
        EXPECT_FALSE(Cache().GetImage(c.url));
        EXPECT_EQ(backEnd.RequestCount(), c.requested ? 1u : 0u);
        // Signs in again, or the later bucket cases would fail for want of a session and not for
        // their own reason.
        if (c.signedOut) SignInAs(KEY, SECRET, TOKEN);
    }
    // The address in the message ends at the file name and the text goes on right after it, so the
    // query has been cut off.
    EXPECT_TRUE(LoggedAnywhere("ImageCache: " + insecure + "plain.png is not a secure (https) address"));
    EXPECT_TRUE(LoggedAnywhere("ImageCache: the download of " + bucket + "avatars/500.png failed"));
    EXPECT_FALSE(LoggedAnywhere(QUERY_SECRET));
    // Nothing was kept from the failure: the next load tries again, and succeeds.
    backEnd.ClearRequests();
    auto retry = Load(bucket + "avatars/500.png" + secretQuery);
    ASSERT_TRUE(Answered(retry));
    EXPECT_TRUE(retry->ok);
    EXPECT_EQ(backEnd.RequestCount(), 1u);
}

TEST_F(ImageCacheTest, TwoLoadsOfOneAddressBothGetTheFirstStoredSprite) {
    const std::string url = elsewhere + "twice.png";
    // Both loads start before either reply is in, so both miss the cache and each sends its own
    // request.
    auto first = Load(url);
    auto second = Load(url);
    ASSERT_TRUE(StepUntil([&] { return first->answered && second->answered; }));
    EXPECT_EQ(RequestsTo("/other/twice.png").size(), 2u);
    // Exactly one of the two stored its sprite. The other drops its own download and hands out the
    // stored one, so both callers hold the same sprite.
    EXPECT_NE(first->added, second->added);
    EXPECT_EQ(first->sprite, second->sprite);
    EXPECT_EQ(first->sprite, Cache().GetImage(url));
}

TEST_F(ImageCacheTest, AReusedLoaderLeavesOnlyItsLastPictureInTheRow) {
    Engine::Behaviour* owner = image;
    struct Case {
        const char* name;
        // Two of the loads report through landed. The other two have no callback and are judged by
        // the sprite on the image.
        std::function<void(ImageLoader&, const std::string& file, std::vector<std::string>& landed)> load;
    };
    const std::string repo = bucket + "rows";
    const Case cases[] = {
        {"an avatar on the app manager",
         [&](ImageLoader& loader, const std::string& file, std::vector<std::string>&) {
             loader.LoadPlayerAvatar(image, file, false, repo);
         }},
        {"a picture on its owner",
         [&](ImageLoader& loader, const std::string& file, std::vector<std::string>& landed) {
             loader.LoadImage(image, repo + "/" + file, false, "", owner,
                              [&landed, file] { landed.push_back(file); });
         }},
        {"a picture faded in on the app manager",
         [&](ImageLoader& loader, const std::string& file, std::vector<std::string>&) {
             loader.LoadImage(image, file, true, repo);
         }},
        {"a sprite through the cache",
         [&](ImageLoader& loader, const std::string& file, std::vector<std::string>& landed) {
             loader.LoadImageByCache(
                 repo + "/" + file, [&landed](const Sprite& s) { landed.push_back(s.name); }, [] {});
         }},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round has its own names, such as old0.png and new0.png, because a file cached by an
        // earlier round would answer without a request and nothing could be held.
        const std::string old = "old" + std::to_string(round) + ".png";
        const std::string fresh = "new" + std::to_string(round) + ".png";
        ++round;
        image->SetSprite(nullptr);
        std::vector<std::string> landed;
        ImageLoader loader;
        // Keeps the reply to the old picture back until Release, so it arrives after the newer one
        // has landed.
        backEnd.Fault(Tests::LoopbackFault::Hold(), BucketPath() + "rows/" + old);
        c.load(loader, old, landed);
        // The old request must have reached the server before the loader is used again; otherwise
        // there would be no late answer to ignore.
        ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
        c.load(loader, fresh, landed);
        ASSERT_TRUE(StepUntil([&] { return Shown() == fresh || !landed.empty(); }));
        backEnd.Release();
        // Once a new load of the old picture has come through, a late answer to the first would have too.
        ASSERT_TRUE(Answered(Load(repo + "/" + old)));
        run.RunFor(1);
        // One request is the held one, the other comes from the plain load above. That load starts
        // with no frame passed since the release, so it cannot find the picture cached.
        EXPECT_EQ(RequestsTo(BucketPath() + "rows/" + old).size(), 2u);
        if (!landed.empty()) {
            EXPECT_EQ(landed, std::vector<std::string>{fresh});
        }
        // The cache variant hands its sprite to the callback and never touches the image. The
        // std::string makes this a comparison of text and not of pointers.
        if (c.name != std::string("a sprite through the cache")) {
            EXPECT_EQ(Shown(), fresh);
        }
    }
}

TEST_F(ImageCacheTest, AnAvatarThatCannotBeHadShowsTheDefaultAvatar) {
    // avatar decides whether a failure falls back to the default avatar, and atOnce whether the
    // routine is over when ChangeImage returns.
    struct Case {
        const char* name;
        std::string file;
        bool avatar;
        bool fadeIn;
        const char* shown;
        bool atOnce;
    };
    const Case cases[] = {
        {"a failed avatar", "missing.png", true, false, "default avatar", false},
        {"a failed avatar faded in", "missing.png", true, true, "default avatar", false},
        {"an avatar without a file", "", true, false, "default avatar", true},
        {"a failed picture changes nothing", "missing.png", false, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetSprite(nullptr);
        image->SetColor(Engine::Color::White());
        backEnd.ClearRequests();
        if (!c.file.empty())
            backEnd.Fault(Tests::LoopbackFault::Status(404), BucketPath() + "avatars/" + c.file);
        Engine::RoutineHandle load =
            service->ChangeImage(bucket + "avatars", c.file, image, c.fadeIn, c.avatar);
        // Both halves must hold for an immediate result. The failed picture expects an empty name,
        // which is already true here, so for that case only the running routine makes the left
        // side false.
        EXPECT_EQ(Shown() == c.shown && !load.IsRunning(), c.atOnce);
        ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
        // Runs past the longest possible fade, so a half-faded image cannot pass for a finished
        // one.
        run.RunFor(ImageService::FADE_IN_SECONDS + 0.1f);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(image->color().a, 1.f);
        EXPECT_EQ(backEnd.RequestCount(), c.file.empty() ? 0u : 1u);
    }
}

TEST_F(ImageCacheTest, DownloadedAvatarsOfOtherPlayersJoinTheAvatarList) {
    // Must be gone at the end, when the list holds only what this test downloaded.
    avatars->cachedItems = {Sprite::Create("left from an earlier lobby", {8, 8})};
    PlayerData player = data->GetPlayerData();
    // Marks one of the files as the player's own avatar, which is shown like the others but not
    // added to the list.
    player.avatarUrl = "mine.png";
    data->SetPlayerData(player, false);
    const std::string repo = bucket + "avatars";
    // The repeated file is answered from the cache and must not enter the list a second time.
    for (const char* file : {"other.png", "mine.png", "other.png"}) {
        SCOPED_TRACE(file);
        Engine::RoutineHandle load = service->SetAvatar(file, image, repo);
        ASSERT_TRUE(StepUntil([&] { return !load.IsRunning(); }));
        EXPECT_EQ(Shown(), file);
    }
    ASSERT_EQ(avatars->cachedItems.size(), 1u);
    EXPECT_EQ(avatars->cachedItems[0].name, "other.png");
    // The two items of the fixture plus the one downloaded avatar.
    EXPECT_EQ(avatars->Lenght(), 3);
}

TEST_F(ImageCacheTest, AFadeInRaisesTheAlphaOverAThirdOfASecondThenCallsBack) {
    const std::string url = elsewhere + "fade.png";
    // Puts the picture in the cache first, so SetImage shows it at once and the frames below
    // measure the fade alone.
    ASSERT_TRUE(Answered(Load(url)));
    int called = 0;
    image->SetColor({0.2f, 0.4f, 0.6f, 0.f});
    service->SetImage(url, image, image, [&] { ++called; });
    EXPECT_EQ(Shown(), "fade.png");
    std::vector<float> alphas;
    // The limit of 100 frames ends the loop if the callback never comes.
    while (called == 0 && alphas.size() < 100) {
        run.Step(0.1);
        alphas.push_back(image->color().a);
    }
    EXPECT_EQ(called, 1);
    // At 0.1 s a frame a third of a second takes about four frames; the bounds of 3 and 6 leave
    // room for one more or less at the ends.
    ASSERT_GE(alphas.size(), 3u);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_EQ(alphas.back(), 1.f);
    EXPECT_EQ(image->color().r, 0.2f);
    EXPECT_LE(alphas.size(), 6u);

    // An image already gone (its reference reads empty): one frame, no call back.
    called = 0;
    Engine::RoutineHandle fade =
        manager->StartRoutine(ImageService::FadeInSprite(nullptr, *Cache().GetImage(url), [&] { ++called; }));
    EXPECT_TRUE(fade.IsRunning());
    run.Step();
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(called, 0);
}

TEST_F(ImageCacheTest, RandomAvatarsComeInTurnFromTheAvatarList) {
    // Leaves two candidates besides the default, so the picks must repeat with a period of two.
    avatars->items.push_back(Sprite::Create("third avatar", {8, 8}));
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        service->SetRandomAvatar(image);
        shown.push_back(Shown());
    }
    // The default avatar is never among the random ones: the other two come in turn.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i], shown[i + 2]);
    }
    // Which of the two comes first is random, so they are sorted before comparing. This has to
    // follow the period check, because it reorders the list that check reads.
    std::sort(shown.begin(), shown.begin() + 2);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2),
              (std::vector<std::string>{"second avatar", "third avatar"}));
    service->SetAvatarDatabase(nullptr);
    // Without a list the refresh leaves no avatars to pick from, and the image stays empty.
    service->RefreshRandomService();
    image->SetSprite(nullptr);
    service->SetRandomAvatar(image);
    EXPECT_EQ(Shown(), "");
}

// ---------------------------------------------------------------- AvatarDatabase

TEST(AvatarDatabaseTest, AnIndexPastBothListsGivesTheDefaultAvatar) {
    AvatarDatabase database;
    // With nothing in either list there is no default to fall back on, so even index 0 gives an
    // empty result.
    EXPECT_FALSE(database.GetAvatar(0));
    EXPECT_EQ(database.Lenght(), 0);
    database.items = {Sprite::Create("a", {1, 1}), Sprite::Create("b", {1, 1})};
    database.AddCachedAvatar(Sprite::Create("downloaded", {1, 1}));
    EXPECT_EQ(database.Lenght(), 3);
    // Downloaded avatars are numbered after the items: 2 is the first one, and from 3 on the index
    // is past both lists and gives item 0.
    const std::pair<int, const char*> cases[] = {{0, "a"}, {1, "b"}, {2, "downloaded"}, {3, "a"}, {99, "a"}};
    for (const auto& [index, name] : cases) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(database.GetAvatar(index));
        EXPECT_EQ(database.GetAvatar(index)->name, name);
    }
    // Only the downloaded avatars go, so index 2 is now past the end and falls back to the
    // default.
    database.CleanCache();
    EXPECT_EQ(database.Lenght(), 2);
    EXPECT_EQ(database.GetAvatar(2)->name, std::string("a"));
}
