// Pool's "settings.dat": the bytes of a new file, reading it back, damaged files, the switches
// and the local statistics.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"
#include "Games/Pool/Settings/GameData.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Engine::LogType;
using Engine::Testing::LogCapture;
using Pool::GameData;
using Pool::PEGameSettings;

// Two digits make one byte, high digit first: "3d" gives (3 << 4) | 13 = 61. Only lower-case
// digits without spaces are understood, and a single digit left at the end is dropped.
Bytes Hex(std::string_view hex) {
    auto nibble = [](char c) { return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'a' + 10); };
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>((nibble(hex[i]) << 4) | nibble(hex[i + 1])));
    }
    return out;
}

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A string of the format: its length as written (one byte here), then its text.
Bytes Named(uint8_t length, std::string_view text) {
    return Join({Bytes{length}, Text(text)});
}

// A new record, as the binary format lays it out.
const Bytes NEW_FILE = Join({
    Hex("0001000000ffffffff0100000000000000"),  // header: root 1, header id -1, version 1.0
    Hex("0c02000000"),                          // library 2
    Named(0x3d, "ZuvApp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
    Hex("0501000000"),  // class record: object 1
    Named(0x08, "GameData"),
    Hex("0a000000"),  // ten members
    Named(0x05, "sound"),
    Named(0x05, "music"),
    Named(0x09, "highscore"),
    Named(0x09, "playcount"),
    Named(0x08, "totalwin"),
    Named(0x0a, "totalscore"),
    Named(0x03, "ads"),
    Named(0x05, "coins"),
    Named(0x05, "theme"),
    Named(0x0e, "lastPlayedDate"),
    Hex("00000000000000000000"),  // all Primitive
    Hex("0101090808090108080d"),  // Boolean Boolean Int64 Int32 Int32 Int64 Boolean Int32 Int32 DateTime
    Hex("02000000"),              // in library 2
    Hex("0101"),                  // sound, music
    Hex("0000000000000000"),      // highscore
    Hex("0000000000000000"),      // playcount, totalwin
    Hex("0000000000000000"),      // totalscore
    Hex("01"),                    // ads
    Hex("0000000000000000"),      // coins, theme
    Hex("0000000000000000"),      // lastPlayedDate: 0 ticks, unspecified kind
    Hex("0b"),                    // MessageEnd
});

// Where the parts of the file lie.
constexpr std::size_t LIBRARY_RECORD = 17;
// The header takes 17 bytes, the record's type and id five more: 17 + 5 = 22.
constexpr std::size_t LIBRARY_NAME_LENGTH = 22;
// One length byte and 61 of name: 22 + 62 = 84. Cases that replace the length byte with several
// move all that follows, so the offsets hold only for an unshifted record.
constexpr std::size_t CLASS_RECORD = 84;
// Record type and object id (5), class name with its length (9), member count (4): 84 + 18 = 102.
constexpr std::size_t MEMBER_NAMES = 102;
// The ten names with their length bytes take 83 bytes: 102 + 83 = 185. One byte per member
// follows, so member n's type is at this offset + n, and likewise for PRIMITIVE_TYPES.
constexpr std::size_t BINARY_TYPES = 185;
constexpr std::size_t PRIMITIVE_TYPES = 195;
// Ten primitive types and the four bytes of the library id lie between: 195 + 10 + 4 = 209.
constexpr std::size_t SOUND_VALUE = 209;
constexpr std::size_t MUSIC_VALUE = 210;
// After the two switches come 8 + 4 + 4 + 8 + 1 + 4 + 4 = 33 bytes of other values: 211 + 33 =
// 244.
constexpr std::size_t DATE_VALUE = 244;
constexpr std::size_t MESSAGE_END = 252;

// A frame runner and a scratch data folder for each test. What is to be read at the start must be
// stored before Wake, as the component loads while it wakes.
class PoolSettingsTest : public ::testing::Test {
protected:
    std::string Path() const { return folder / PEGameSettings::FILE_NAME; }
    // A missing file gives an empty vector, just like an empty one, so a test that must tell them
    // apart asks Exists as well.
    Bytes File() const {
        auto bytes = Engine::DataFolder::ReadFile(Path());
        return bytes ? *bytes : Bytes{};
    }
    void Store(const Bytes& bytes) const { ASSERT_TRUE(Engine::DataFolder::WriteFileAtomic(Path(), bytes)); }
    // Makes a new object at each call. To act out a fresh start, a test must destroy the earlier
    // instance first, or the new one counts as a duplicate.
    PEGameSettings* Wake() { return Engine::GameObject::Create("Settings")->AddComponent<PEGameSettings>(); }

    Tests::FrameRunner run;
    Engine::Testing::ScratchDataFolder folder;
};

// The file is compared with bytes written out by hand and not only with the encoder's result, so a
// change made to encoder and decoder alike still fails here.
TEST_F(PoolSettingsTest, TheFirstStartWritesANewRecordByteForByte) {
    // The offsets above count on this length; when a member or a name changes, they must be worked
    // out again.
    ASSERT_EQ(NEW_FILE.size(), 253u);
    ASSERT_EQ(NEW_FILE[MESSAGE_END], 0x0b);
    EXPECT_FALSE(Engine::DataFolder::Exists(Path()));
    LogCapture log;
    PEGameSettings* settings = Wake();
    EXPECT_EQ(PEGameSettings::instance(), settings);
    EXPECT_EQ(PEGameSettings::FilePath(), Path());
    EXPECT_EQ(File(), NEW_FILE);
    EXPECT_EQ(Pool::EncodeGameData(GameData{}), NEW_FILE);
    EXPECT_TRUE(settings->sound());
    EXPECT_TRUE(settings->music());
    EXPECT_EQ(settings->highscore(), 0);
    EXPECT_EQ(settings->playcount(), 0);
    EXPECT_EQ(settings->totalwin(), 0);
    EXPECT_EQ(settings->average(), 0);
    EXPECT_TRUE(settings->data == GameData{});
    // A first start is normal, so a missing file gives neither an error nor a warning.
    EXPECT_EQ(log.Errors() + log.Warnings(), 0) << log.All();
    // The atomic write leaves nothing beside the file.
    EXPECT_EQ(folder.List(), std::vector<std::string>{"settings.dat"});
}

TEST_F(PoolSettingsTest, AStoredRecordIsReadBackAsItWasAndLeftAlone) {
    // Every member but music gets a value unlike a new record's, so one that is lost or swapped on
    // the way shows.
    GameData stored;
    stored.sound = false;
    stored.highscore = 1277;
    stored.playcount = 3;
    stored.totalwin = 2;
    stored.totalscore = 2500;
    stored.ads = false;
    stored.coins = -5;
    stored.theme = 2;
    stored.lastPlayedDate = {Engine::DateTime::MAX_TICKS, Engine::DateTimeKind::Utc};
    const Bytes file = Pool::EncodeGameData(stored);
    ASSERT_EQ(file.size(), NEW_FILE.size());  // the same length on every save
    Store(file);
    PEGameSettings* settings = Wake();
    EXPECT_TRUE(settings->data == stored);
    EXPECT_FALSE(settings->sound());
    EXPECT_TRUE(settings->music());
    // 2500 / 3 is 833.3, cut to 833.
    EXPECT_EQ(settings->average(), 833);
    EXPECT_EQ(File(), file);
}

// Overwrites in place and never grows the vector, so the bytes must fit from at onwards. Eight
// bytes from DATE_VALUE end at 251, just before MessageEnd.
void Put(Bytes& s, std::size_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) s[at++] = b;
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* reason;  // a part of the reader's error line
};

