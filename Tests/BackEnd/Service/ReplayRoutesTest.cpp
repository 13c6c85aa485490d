/*
 * Recordings reach the back end in two forms, whole video or backup files put at a storage path
 * and JSON blocks of frames posted to the replay routes, and both are tested for who may send
 * them, how large they may be and what is kept. The fixture starts a back end with tiny limits and
 * gives Alice and Bob a match each, so one can try to write to what belongs to the other. Results
 * are read back over HTTP or, once the back end has stopped, straight from its database. Some
 * tests restart the back end to show what survives or to change its settings.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/ReplayStore.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndAccount;
using Tests::BackEndReply;
using Tests::JsonField;

// The matches NewMatch opens belong to this game; a path that names OTHER_GAME for one of them is
// refused.
constexpr const char* TEST_GAME = "c981990a-23d7-4392-a512-43e02b8e583b";
constexpr const char* OTHER_GAME = "eafa887a-b26e-4609-a780-5cb2b69db8cc";
// "frame" in Base64: what the blocks carry stands for a JPEG.
constexpr const char* IMAGE = "ZnJhbWU=";

// An upload that sends half of its body, then drops the connection.
struct HalfUpload {
    std::string body;
    // Progress is kept here because libcurl calls Read repeatedly, each time for the next piece.
    std::size_t sent = 0;

    // Matches the callback form of CURLOPT_READFUNCTION, with the object itself passed as the last
    // argument. For a body of 3000 bytes it hands over 1500 in all, in as many calls as the buffer
    // size requires.
    static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
        auto* upload = static_cast<HalfUpload*>(self);
        const std::size_t half = upload->body.size() / 2;
        // The abort code makes libcurl give up the transfer. Returning 0 would instead mean a
        // normal end of the data.
        if (upload->sent >= half) return CURL_READFUNC_ABORT;
        // Bounded both by the room in libcurl's buffer and by what is left of the first half.
        const std::size_t n = std::min(size * count, half - upload->sent);
        std::copy_n(upload->body.data() + upload->sent, n, buffer);
        upload->sent += n;
        return n;
    }
};

class ReplayRoutesTest : public Tests::LocalBackEndFixture {
protected:
    // The back end has to run before the accounts and matches, which are made by requests to it.
    void SetUp() override {
        Start();
        alice = QuickAccount("Alice");
        bob = QuickAccount("Bob", "device-2");
        aliceMatch = NewMatch(alice);
        bobMatch = NewMatch(bob);
    }
    // Limits this small can be passed by one with little data: 4097 bytes of video, 257 of backup,
    // 4 images in a block or a third block in a recording.
    void Configure(BackEnd::LocalBackEnd::Options& options) override {
        options.recording.videoBytes = 4096;
        options.recording.backupBytes = 256;
        options.recording.imagesPerBlock = 3;
        options.recording.blocksPerRecording = 2;
        options.recording.firstTimeBlocks = 2;
    }

    // This GET is not a plain read: it opens a match for the caller and returns its id. EXPECT is
    // used because ASSERT needs a function that returns void, so after a failure the caller still
    // gets whatever id the reply held.
    std::string NewMatch(const BackEndAccount& who) {
        auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1?tutorial=False", who.keys);
        EXPECT_EQ(bet.status, 200) << bet.body;
        return JsonField(bet.body, "/id");
    }
    // Storage paths carry the player id without its first ten characters, while frame blocks carry
    // it whole. An id shorter than ten characters would make substr throw.
    static std::string Tail(const BackEndAccount& who) { return who.playerId.substr(10); }
    // There is no leading slash, because the result is appended directly to BaseUrl() where a full
    // address is needed.
    static std::string VideoPath(const std::string& game, const std::string& match, const std::string& tail,
                                 const std::string& name = "video.mp4") {
        return "cdn/games/" + game + "/matches/" + match + "/players/" + tail + "/" + name;
    }
    // The last argument signs the request for storage. The same kind of upload signed without it
    // is refused, as the first test shows.
    BackEndReply Put(const BackEndAccount& who, const std::string& path, const std::string& bytes,
                     const std::string& type = "video/mp4") {
        return client->SendSigned("PUT", path, who.keys, bytes,
                                  {{"content-type", type}, {"x-amz-acl", "public-read"}}, "s3");
    }
    // Builds one frame block with the given number of identical images. An empty match also marks
    // the block as first-time, which is how the unsigned recording test uses it.
    static std::string Block(const BackEndAccount& who, const std::string& match, int number, int images,
                             const std::string& guid = "5d3c1e2a-0b1f-4c57-9a11-2f0e4b6a7c90") {
        std::string list;
        // The comma goes before each image but the first, so 0 images give an empty list and 2
        // give two strings with one comma between.
        for (int i = 0; i < images; ++i) list += std::string(i ? "," : "") + "\"" + IMAGE + "\"";
        return R"({"action":"replay","timeStamp":1,"data":"","playerId":")" + who.playerId +
               R"(","matchId":")" + match + R"(","gameId":")" + TEST_GAME +
               R"(","width":240,"height":428,"blockNumber":)" + std::to_string(number) +
               R"(,"fps":7,"isLiveMatch":false,"isFirstTime":)" + (match.empty() ? "true" : "false") +
               R"(,"isOnboarding":false,"recordingGuid":")" + guid + R"(","images":[)" + list + "]}";
    }
    // The match in the address is given apart from the one inside the body, so a test can make the
    // two disagree.
    BackEndReply PostBlock(const BackEndAccount& who, const std::string& match, const std::string& body) {
        return client->SendSigned("POST", "v1/player/replay/" + match, who.keys, body,
                                  {{"content-type", "application/json"}});
    }
    // What the back end kept, read from its database once it has stopped.
    template <class F>
    void WithStore(F f) {
        // Stops the back end before its database is opened here. Requests fail from this point on,
        // so a test calls WithStore last or starts the back end again.
        backEnd.reset();
        std::string error;
        auto db = BackEnd::Database::Open((scratch.Path() / "backend" / "backend.sqlite3").string(), error);
        // A failed ASSERT leaves only this helper: f is not run, but the calling test goes on
        // after WithStore.
        ASSERT_TRUE(db) << error;
        // The store works on the open database, which is declared first and therefore destroyed
        // after it.
        BackEnd::ReplayStore store(*db);
        f(store);
    }

    BackEndAccount alice, bob;
    std::string aliceMatch, bobMatch;
};

TEST_F(ReplayRoutesTest, OnlyThePlayerOfAMatchUploadsItsRecordingUnderItsOwnAddress) {
    // Well under the cap of 4096 bytes, and made of a letter that the other uploads do not use.
    const std::string video(1000, 'v');
    // The signer points at a member of the fixture, and the text in what names the row when its
    // check fails.
    struct Case {
        const char* what;
        BackEndAccount* signer;
        std::string path;
        std::string type;
        std::size_t size;
        bool sign;
        long status;
    };
    // Each refused row departs from a valid upload, by signer, path, type, size or missing
    // signature. The two valid rows come last, and the backup row also shows that a content type
    // may carry a charset.
    const std::vector<Case> cases = {
        {"another player's match", &bob, VideoPath(TEST_GAME, aliceMatch, Tail(alice)), "video/mp4", 10, true,
         403},
        {"the caller's match under another player", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(bob)),
         "video/mp4", 10, true, 403},
        {"a match the caller is not in", &alice, VideoPath(TEST_GAME, bobMatch, Tail(alice)), "video/mp4", 10,
         true, 403},
        {"another game than the match's", &alice, VideoPath(OTHER_GAME, aliceMatch, Tail(alice)), "video/mp4",
         10, true, 403},
        {"a path out of the folder", &alice,
         "cdn/games/" + std::string(TEST_GAME) + "/matches/../players/x/video.mp4", "video/mp4", 10, true,
         403},
        {"an escaped path out of the folder", &alice,
         "cdn/games/%2e%2e/matches/" + aliceMatch + "/players/" + Tail(alice) + "/video.mp4", "video/mp4", 10,
         true, 403},
        {"another object name", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice), "notes.txt"),
         "text/plain", 10, true, 403},
        {"a video of another type", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice)), "text/plain", 10,
         true, 415},
        {"a video over the cap", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice)), "video/mp4", 4097,
         true, 413},
        {"a backup over the cap", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice), "backup.txt"),
         "text/plain", 257, true, 413},
        {"unsigned", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice)), "video/mp4", 10, false, 403},
        {"the player's video", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice)), "video/mp4",
         video.size(), true, 200},
        {"the player's backup", &alice, VideoPath(TEST_GAME, aliceMatch, Tail(alice), "backup.txt"),
         "text/plain; charset=utf-8", 100, true, 200},
    };
    for (const Case& c : cases) {
        // Only the valid video row gets the 'v' bytes; the backup also expects 200, so its size of
        // 100 tells it apart. The later GET can then prove whose bytes were stored.
        const std::string bytes =
            c.status == 200 && c.size == video.size() ? video : std::string(c.size, 'b');
        BackEndReply reply = c.sign ? Put(*c.signer, c.path, bytes, c.type)
                                    : client->Send("PUT", c.path, bytes, {{"content-type", c.type}});
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body << reply.error;
    }
    // Signed for the API instead of storage: the signature does not hold.
    BackEndReply api = client->SendSigned("PUT", VideoPath(TEST_GAME, aliceMatch, Tail(alice)), alice.keys,
                                          "x", {{"content-type", "video/mp4"}});
    EXPECT_EQ(api.status, 403) << api.body;

    // Anyone reads what was uploaded, also after a restart of the back end.
    for (int run = 0; run < 2; ++run) {
        // Run 0 reads from the back end that took the uploads, run 1 from a restarted one. Each
        // pass ends with a restart, so a back end is running again for the checks after the loop.
        BackEndReply got = client->Send("GET", VideoPath(TEST_GAME, aliceMatch, Tail(alice)));
        EXPECT_EQ(got.status, 200) << "run " << run;
        EXPECT_EQ(got.body, video) << "run " << run;
        BackEndReply head = client->Send("HEAD", VideoPath(TEST_GAME, aliceMatch, Tail(alice)));
        EXPECT_EQ(head.status, 200) << "run " << run;
        EXPECT_EQ(head.contentLength, static_cast<std::int64_t>(video.size())) << "run " << run;
        // Nothing was stored for Bob, so a HEAD must report 404 and not an empty file.
        EXPECT_EQ(client->Send("HEAD", VideoPath(TEST_GAME, bobMatch, Tail(bob))).status, 404)
            << "run " << run;
        EXPECT_EQ(client->Send("GET", VideoPath(TEST_GAME, aliceMatch, Tail(alice), "backup.txt")).body,
                  std::string(100, 'b'));
        backEnd.reset();
        Start();
    }
    // The read-only content answers a HEAD too, with the length a GET would get.
    EXPECT_EQ(client->Send("HEAD", "cdn/no/such/file.json").status, 404);
    const std::string config = "cdn/games/" + std::string(TEST_GAME) + "/conf/sand_box/config.json";
    BackEndReply head = client->Send("HEAD", config);
    EXPECT_EQ(head.status, 200);
    // The expected length comes from a real GET, so the test does not depend on the size of the
    // configuration file.
    EXPECT_EQ(head.contentLength, static_cast<std::int64_t>(client->Send("GET", config).body.size()));
}

TEST_F(ReplayRoutesTest, FrameBlocksOfAMatchAreKeptBoundedAndOnlyFromItsPlayer) {
    struct Case {
        const char* what;
        BackEndAccount* sender;
        std::string match;
        std::string body;
        long status;
    };
    // The order of the rows matters. Block 0 is sent twice and block 1 once, which still counts as
    // two blocks because the repeat replaces the first; only block 2 passes the limit of two and
    // gets 413. Bob's rows are all refused: 403 for a match or player that is not his, 400 for a
    // body that is malformed or names another match than the address, 413 for 4 images.
    const std::vector<Case> cases = {
        {"block 0", &alice, aliceMatch, Block(alice, aliceMatch, 0, 2), 200},
        {"block 0 again, which replaces it", &alice, aliceMatch, Block(alice, aliceMatch, 0, 3), 200},
        {"block 1", &alice, aliceMatch, Block(alice, aliceMatch, 1, 1), 200},
        {"a third block over the bound", &alice, aliceMatch, Block(alice, aliceMatch, 2, 1), 413},
        {"another player's match", &bob, aliceMatch, Block(bob, aliceMatch, 0, 1), 403},
        {"a block naming another player", &bob, bobMatch, Block(alice, bobMatch, 0, 1), 403},
        {"a block naming another match", &bob, bobMatch, Block(bob, aliceMatch, 0, 1), 400},
        {"too many images", &bob, bobMatch, Block(bob, bobMatch, 0, 4), 413},
        {"not JSON", &bob, bobMatch, "{\"images\":[", 400},
        {"no block number", &bob, bobMatch,
         R"({"playerId":")" + bob.playerId + R"(","matchId":")" + bobMatch +
             R"(","recordingGuid":"","images":[]})",
         400},
        {"an image that is not Base64", &bob, bobMatch,
         R"({"playerId":")" + bob.playerId + R"(","matchId":")" + bobMatch +
             R"(","recordingGuid":"","blockNumber":0,"images":["not base64!"]})",
         400},
    };
    for (const Case& c : cases) {
        BackEndReply reply = PostBlock(*c.sender, c.match, c.body);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
    }
    EXPECT_EQ(client->Send("POST", "v1/player/replay/" + aliceMatch, Block(alice, aliceMatch, 1, 1)).status,
              403)
        << "unsigned";
    // Only this notice may count: Bob's, sent next for the same match, is refused, and the store
    // must end up with exactly one.
    EXPECT_EQ(
        client->SendSigned("GET", "v1/player/replay/" + aliceMatch + "/notify-backup", alice.keys).status,
        200);
    EXPECT_EQ(client->SendSigned("GET", "v1/player/replay/" + aliceMatch + "/notify-backup", bob.keys).status,
              403);

    WithStore([&](BackEnd::ReplayStore& store) {
        std::vector<BackEnd::ReplayBlock> blocks = store.MatchBlocks(aliceMatch, alice.playerId);
        // Guards the indexing below. Inside a lambda it returns from the lambda alone.
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[0].blockNumber, 0);
        // Three images, not two: the second version of block 0 is the one kept.
        EXPECT_EQ(blocks[0].images, 3);
        EXPECT_EQ(blocks[1].blockNumber, 1);
        EXPECT_EQ(JsonField(blocks[1].body, "/images/0"), IMAGE);
        // None of Bob's refused blocks left anything behind.
        EXPECT_TRUE(store.MatchBlocks(bobMatch, bob.playerId).empty());
        EXPECT_EQ(store.BackupNotices(aliceMatch, alice.playerId), 1);
    });
}

TEST_F(ReplayRoutesTest, FirstTimeBlocksComeUnsignedAndAreKeptByRecording) {
    // With no match to file them under, these blocks are found again by this recording id, which
    // is why an empty one is refused with 400.
    const std::string guid = "0f9a3b2c-1d4e-4f60-8a7b-9c0d1e2f3a4b";
    EXPECT_EQ(client->Send("POST", "v1/player/screen-recording", Block(alice, "", 0, 2, guid)).status, 200);
    EXPECT_EQ(client->Send("POST", "v1/player/screen-recording", Block(alice, "", 1, 2, guid)).status, 200);
    // The third block passes the limit of two set in Configure.
    EXPECT_EQ(client->Send("POST", "v1/player/screen-recording", Block(alice, "", 2, 2, guid)).status, 413);
    EXPECT_EQ(client->Send("POST", "v1/player/screen-recording", Block(alice, "", 0, 1, "")).status, 400);
    // Valid JSON, but an array where an object is expected.
    EXPECT_EQ(client->Send("POST", "v1/player/screen-recording", "[]").status, 400);
    WithStore([&](BackEnd::ReplayStore& store) {
        std::vector<BackEnd::ReplayBlock> blocks = store.FirstTimeBlocks(guid);
        ASSERT_EQ(blocks.size(), 2u);
        EXPECT_EQ(blocks[1].blockNumber, 1);
        // The request carries no signature, so the player id can only come from the body of the
        // block.
        EXPECT_EQ(blocks[1].playerId, alice.playerId);
    });
}

TEST_F(ReplayRoutesTest, TheMatchRecordsNameEachPlayersVideoAndThePlayerDataItsRecorder) {
    auto end = client->SendSigned("POST", "v1/player/matches/" + aliceMatch + "/event", alice.keys,
                                  R"({"type":"END","score":50,"seed":7,"old_seed":0})");
    ASSERT_EQ(end.status, 200) << end.body;
    // No video is uploaded in this test: the records name the address where it belongs whether or
    // not a file is there.
    const std::string address = backEnd->BaseUrl() + VideoPath(TEST_GAME, aliceMatch, Tail(alice));
    EXPECT_EQ(JsonField(end.body, "/players/0/video"), address);
    // A bot records nothing.
    EXPECT_EQ(JsonField(end.body, "/players/1/video"), "");
    auto history = client->SendSigned("GET", "v1/player/matches", alice.keys);
    EXPECT_EQ(JsonField(history.body, "/items/0/players/0/video"), address);

    // A later player of the same deal meets Alice: her video is that of her own match.
    const BackEndAccount carol = QuickAccount("Carol", "device-3");
    auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1?tutorial=False", carol.keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    // The address check below means something only if the opponent is Alice, so the test stops
    // here if it is somebody else.
    ASSERT_EQ(JsonField(bet.body, "/players/1/id"), alice.playerId);
    EXPECT_EQ(JsonField(bet.body, "/players/1/video"), address);

    // With no settings file in the data folder the recorder is reported as off.
    EXPECT_EQ(JsonField(client->SendSigned("GET", "v1/player", alice.keys).body, "/isVideoEncoderActive"),
              "false");
    // A person turns the video recorder on with the data folder's own "recording.json".
    backEnd.reset();
    // The file is written while the back end is stopped. The temporary stream closes at the end of
    // the statement, so the text is on disk before Start.
    std::ofstream(scratch.Path() / "backend" / "recording.json")
        << R"({"isVideoEncoderActive":true,"isReplayBackupActive":false})";
    Start();
    auto player = client->SendSigned("GET", "v1/player", alice.keys);
    EXPECT_EQ(JsonField(player.body, "/isVideoEncoderActive"), "true");
    EXPECT_EQ(JsonField(player.body, "/isReplayBackupActive"), "false");

    // A damaged file leaves the app's defaults; the player record still comes.
    backEnd.reset();
    // Opening the file again empties it first, so all that remains is this JSON, cut off after the
    // colon.
    std::ofstream(scratch.Path() / "backend" / "recording.json") << "{\"isVideoEncoderActive\":";
    Start();
    player = client->SendSigned("GET", "v1/player", alice.keys);
    EXPECT_EQ(player.status, 200);
    EXPECT_EQ(JsonField(player.body, "/playerId"), alice.playerId);
    // Empty means the record leaves the setting out, which differs from the "false" reported when
    // there is no file.
    EXPECT_EQ(JsonField(player.body, "/isVideoEncoderActive"), "");
}

}  // namespace

namespace {

// Here a tournament turn takes the place of a match. Its storage path has no player part, so the
// back end must work out the owner from the turn id.
TEST_F(ReplayRoutesTest, ATurnsVideoAndBlocksComeOnlyFromItsPlayerAndTheBoardNamesTheVideo) {
    constexpr const char* CUP = "solitaire-weekly-cup";
    constexpr const char* SOLITAIRE = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
    auto turn = client->SendSigned("POST", std::string("v1/game/tourns/") + CUP + "/turn", alice.keys, "{}");
    ASSERT_EQ(turn.status, 200) << turn.body;
    const std::string turnId = JsonField(turn.body, "/id");
    const std::string path =
        std::string("cdn/games/") + SOLITAIRE + "/tourns/" + CUP + "/turns/" + turnId + "/video.mp4";
    EXPECT_EQ(Put(bob, path, "video").status, 403);
    EXPECT_EQ(
        Put(alice,
            std::string("cdn/games/") + TEST_GAME + "/tourns/" + CUP + "/turns/" + turnId + "/video.mp4",
            "video")
            .status,
        403)
        << "another game than the tournament's";
    EXPECT_EQ(Put(alice, path, "video").status, 200);
    EXPECT_EQ(client->Send("GET", path).body, "video");
    // The replay route takes a turn id where a match id would stand, with the same rule on who may
    // send.
    EXPECT_EQ(PostBlock(alice, turnId, Block(alice, turnId, 0, 1)).status, 200);
    EXPECT_EQ(PostBlock(bob, turnId, Block(bob, turnId, 0, 1)).status, 403);

    const std::string turnPath = std::string("v1/player/tourns/") + CUP + "/turns/" + turnId;
    // The turn is started and then ended with its score in the address, and only afterwards is the
    // board read for Alice's entry.
    ASSERT_EQ(client->SendSigned("POST", turnPath + "/start", alice.keys, "{}").status, 200);
    ASSERT_EQ(client->SendSigned("POST", turnPath + "/end/1234.5", alice.keys, "{}").status, 200);
    auto board = client->SendSigned("GET", std::string("v1/game/tourns/") + CUP + "/players", alice.keys);
    ASSERT_EQ(board.status, 200) << board.body;
    // Between the rivals of 1600 and 900; a rival has no video.
    EXPECT_EQ(JsonField(board.body, "/items/2/playerId"), alice.playerId);
    EXPECT_EQ(JsonField(board.body, "/items/2/video"), backEnd->BaseUrl() + path);
    EXPECT_EQ(JsonField(board.body, "/items/0/video"), "");
}

}  // namespace

namespace {

TEST_F(ReplayRoutesTest, AnUploadCutShortKeepsTheStoredVideo) {
    const std::string path = VideoPath(TEST_GAME, aliceMatch, Tail(alice));
    ASSERT_EQ(Put(alice, path, "first video").status, 200);
    // Sets the body and leaves sent at 0. Its 3000 bytes are under the video cap, so size is no
    // reason to refuse it.
    HalfUpload upload{std::string(3000, 's')};
    // The signature covers the whole body, which leaves the early end as the only thing wrong with
    // the request.
    const BackEnd::HeaderList headers =
        client->SignedHeaders("PUT", path, alice.keys, upload.body,
                              {{"content-type", "video/mp4"}, {"x-amz-acl", "public-read"}}, "s3");
    // Libcurl is driven directly because the transfer has to break off partway through the body.
    CURL* curl = curl_easy_init();
    const std::string url = backEnd->BaseUrl() + path;
    const std::string authority = backEnd->AuthorityFile().string();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The back end's certificate is checked against its own authority file. Without this the TLS
    // handshake would fail and no part of the body would be sent.
    curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 30000L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    // Announces all 3000 bytes, so the back end is still waiting for the second half when the
    // connection drops.
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &HalfUpload::Read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // A header name with nothing after the colon removes that header, so libcurl does not pause
    // for a "100 Continue" before it sends the body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    EXPECT_NE(curl_easy_perform(curl), CURLE_OK);
    // Libcurl does not copy the header list, so it may be freed only after the transfer has ended.
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    // The back end goes on, and the video is the one stored before.
    EXPECT_EQ(client->Send("GET", path).body, "first video");
    // A whole upload to the same path must still work, so the broken one left nothing that blocks
    // it.
    EXPECT_EQ(Put(alice, path, "second video").status, 200);
    EXPECT_EQ(client->Send("GET", path).body, "second video");
}

}  // namespace