// Each case must be refused for its own reason: the error text shows which check caught it. The
// game then starts from a new record, which replaces the damaged file at once.
TEST_F(PoolSettingsTest, AFileThatIsNotARecordCountsAsMissing) {
    const Damage cases[] = {
        {"empty", [](Bytes& s) { s.clear(); }, "the stream is empty"},
        {"a text file", [](Bytes& s) { s = Text("{\"sound\":true}"); }, "found record type 123"},
        {"cut in the header", [](Bytes& s) { s.resize(9); }, "truncated in the serialization header"},
        {"cut in a member name", [](Bytes& s) { s.resize(MEMBER_NAMES + 3); }, "is more than"},
        {"cut in the values", [](Bytes& s) { s.resize(DATE_VALUE + 4); },
         "truncated in the value of member 9"},
        {"no MessageEnd", [](Bytes& s) { s.resize(MESSAGE_END); }, "MessageEnd record (type 11) is missing"},
        {"a byte array",
         [](Bytes& s) {
             s = Engine::Nrbf::WriteByteArray(Bytes{1, 2, 3});
         },
         "found record type 15"},
        {"no library record", [](Bytes& s) { s[LIBRARY_RECORD] = 5; }, "found record type 5"},
        {"a system class record", [](Bytes& s) { s[CLASS_RECORD] = 4; }, "found record type 4"},
        {"MessageEnd for the values", [](Bytes& s) { s[MESSAGE_END] = 0x0c; }, "found record type 12"},
        {"highscore as Int32", [](Bytes& s) { s[PRIMITIVE_TYPES + 2] = 8; },
         "member 2 (highscore) has primitive type 8, not Int64 (9)"},
        {"the date as Int64", [](Bytes& s) { s[PRIMITIVE_TYPES + 9] = 9; }, "not DateTime (13)"},
        {"music as a string", [](Bytes& s) { s[BINARY_TYPES + 1] = 1; },
         "member 1 (music) has binary type 1"},
        {"another member", [](Bytes& s) { s[MEMBER_NAMES + 1] = 'S'; }, "member 0 is not named \"sound\""},
        {"another class", [](Bytes& s) { s[CLASS_RECORD + 6] = 'g'; }, "the class is not named \"GameData\""},
        {"a library name past the end",
         [](Bytes& s) {
             // The length is stored seven bits per byte, low bits first, the top bit set when
             // another byte follows: ff 01 is 127 + (1 << 7) = 255. The file grows to 254 bytes
             // and the name starts at 24, which leaves 230.
             s.erase(s.begin() + LIBRARY_NAME_LENGTH);
             s.insert(s.begin() + LIBRARY_NAME_LENGTH, {0xff, 0x01});
         },
         "the length 255 of the library name is more than the 230 bytes left"},
        {"a length over 31 bits",
         [](Bytes& s) {
             // Five bytes with seven set bits each make 35 bits.
             s.erase(s.begin() + LIBRARY_NAME_LENGTH);
             s.insert(s.begin() + LIBRARY_NAME_LENGTH, {0xff, 0xff, 0xff, 0xff, 0x7f});
         },
         "does not fit in 31 bits"},
        {"a trailing byte", [](Bytes& s) { s.push_back(0); }, "1 trailing byte(s)"},
        {"two records", [](Bytes& s) { s.insert(s.end(), s.begin(), s.end()); }, "253 trailing byte(s)"},
        {"sound of 7", [](Bytes& s) { s[SOUND_VALUE] = 7; }, "member 0 (sound) holds 7, not a Boolean"},
        {"a date past the last day",
         [](Bytes& s) {
             // Low byte first, these bytes make the tick count named below, one tick after the
             // last of the year 9999.
             Put(s, DATE_VALUE, {0x00, 0x40, 0x37, 0xf4, 0x75, 0x28, 0xca, 0x2b});
         },
         "lastPlayedDate of 3155378976000000000 ticks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes damaged = NEW_FILE;
        damaged[MUSIC_VALUE] = 0;  // so that a record read as if it were good would show
        c.apply(damaged);
        Store(damaged);
        LogCapture log;
        PEGameSettings* settings = Wake();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(log.Has(LogType::Error, c.reason)) << log.All();
        EXPECT_TRUE(log.Has(LogType::Warning, "settings.dat does not hold a settings record")) << log.All();
        // One damaged file gives one error line with the reason; the warning that the file is no
        // record is counted apart.
        EXPECT_EQ(log.Errors(), 1) << log.All();
        EXPECT_TRUE(settings->data == GameData{});
        EXPECT_EQ(File(), NEW_FILE);
        // The next switch reads and writes a whole record.
        settings->SetMusic(false);
        auto back = Pool::DecodeGameData(File());
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->music);
        EXPECT_TRUE(back->sound);
        // Must go now: while this instance lives, the next Wake would make a duplicate that
        // removes itself, and the next damaged file would not be read.
        Engine::DestroyImmediate(settings->gameObject());
    }
}

// A setter that changes its value writes the whole record at once; the same value writes nothing.
TEST_F(PoolSettingsTest, EachSwitchWritesTheFileWhenItChanges) {
    struct Switch {
        const char* name;
        std::function<void(PEGameSettings&, int)> set;
        std::function<int(const PEGameSettings&)> get;
        int changed;
        int asNew;
    };
    const Switch switches[] = {
        {"sound", [](PEGameSettings& s, int v) { s.SetSound(v != 0); },
         [](const PEGameSettings& s) { return int{s.sound()}; }, 0, 1},
        {"music", [](PEGameSettings& s, int v) { s.SetMusic(v != 0); },
         [](const PEGameSettings& s) { return int{s.music()}; }, 0, 1},
        {"totalwin", [](PEGameSettings& s, int v) { s.SetTotalwin(v); },
         [](const PEGameSettings& s) { return s.totalwin(); }, 4, 0},
    };
    PEGameSettings* settings = Wake();
    for (const auto& sw : switches) {
        SCOPED_TRACE(sw.name);
        // Holds in later rounds because of the Save that ends each one.
        ASSERT_EQ(File(), NEW_FILE);
        sw.set(*settings, sw.changed);
        EXPECT_EQ(sw.get(*settings), sw.changed);
        auto stored = Pool::DecodeGameData(File());
        ASSERT_TRUE(stored);
        EXPECT_FALSE(*stored == GameData{});
        EXPECT_TRUE(*stored == settings->data);
        // Back to the first value. For totalwin this shows that the setter replaces the number and
        // does not add to it: 4, then 0.
        sw.set(*settings, sw.asNew);
        EXPECT_EQ(File(), NEW_FILE);  // flipped twice: written twice, as it was
        // Setting the value it has leaves the file alone, even a missing one.
        ASSERT_TRUE(Engine::DataFolder::Remove(Path()));
        sw.set(*settings, sw.asNew);
        EXPECT_FALSE(Engine::DataFolder::Exists(Path()));
        // Writes although nothing changed, which brings the removed file back for the next round
        // and for the listing at the end.
        settings->Save();
    }
    EXPECT_EQ(folder.List(), std::vector<std::string>{"settings.dat"});
}

TEST_F(PoolSettingsTest, AMatchScoreCountsAGameAndKeepsTheBest) {
    PEGameSettings* settings = Wake();
    struct Step {
        int64_t score;
        int32_t playcount;
        int64_t highscore;
        int64_t average;
    };
    // The totals run 3, 7, 1284, 1284, -16, so the means are 3, 7 / 2 = 3, 1284 / 3 = 428, 1284 /
    // 4 = 321 and -16 / 5 = -3. A score below the best leaves it alone but still counts as a game.
    const Step steps[] = {
        {3, 1, 3, 3}, {4, 2, 4, 3}, {1277, 3, 1277, 428}, {0, 4, 1277, 321}, {-1300, 5, 1277, -3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.score);
        settings->SetHighscore(step.score);
        EXPECT_EQ(settings->playcount(), step.playcount);
        EXPECT_EQ(settings->highscore(), step.highscore);
        EXPECT_EQ(settings->average(), step.average);
        EXPECT_EQ(settings->totalwin(), 0);
        auto stored = Pool::DecodeGameData(File());
        ASSERT_TRUE(stored);
        EXPECT_TRUE(*stored == settings->data);
    }
    // The next scene's instance reads the same statistics.
    const GameData kept = settings->data;
    // Clears the static instance, so the Wake below loads from the file as a new scene would.
    Engine::DestroyImmediate(settings->gameObject());
    EXPECT_EQ(PEGameSettings::instance(), nullptr);
    EXPECT_TRUE(Wake()->data == kept);
}

TEST(PoolGameData, AverageIsTheMeanRoundedTowardsZero) {
    struct Case {
        int64_t totalscore;
        int32_t playcount;
        int64_t average;
    };
    // No games gives 0 whatever the total, as in {50, 0, 0}, so nothing is divided by zero. A
    // negative mean is cut towards zero as well: -7 / 2 is -3.5 and gives -3, not -4.
    const Case cases[] = {{0, 0, 0}, {50, 0, 0}, {7, 2, 3}, {-7, 2, -3}, {1240, 1, 1240}, {8, 3, 2}};
    for (const auto& c : cases) {
        GameData data;
        data.totalscore = c.totalscore;
        data.playcount = c.playcount;
        EXPECT_EQ(data.average(), c.average) << c.totalscore << " / " << c.playcount;
    }
}

TEST_F(PoolSettingsTest, ResetAndDeleteStartOver) {
    PEGameSettings* settings = Wake();
    settings->SetHighscore(90);
    settings->SetSound(false);
    settings->Delete();
    EXPECT_FALSE(Engine::DataFolder::Exists(Path()));
    settings->Delete();  // nothing to remove
    settings->Reset();
    EXPECT_TRUE(settings->data == GameData{});
    EXPECT_EQ(File(), NEW_FILE);
}

TEST_F(PoolSettingsTest, TheFileStreamReadsTheStoredRecordAndMakesAMissingFile) {
    PEGameSettings* settings = Wake();
    {
        // The caller owns the stream; the block closes it before the file is deleted and opened
        // again.
        const std::unique_ptr<std::fstream> stream = settings->GetFileStream();
        ASSERT_NE(stream, nullptr);
        // istreambuf_iterator takes the raw bytes without skipping white space. Getting the whole
        // record shows that the stream stands at the start of the file.
        const Bytes read{std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()};
        EXPECT_EQ(read, NEW_FILE);
    }
    settings->Delete();
    {
        const std::unique_ptr<std::fstream> stream = settings->GetFileStream();
        ASSERT_NE(stream, nullptr);
        EXPECT_TRUE(Engine::DataFolder::Exists(Path()));
        // Opening makes the file but writes no record into it.
        EXPECT_EQ(stream->peek(), std::char_traits<char>::eof());
    }
    EXPECT_TRUE(File().empty());
}

// A path that cannot be read or written (here a folder of that name) is logged each time; the
// game goes on with a new record in memory and touches nothing of what lies there.
TEST_F(PoolSettingsTest, AnUnwritablePathIsLoggedAndPlayGoesOn) {
    // Writing a file below it turns settings.dat into a folder, which can be neither read as a
    // file nor replaced by one.
    folder.Write("settings.dat/keep.txt", "kept");
    LogCapture log;
    PEGameSettings* settings = Wake();
    EXPECT_TRUE(settings->data == GameData{});
    EXPECT_GE(log.Errors(), 1) << log.All();
    EXPECT_TRUE(log.Has(LogType::Error, "settings.dat")) << log.All();
    log.Clear();
    settings->SetSound(false);
    settings->SetHighscore(40);
    EXPECT_FALSE(settings->sound());
    EXPECT_EQ(settings->highscore(), 40);
    // One failed write for each of the two setters, though both values changed in memory.
    EXPECT_EQ(log.Errors(), 2) << log.All();
    log.Clear();
    // A file that cannot be opened gives null, so callers have to check the result.
    EXPECT_EQ(settings->GetFileStream(), nullptr);
    EXPECT_TRUE(log.Has(LogType::Error, "settings.dat")) << log.All();
    EXPECT_EQ(folder.Read("settings.dat/keep.txt"), "kept");
    EXPECT_EQ(folder.List("settings.dat"), std::vector<std::string>{"keep.txt"});
    EXPECT_EQ(folder.List(), std::vector<std::string>{"settings.dat"});
}

TEST_F(PoolSettingsTest, ALaterInstanceDestroysItsOwnObjectAndLeavesTheFile) {
    PEGameSettings* first = Wake();
    // Puts a value in the file that a new record does not have, so a later instance writing
    // defaults over it would show at the end.
    first->SetSound(false);
    first->data.coins = 9;  // in memory only: a second load would lose it
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<PEGameSettings>();
    run.Step();
    EXPECT_EQ(Engine::GameObject::Find("Other"), nullptr);
    EXPECT_EQ(PEGameSettings::instance(), first);
    EXPECT_EQ(first->data.coins, 9);
    EXPECT_FALSE(Pool::DecodeGameData(File())->sound);
}

}  // namespace
