/*
 * Checks how Engine::Json writes records declared with ZUV_RECORD and reads them back. Most tests
 * start from SamplePlayer, overwrite it from a short JSON text and compare the whole record, so a
 * field changed by mistake shows as well. Input falls into three groups: a value of the wrong type
 * costs one warning and keeps its field, malformed text fails and changes nothing, and text that
 * would build more than a byte budget is refused. The later tests compare two ways to count that
 * budget, one on a parsed document and one on the text as it is read.
 */
#include "Engine/Codec/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "Tests/Engine/Codec/CodecTestSupport.h"

namespace {

using CodecTest::LogCapture;
using Engine::LogType;
namespace Json = Engine::Json;

// The jump from 1 to 7 makes sure that the value travels, not the position in the list.
enum class Kind { Coin = 0, Gem = 1, Ticket = 7 };
// 200 fits uint8_t but not int8_t, and 300 fits neither, so the underlying type decides what the
// field accepts.
enum Rarity : uint8_t { COMMON = 0, RARE = 3, EPIC = 200 };
enum class Delta : int16_t { Down = -5, Up = 5 };

// The names in ZUV_RECORD are the JSON keys, written in the order given there. The default member
// values matter too: they are what a read leaves where the input has no usable value.
struct Item {
    std::string id;
    float price = 0;
    Kind kind = Kind::Coin;
    std::vector<int32_t> tags;
    bool operator==(const Item&) const = default;
    ZUV_RECORD(Item, id, price, kind, tags)
};

// Holds the kinds of field the tests read and write: signed and unsigned integers of several
// widths, enumerations, a nested record, and lists of scalars, of records and of lists. A new
// field has to be added to ZUV_RECORD as well, or it is neither written nor read.
struct Player {
    std::string name = "anon";
    int32_t score = 0;
    int64_t big = 0;
    uint32_t level = 1;
    uint64_t huge = 0;
    int8_t tiny = 0;
    uint16_t port = 0;
    bool active = false;
    double ratio = 0;
    Rarity rarity = COMMON;
    Delta delta = Delta::Up;
    std::vector<Item> items;
    Item best;
    std::vector<std::vector<int>> grid;
    std::vector<std::string> names;
    std::vector<Kind> kinds;
    // std::vector<bool> hands out proxies instead of bool references, so it takes its own path
    // through code that fills list elements.
    std::vector<bool> flags;
    std::vector<std::vector<Item>> groups;
    bool operator==(const Player&) const = default;
    ZUV_RECORD(Player, name, score, big, level, huge, tiny, port, active, ratio, rarity, delta, items, best,
               grid, names, kinds, flags, groups)
};

struct Numbers {
    float f = 0;
    double d = 0;
    ZUV_RECORD(Numbers, f, d)
};

// A field list may be empty; such a record is written as {}.
struct Empty {
    ZUV_RECORD(Empty)
};

struct DerivedWithout : Item {
    int extra = 0;
};

// A list of its own makes the derived type a record. It may name an inherited field, as it does
// with id, and the inherited fields it leaves out are not part of the JSON.
struct DerivedWith : Item {
    int extra = 0;
    ZUV_RECORD(DerivedWith, id, extra)
};

static_assert(Json::IsRecord<Item>);
static_assert(Json::IsRecord<Player>);
static_assert(Json::IsRecord<Empty>);
static_assert(Json::IsRecord<DerivedWith>);
static_assert(!Json::IsRecord<DerivedWithout>, "a type that only inherits a field list is not a record");
static_assert(!Json::IsRecord<int>);
static_assert(!Json::IsRecord<std::string>);
static_assert(!Json::IsRecord<std::vector<Item>>);

// Every field differs from its default, so a field that is dropped in writing or reading cannot go
// unnoticed. The integers sit at the ends of their ranges, and the strings hold quotes, a
// backslash and characters of several bytes.
Player SamplePlayer() {
    Player p;
    p.name = "Zoë \"the\" \\ player";
    p.score = -42;
    p.big = std::numeric_limits<int64_t>::min();
    p.level = std::numeric_limits<uint32_t>::max();
    p.huge = std::numeric_limits<uint64_t>::max();
    p.tiny = -128;
    p.port = 65535;
    p.active = true;
    p.ratio = 0.1;
    p.rarity = EPIC;
    p.delta = Delta::Down;
    p.items = {{"sword", 12.5f, Kind::Gem, {1, 2, 3}}, {"coin", 0.1f, Kind::Coin, {}}};
    p.best = {"crown", 1e-7f, Kind::Ticket, {-7}};
    p.grid = {{1, 2}, {}, {3}};
    p.names = {"a", "", "\xE2\x82\xAC"};
    p.kinds = {Kind::Ticket, Kind::Coin, Kind::Gem};
    p.flags = {true, false, true};
    p.groups = {{{"x", 1, Kind::Gem, {4}}}, {}};
    return p;
}

TEST(JsonRecord, WritesCompactKeysInDeclarationOrder) {
    // A floating-point zero is written as 0.0 and an integer zero as 0, so the kind of number can
    // be seen in the text.
    EXPECT_EQ(
        Json::ToJson(Player{}),
        R"({"name":"anon","score":0,"big":0,"level":1,"huge":0,"tiny":0,"port":0,"active":false,)"
        R"("ratio":0.0,"rarity":0,"delta":5,"items":[],"best":{"id":"","price":0.0,"kind":0,"tags":[]},)"
        R"("grid":[],"names":[],"kinds":[],"flags":[],"groups":[]})");
    Item item{"a", 1.5f, Kind::Ticket, {1, -2}};
    EXPECT_EQ(Json::ToJson(item), R"({"id":"a","price":1.5,"kind":7,"tags":[1,-2]})");
    EXPECT_EQ(Json::ToJson(Empty{}), "{}");
}

TEST(JsonRecord, RoundTripKeepsEveryField) {
    const Player original = SamplePlayer();
    std::string text = Json::ToJson(original);
    // The error starts out filled to show that a successful read clears it.
    std::string error = "stale";
    std::optional<Player> back = Json::FromJson<Player>(text, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(*back, original);
    // Writing the copy again must give the same text, which also catches differences that
    // operator== does not see, such as the sign of a zero.
    EXPECT_EQ(Json::ToJson(*back), text);
}

TEST(JsonRecord, EnumerationsTravelAsIntegers) {
    Player p;
    p.rarity = EPIC;
    p.delta = Delta::Down;
    p.kinds = {Kind::Ticket, Kind::Gem};
    std::string text = Json::ToJson(p);
    // An enumeration over uint8_t must come out as the number 200, not as a character.
    EXPECT_NE(text.find(R"("rarity":200)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("delta":-5)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("kinds":[7,1])"), std::string::npos) << text;

    auto read = Json::FromJson<Player>(R"({"rarity":3,"delta":-5,"kinds":[1,42],"best":{"kind":7}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rarity, RARE);
    EXPECT_EQ(read->delta, Delta::Down);
    // A value with no enumerator of its own still travels, as the integer it is.
    EXPECT_EQ(read->kinds, (std::vector<Kind>{Kind::Gem, static_cast<Kind>(42)}));
    EXPECT_EQ(read->best.kind, Kind::Ticket);
}

TEST(JsonRecord, MissingKeysKeepValues) {
    // An empty object is valid input: the result is a default record.
    auto fresh = Json::FromJson<Player>("{}");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, Player{});

    Player p = SamplePlayer();
    // FromJsonOverwrite starts from the record it is given, not from a default one, so the other
    // fields keep their sample values.
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"score":7})", p));
    Player expected = SamplePlayer();
    expected.score = 7;
    EXPECT_EQ(p, expected);
}

TEST(JsonRecord, ExtraKeysAreIgnored) {
    LogCapture log;
    Player p = SamplePlayer();
    // Unknown keys appear at the top and inside a nested record, with scalars, lists and objects
    // as values. "Name" shows that keys are compared with their case, since name stays as it was.
    ASSERT_TRUE(Json::FromJsonOverwrite(
        R"({"unknown":1,"Name":"case matters","score":9,"deep":{"a":[1,{"b":null}]},"best":{"more":[true]}})",
        p));
    Player expected = SamplePlayer();
    expected.score = 9;
    EXPECT_EQ(p, expected);
    EXPECT_EQ(log.Count(LogType::Warning), 0) << log.All();
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.All();
}

TEST(JsonRecord, OverwriteReplacesListsAndUpdatesNestedRecordsInPlace) {
    Player p = SamplePlayer();
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({
        "items": [{"id": "new"}, {"price": 2}],
        "best": {"price": 3.5, "tags": [8, 9]},
        "grid": [[5], [6, 7]],
        "groups": [[{"id": "g"}]],
        "flags": []
    })",
                                        p));
    // Fields that the input does not mention, such as names and kinds, must still hold the sample
    // values afterwards.
    Player expected = SamplePlayer();
    // List elements start from a default element, not from the element that was there.
    expected.items = {{"new", 0, Kind::Coin, {}}, {"", 2, Kind::Coin, {}}};
    // A nested record keeps what the input does not hold.
    expected.best.price = 3.5f;
    // The list inside the nested record is replaced as a whole, although the record around it is
    // updated in place.
    expected.best.tags = {8, 9};
    expected.grid = {{5}, {6, 7}};
    expected.groups = {{{"g", 0, Kind::Coin, {}}}};
    expected.flags = {};
    EXPECT_EQ(p, expected);
}

TEST(JsonRecord, DuplicateKeyTakesTheLast) {
    auto p = Json::FromJson<Player>(R"({"score":1,"score":2})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->score, 2);
}

// One value that its field cannot take. field is the name expected in the warning, and for a
// nested value that is the inner field: "price", not "best".
struct WrongTypeCase {
    const char* json;
    const char* field;
};

TEST(JsonRecord, WrongTypesLeaveTheFieldUnchanged) {
    // The range cases lie just past the limits: 2147483648 is one more than int32_t holds and
    // 4294967296 one more than uint32_t. 1e39 is fine as a double but above the largest float,
    // about 3.4e38. Nothing is converted between kinds, so "12", true and 1.5 do not become
    // integers.
    const WrongTypeCase cases[] = {
        {R"({"score":"12"})", "score"},
        {R"({"score":1.5})", "score"},
        {R"({"score":2147483648})", "score"},
        {R"({"score":-2147483649})", "score"},
        {R"({"score":null})", "score"},
        {R"({"score":true})", "score"},
        {R"({"score":[1]})", "score"},
        {R"({"big":9223372036854775808})", "big"},
        {R"({"level":-1})", "level"},
        {R"({"level":4294967296})", "level"},
        {R"({"huge":18446744073709551616})", "huge"},
        {R"({"huge":-1})", "huge"},
        {R"({"tiny":128})", "tiny"},
        {R"({"tiny":-129})", "tiny"},
        {R"({"port":65536})", "port"},
        {R"({"active":1})", "active"},
        {R"({"active":"true"})", "active"},
        {R"({"ratio":"0.5"})", "ratio"},
        {R"({"ratio":true})", "ratio"},
        {R"({"name":5})", "name"},
        {R"({"name":null})", "name"},
        {R"({"name":["x"]})", "name"},
        {R"({"rarity":300})", "rarity"},
        {R"({"rarity":-1})", "rarity"},
        {R"({"delta":40000})", "delta"},
        {R"({"delta":"Down"})", "delta"},
        {R"({"best":null})", "best"},
        {R"({"best":[]})", "best"},
        {R"({"best":"crown"})", "best"},
        {R"({"best":{"price":1e39}})", "price"},
        {R"({"best":{"price":"1"}})", "price"},
        {R"({"best":{"kind":"Gem"}})", "kind"},
        {R"({"items":{}})", "items"},
        {R"({"items":null})", "items"},
        {R"({"grid":"[[1]]"})", "grid"},
        {R"({"flags":{"0":true}})", "flags"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        Player p = SamplePlayer();
        std::string error = "stale";
        // The read still succeeds, because the JSON itself is well formed. The refused value shows
        // in the log only, and the error text is cleared.
        EXPECT_TRUE(Json::FromJsonOverwrite(c.json, p, &error));
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(p, SamplePlayer());
        EXPECT_EQ(log.Count(LogType::Warning), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Warning, std::string("field '") + c.field + "'")) << log.All();
        EXPECT_EQ(log.Count(LogType::Error), 0) << log.All();
    }
}

TEST(JsonRecord, WrongTypeDoesNotStopTheOtherFields) {
    LogCapture log;
    Player p = SamplePlayer();
    ASSERT_TRUE(Json::FromJsonOverwrite(R"({"score":"x","name":"kept going","best":null,"level":3})", p));
    Player expected = SamplePlayer();
    expected.name = "kept going";
    expected.level = 3;
    EXPECT_EQ(p, expected);
    // One line for the whole read, naming the first offender.
    EXPECT_EQ(log.Count(LogType::Warning), 1) << log.All();
    // The two values are the text for score and the null for best; the fields between and after
    // them are read as usual.
    EXPECT_TRUE(log.Has(LogType::Warning, "2 values")) << log.All();
    EXPECT_TRUE(log.Has(LogType::Warning, "field 'score'")) << log.All();
}

TEST(JsonRecord, WrongTypedListElementsStayDefault) {
    LogCapture log;
    auto p = Json::FromJson<Player>(
        R"({"items":[{"id":"a"},null,7,{"id":"b"}],"names":["x",1,"z"],"grid":[[1,"2",3],{}],"flags":[true,0]})");
    ASSERT_TRUE(p);
    // A refused element keeps its place as a default, so the list has as many elements as the
    // input and later ones do not move up.
    EXPECT_EQ(p->items, (std::vector<Item>{{"a"}, {}, {}, {"b"}}));
    EXPECT_EQ(p->names, (std::vector<std::string>{"x", "", "z"}));
    // The "2" becomes 0 within its list, and the {} where a list belongs becomes an empty list.
    EXPECT_EQ(p->grid, (std::vector<std::vector<int>>{{1, 0, 3}, {}}));
    EXPECT_EQ(p->flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Has(LogType::Warning, "an element of field 'items'")) << log.All();
}

// What counts is the value, not the spelling: 3.0 and 1E2 are whole numbers and fit, while 1.5 is
// refused in the test of wrong types. The largest uint64_t has to be read as an integer, since a
// double would round it up to 2 to the power of 64.
TEST(JsonRecord, IntegralNumbersInAnyNotationFitIntegerFields) {
    auto p = Json::FromJson<Player>(
        R"({"score":3.0,"big":-1e3,"level":1E2,"huge":18446744073709551615,"tiny":-0,"best":{"price":3}})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->score, 3);
    EXPECT_EQ(p->big, -1000);
    EXPECT_EQ(p->level, 100u);
    EXPECT_EQ(p->huge, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(p->tiny, 0);
    EXPECT_EQ(p->best.price, 3.0f);
}

struct MalformedCase {
    const char* json;
    const char* expect;  // a part of the error text
};

TEST(JsonRecord, MalformedJsonFailsAndLeavesTheRecordUntouched) {
    // Several cases hold a good name and score ahead of the fault. Code that stored fields while
    // still parsing would have changed them by then, so the whole text must be accepted before the
    // first write. The last five are valid JSON whose top level is no object, and their message
    // names the kind found.
    const MalformedCase cases[] = {
        {"", "malformed"},
        {"   ", "malformed"},
        {"{", "malformed"},
        {R"({"name":"changed","score":99,)", "malformed"},
        {R"({"name":"changed","score":99,})", "malformed"},
        {R"({"name":})", "malformed"},
        {R"({name:"changed"})", "malformed"},
        {R"({'name':'changed'})", "malformed"},
        {R"({"name":"changed"} {"score":1})", "malformed"},
        {R"({"name":"changed"}x)", "malformed"},
        {R"({"score":01})", "malformed"},
        {R"({"score":NaN})", "malformed"},
        {R"({"items":[1,2})", "malformed"},
        {"{\"name\":\"tab\there\"}", "malformed"},
        {"{\"name\":\"\xFF\"}", "malformed"},
        {R"({"name":"\ud800"})", "malformed"},
        {R"({"name":"\ude00\ud83d"})", "malformed"},
        {R"({"name":"\x41"})", "malformed"},
        {"[1,2]", "top level is array"},
        {R"("just a string")", "top level is string"},
        {"null", "top level is null"},
        {"42", "top level is number"},
        {"true", "top level is boolean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        Player p = SamplePlayer();
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(c.json, p, &error));
        EXPECT_EQ(p, SamplePlayer());
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        // The log line holds the same text that the caller gets in error.
        EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();

        std::string again;
        // FromJson must fail with the same message as the overwriting call and return no record.
        EXPECT_FALSE(Json::FromJson<Player>(c.json, &again).has_value());
        EXPECT_EQ(again, error);
    }
}

TEST(JsonRecord, DeepNestingIsReadWithoutRecursion) {
    LogCapture log;
    // One function call per level would need 200000 stack frames, more than a usual stack holds.
    // Both the reading of the text and the release of what was built have to do without that.
    const std::size_t depth = 200000;
    std::string text = R"({"score":4,"grid":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    auto p = Json::FromJson<Player>(text);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->score, 4);
    // The list of lists holds one list whose one element is no integer: it stays 0.
    EXPECT_EQ(p->grid, (std::vector<std::vector<int>>{{0}}));
}

TEST(JsonRecord, ParseErrorsSayWhere) {
    LogCapture log;
    std::string error;
    Player p;
    EXPECT_FALSE(Json::FromJsonOverwrite("{\n  \"score\": 1,\n  \"name\": }", p, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
}

TEST(JsonRecord, ParseErrorsGiveTheKindAndOffsetButNeverTheText) {
    struct Case {
        std::string json;
        const char* kind;
        // Counted from 0. The control character comes after the 19 bytes {"name":"tok-s3cr3t, so
        // it is at 19; for the bad escape the offset is that of the q at 20, not of the backslash
        // before it.
        std::size_t offset;
    };
    const Case cases[] = {
        {R"({"name":"tok-s3cr3t)", "missing closing quote", 19},
        {R"({"name":"tok-s3cr3t\q"})", "invalid string", 20},
        {R"({"name":tok-s3cr3t})", "invalid literal", 9},
        {R"({"name":"x","score":1e400s3cr3t})", "number out of range", 24},
        {"{\"name\":\"tok-s3cr3t\x01\"}", "control character", 19},
        {R"({"name":"a"} s3cr3t)", "invalid literal", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        Player p;
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(c.json, p, &error));
        EXPECT_NE(error.find(c.kind), std::string::npos) << error;
        EXPECT_NE(error.find("at byte " + std::to_string(c.offset) + " of "), std::string::npos) << error;
        // A broken text may hold a credential, so neither the error nor the log may quote any of
        // it. The kind of fault and its offset have to be enough to find the place.
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
        EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
    }
}

TEST(JsonRecord, ReadsEscapesAndUnicode) {
    // The raw string passes the backslashes on unchanged, so the JSON reader decodes them and not
    // the C++ compiler.
    auto p = Json::FromJson<Player>(
        R"({"name":"q\"b\\s\/ \b\f\n\r\t","names":["\u00e9","\u20AC","\ud83d\ude00","é€😀","\u0000x"]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, "q\"b\\s/ \b\f\n\r\t");
    ASSERT_EQ(p->names.size(), 5u);
    EXPECT_EQ(p->names[0], "\xC3\xA9");
    EXPECT_EQ(p->names[1], "\xE2\x82\xAC");
    // The two escapes are a surrogate pair for one character and must be joined into a single
    // sequence of four UTF-8 bytes, not two of three bytes.
    EXPECT_EQ(p->names[2], "\xF0\x9F\x98\x80");
    EXPECT_EQ(p->names[3], "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // The length is given because the string holds a zero byte, at which the constructor without a
    // length would stop.
    EXPECT_EQ(p->names[4], std::string("\0x", 2));
}

TEST(JsonRecord, WritesStringsAsValidJson) {
    Player p;
    std::string every;
    // All of ASCII in order, zero byte included, so neighbours in the table are neighbours in the
    // text. The checks below rely on that when they look for runs such as [\\].
    for (int c = 0; c < 0x80; ++c) every += static_cast<char>(c);
    // Characters of two, three and four bytes, ending with U+FFFF and U+10FFFF, the last code
    // points that fit three bytes and that Unicode has.
    every += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF";
    p.name = every;
    std::string text = Json::ToJson(p);
    // Controls are escaped, the rest of UTF-8 is written as it is.
    EXPECT_NE(text.find(R"(\u0000\u0001)"), std::string::npos);
    EXPECT_NE(text.find(R"(\b\t\n\u000b\f\r)"), std::string::npos);
    EXPECT_NE(text.find(R"( !\"#)"), std::string::npos);
    EXPECT_NE(text.find(R"([\\])"), std::string::npos);
    EXPECT_NE(text.find("\xF0\x9F\x98\x80"), std::string::npos);
    auto back = Json::FromJson<Player>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, every);
}

TEST(JsonRecord, InvalidUtf8IsWrittenAsReplacementCharacter) {
    // In order: a byte that never occurs in UTF-8, a sequence cut short, an overlong form of '/',
    // a surrogate, a value above U+10FFFF, and a longer sequence cut short.
    const char* bad[] = {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"};
    for (const char* s : bad) {
        SCOPED_TRACE(testing::PrintToString(std::string(s)));
        LogCapture log;
        Item item;
        item.id = std::string("a") + s + "b";
        std::string text = Json::ToJson(item);
        auto back = Json::FromJson<Item>(text);
        ASSERT_TRUE(back) << text;
        // One byte for the 'a' and three for U+FFFD. Only the first replacement is checked, so it
        // stays open how many a bad sequence gives.
        EXPECT_EQ(back->id.substr(0, 4), "a\xEF\xBF\xBD");
        // After a sequence cut short the 'b' must survive and not be swallowed as a missing
        // continuation byte.
        EXPECT_EQ(back->id.back(), 'b');
        EXPECT_TRUE(log.Has(LogType::Warning, "invalid UTF-8")) << log.All();
    }
}

TEST(JsonRecord, FloatsAndDoublesReadBackExactly) {
    // The hand-picked values are the hard ones: both zeros, the largest and smallest magnitudes,
    // and 16777217, which is 2 to the power of 24 plus 1 and already rounds to 16777216 as a
    // float.
    std::vector<float> floats = {0.0f,        -0.0f,        1.0f,          -1.0f,          0.1f,
                                 1.0f / 3.0f, 16777217.0f,  3.4028235e38f, -3.4028235e38f, 1.17549435e-38f,
                                 1e-45f,      123456789.0f, 1e20f};
    std::vector<double> doubles = {
        0.1, -0.0, 1.0 / 3.0, 1e308, 4.9e-324, 2.2250738585072014e-308, 9007199254740993.0};
    // A spread of bit patterns, from a fixed generator so that a failure repeats.
    uint32_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        float f = std::bit_cast<float>(state);
        // NaN and infinity have no JSON form and would be written as 0, so patterns that give them
        // are left out.
        if (std::isfinite(f)) floats.push_back(f);
        // The product is computed in 32 bits and fills the lower half, while state itself fills
        // the upper half with sign and exponent.
        uint64_t wide = (uint64_t{state} << 32) | (state * 2654435761u);
        double d = std::bit_cast<double>(wide);
        if (std::isfinite(d)) doubles.push_back(d);
    }
    // The lists differ in length because different patterns were left out. The remainder wraps the
    // shorter one around, so every value of both is used.
    for (std::size_t i = 0; i < std::max(floats.size(), doubles.size()); ++i) {
        Numbers n;
        n.f = floats[i % floats.size()];
        n.d = doubles[i % doubles.size()];
        std::string text = Json::ToJson(n);
        auto back = Json::FromJson<Numbers>(text);
        ASSERT_TRUE(back) << text;
        // Compares the bits, because == would take -0.0 for 0.0 and miss a lost sign.
        ASSERT_EQ(std::bit_cast<uint32_t>(back->f), std::bit_cast<uint32_t>(n.f)) << text;
        ASSERT_EQ(std::bit_cast<uint64_t>(back->d), std::bit_cast<uint64_t>(n.d)) << text;
    }
}

TEST(JsonRecord, ShortestFloatText) {
    // A float gets the shortest text that reads back as the same float. Widened to double first,
    // 0.1f would come out as 0.10000000149011612.
    EXPECT_EQ(Json::ToJson(Numbers{0.1f, 0.1}), R"({"f":0.1,"d":0.1})");
    EXPECT_EQ(Json::ToJson(Numbers{1.0f, 2.0}), R"({"f":1.0,"d":2.0})");
    EXPECT_EQ(Json::ToJson(Numbers{-0.0f, 1e300}), R"({"f":-0.0,"d":1e+300})");
}

TEST(JsonRecord, NonFiniteNumbersAreWrittenAsZeroWithAWarning) {
    LogCapture log;
    Numbers n{std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<double>::infinity()};
    // The text is still valid JSON, and the plain 0 stands in for the value; each of the two
    // fields gives a warning of its own.
    EXPECT_EQ(Json::ToJson(n), R"({"f":0,"d":0})");
    EXPECT_EQ(log.Count(LogType::Warning), 2) << log.All();
    EXPECT_TRUE(log.Has(LogType::Warning, "NaN or infinity")) << log.All();
}

TEST(JsonRecord, FloatFieldsRoundTheTextOnce) {
    // Decimal to double to float would round twice here; the field must get the nearest float.
    auto n = Json::FromJson<Numbers>(R"({"f":1.00000005960464477539062500001,"d":1e-400})");
    ASSERT_TRUE(n);
    // The text is just above the midpoint between 1 and the next float. A double cannot hold the
    // small rest and lands on the midpoint, and rounding that to float would go to the even
    // neighbour, 1.0f.
    EXPECT_EQ(n->f, std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(n->d, 0.0);
    // Too small for a float rounds towards zero; too large leaves the field alone.
    n = Json::FromJson<Numbers>(R"({"f":1e-50})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->f, 0.0f);
    LogCapture log;
    n = Json::FromJson<Numbers>(R"({"f":-1e39})");
    ASSERT_TRUE(n);
    // The value is refused, so the field shows the default 0 of the new record, not a rounded
    // result.
    EXPECT_EQ(n->f, 0.0f);
    EXPECT_TRUE(log.Has(LogType::Warning, "field 'f'")) << log.All();
}

struct Roster {
    std::vector<Player> players;
    std::string note;
    bool operator==(const Roster&) const = default;
    ZUV_RECORD(Roster, players, note)
};

// Builds an object with one list of count empty objects: "rows" and 2 give {"rows":[{},{}]}. An
// element costs about three bytes of text but a whole default record in memory, which is what the
// budget guards against.
std::string ListOfEmptyRecords(std::string_view field, std::size_t count) {
    std::string text = "{\"" + std::string(field) + "\":[";
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
    return text + "]}";
}

TEST(JsonRecord, TextThatWouldBuildPastTheBudgetFailsAndLeavesTheRecordUntouched) {
    // 64 << 10 is 65536, the number the message must name.
    const std::size_t budget = 64 << 10;
    const std::string flood = ListOfEmptyRecords("players", 1000);
    const std::string longName(100, 'x');
    const std::string twoNames =
        R"({"players":[{"name":")" + longName + R"("},{"name":")" + longName + R"("}]})";
    struct Case {
        std::string json;
        std::size_t budget;
        std::string expect;
    };
    const Case cases[] = {
        // Each {} is a whole record: the list alone is past the budget, before any element is looked at.
        {flood, budget,
         "would build more than 65536 bytes of records (field 'players': a list of 1000 elements of " +
             std::to_string(sizeof(Player)) + " bytes)"},
        // The count stops at the value that goes past: here the second text.
        {twoNames, 2 * sizeof(Player) + 150, "(field 'name': a text of 100 bytes)"},
    };
    // The record starts with a player and a note, so a list cleared before the refusal would be
    // seen.
    const Roster before{{SamplePlayer()}, "kept"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        LogCapture log;
        Roster roster = before;
        std::string error;
        EXPECT_FALSE(Json::FromJsonOverwrite(c.json, roster, &error, c.budget));
        EXPECT_EQ(roster, before);
        EXPECT_TRUE(error.starts_with("Json: too large: would build more than ")) << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        // The message gives the length of the whole text after " of ", as parse errors do.
        EXPECT_NE(error.find(" of " + std::to_string(c.json.size()) + " "), std::string::npos) << error;
        // The long name is all x, so this shows that the refused value is not quoted.
        EXPECT_EQ(error.find("xxxx"), std::string::npos) << error;
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();

        std::string again;
        // The budget applies to a new record in the same way and gives the same message.
        EXPECT_FALSE(Json::FromJson<Roster>(c.json, &again, c.budget).has_value());
        EXPECT_EQ(again, error);
    }
}

// A record of a couple of kilobytes, as the app's largest are: a short text of them asks for much.
struct Wide {
    Player a, b, c, d, e, f;
    ZUV_RECORD(Wide, a, b, c, d, e, f)
};

struct Page {
    std::vector<Wide> rows;
    ZUV_RECORD(Page, rows)
};

TEST(JsonRecord, DefaultBudgetRefusesAFloodOfEmptyRecords) {
    // The division rounds down, so one more element is always enough to go past the limit: count *
    // sizeof(Wide) exceeds MAX_RECORD_BYTES by at most one record.
    const std::size_t count = Json::MAX_RECORD_BYTES / sizeof(Wide) + 1;
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Json::FromJson<Page>(ListOfEmptyRecords("rows", count), &error).has_value());
    // No budget is passed, so the default applies, and a limit of whole mebibytes is written as
    // 256 MiB instead of in bytes.
    EXPECT_NE(error.find("would build more than 256 MiB of records (field 'rows': a list of " +
                         std::to_string(count) + " elements"),
              std::string::npos)
        << error;
    EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();
}

// The count made as a text is read, before any document, against the count made on its
// document: the same texts pass and the same error refuses the others.
struct Squad {
    std::string note;
    std::vector<Player> players;
    Player captain;
    std::vector<std::string> tags;
    int32_t size = 0;
    ZUV_RECORD(Squad, note, players, captain, tags, size)
};

// The reference way to count: parse the text, check that its top level is an object, then count
// what the record would build from the document. The order decides which error wins, so malformed
// text is reported as such even with a budget of 0.
template <class T>
bool CountOnDocument(std::string_view text, const T& record, std::size_t budget, std::string* error) {
    Json::Document doc;
    if (!doc.Parse(text, error) || !Json::Detail::CheckTopLevel(doc, error)) return false;
    Json::Detail::BuildBudget count(budget);
    if (!Json::Detail::CountRecord(doc.Root(), record, count))
        return Json::Detail::RejectOverBudget(text, count, error);
    return true;
}

// Runs both counts on one text and budget and requires the same verdict and the same error text,
// which is empty on both sides when the text fits. ASSERT only leaves this function, so a caller
// that loops has to look for the failure itself.
void ExpectTheSameCount(const std::string& text, std::size_t budget) {
    const Squad squad;
    std::string onDocument, asRead;
    LogCapture log;
    const bool fits = CountOnDocument(text, squad, budget, &onDocument);
    // This count gets the text and the shape of the record, and no document.
    const bool fitsAsRead = Json::Detail::CountText(text, Json::Detail::ShapeOf(squad), budget, &asRead);
    ASSERT_EQ(fitsAsRead, fits) << text << " within " << budget << ": " << onDocument;
    ASSERT_EQ(asRead, onDocument) << text << " within " << budget;
}

TEST(JsonRecord, CountingAsTheTextIsReadAgreesWithCountingItsDocument) {
    const std::string longText(300, 'x');
    const struct {
        std::string json;
        // Chosen to fall on either side of a limit. With 302 the note of 300 bytes fits and the
        // tags list after it does not, although the text has tags first. 4 * sizeof(Player) + 299
        // pays for four elements and leaves the 300-byte name one byte short. A note of 300 bytes
        // that is repeated as "ab" counts 2 and fits in 10.
        std::size_t budget;
    } cases[] = {
        // The fields count in declaration order, whatever order the text gives them.
        {R"({"tags":["abc"],"note":")" + longText + "\"}", 302},
        {R"({"tags":["abc"],"note":")" + longText + "\"}", 300 + 32},
        // A repeated key counts its last value only, whatever kind either is.
        {R"({"note":")" + longText + R"(","note":"ab"})", 10},
        {R"({"note":"ab","note":")" + longText + "\"}", 10},
        {R"({"note":")" + longText + R"(","note":5})", 0},
        {R"({"players":[{},{}],"players":{"a":1}})", 0},
        // Values of the wrong type, and keys the record lacks, build nothing.
        {R"({"note":[")" + longText + R"("],"players":"x","other":[")" + longText + "\"]}", 0},
        {R"({"players":[1,"x",[],{"name":")" + longText + R"("}]})", 4 * sizeof(Player) + 299},
        {R"({"captain":{"items":[{"id":"abcd"}],"groups":[[{"id":"ab"}],[]],"names":["a",""]}})", 1000},
        {R"({"captain":{"items":[{"id":"abcd"}],"groups":[[{"id":"ab"}],[]],"names":["a",""]}})", 200},
        {R"({"captain":{"grid":[[1,2,3],[4]],"kinds":[1,7],"flags":[true]}})", 30},
        // What parsing and the top-level check refuse, they refuse first.
        {R"({"note":")" + longText + R"(" "tags":1})", 0},
        {R"(["note"])", 0},
        {R"("note")", 0},
        {"", 0},
        {R"({"note":"ab"} x)", 0},
    };
    for (const auto& c : cases) ExpectTheSameCount(c.json, c.budget);
}

// Random texts over the record's keys, with lists, repeats and wrong types, under random budgets.
TEST(JsonRecord, CountingAsTheTextIsReadAgreesOnRandomTexts) {
    // The seed is fixed and the standard defines the numbers that mt19937 gives, so the generator
    // starts alike on each run.
    std::mt19937 random(36);
    const char* keys[] = {"note", "players", "captain", "tags", "size",  "name",  "items", "best",
                          "grid", "names",   "groups",  "id",   "kinds", "flags", "other"};
    // Held in a std::function so that the lambda can call itself for the elements of lists and
    // objects.
    std::function<std::string(int)> value = [&](int depth) -> std::string {
        // Above depth 3 just the four scalar cases can come up, which ends the nesting. Up to
        // there three of seven draws give a list or an object.
        switch (random() % (depth > 3 ? 4 : 7)) {
            case 0:
                return std::to_string(random() % 100);
            case 1:
                return random() % 2 ? "true" : "null";
            case 2:
            case 3:
                return "\"" + std::string(random() % 6, 'q') + "\"";
            case 4:
            case 5: {
                std::string out = "[";
                for (int n = static_cast<int>(random() % 5); n > 0; --n)
                    out += value(depth + 1) + (n > 1 ? "," : "");
                return out + "]";
            }
            default: {
                std::string out = "{";
                for (int n = static_cast<int>(random() % 5); n > 0; --n)
                    out += "\"" + std::string(keys[random() % std::size(keys)]) + "\":" + value(depth + 1) +
                           (n > 1 ? "," : "");
                return out + "}";
            }
        }
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = "{";
        // The first five keys are the fields of Squad itself, so most top-level values reach a
        // real field, and with up to five draws some keys repeat.
        for (int n = static_cast<int>(random() % 6); n > 0; --n)
            text += "\"" + std::string(keys[random() % 5]) + "\":" + value(0) + (n > 1 ? "," : "");
        text += "}";
        // Budgets run from 0 to just under three players, so some texts fit and others are refused
        // at different points.
        ExpectTheSameCount(text, random() % (3 * sizeof(Player)));
        // Ends the loop at the first text on which the counts differ.
        if (HasFatalFailure()) return;
    }
}

// A long reply is refused as it is read: no document is built for it, and the error is the
// one its document's count gives.
TEST(JsonRecord, ALongReplyPastTheBudgetIsRefusedBeforeItsDocumentIsBuilt) {
    const std::string flood = ListOfEmptyRecords("players", Json::Detail::COUNT_FIRST_BYTES);
    // Makes sure that the text is long enough for the count to come first; each element takes at
    // least two bytes, so the element count alone reaches the threshold.
    ASSERT_GE(flood.size(), Json::Detail::COUNT_FIRST_BYTES);
    const std::size_t budget = 64 << 10;
    std::string expected;
    {
        // The reference count logs its own refusal. This capture ends with the block, so the one
        // opened below sees just the error of the call under test.
        LogCapture quiet;
        EXPECT_FALSE(CountOnDocument(flood, Roster{}, budget, &expected));
    }
    LogCapture log;
    // Taken after the reference count, which does build a document and would otherwise raise the
    // number.
    const std::size_t valuesBefore = Json::Detail::DocumentValuesBuilt();
    std::string error;
    EXPECT_FALSE(Json::FromJson<Roster>(flood, &error, budget).has_value());
    EXPECT_EQ(error, expected);
    EXPECT_NE(error.find("(field 'players': a list of " + std::to_string(Json::Detail::COUNT_FIRST_BYTES)),
              std::string::npos)
        << error;
    // The number has not moved, so the refusal came before any value of a document was built.
    EXPECT_EQ(Json::Detail::DocumentValuesBuilt(), valuesBefore);
    EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();

    // Within the budget the same reply is read whole.
    const std::optional<Roster> read = Json::FromJson<Roster>(flood);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->players.size(), Json::Detail::COUNT_FIRST_BYTES);
    // Here the number does rise, by more than one value per element. That shows the counter works
    // and gives the equality above its meaning.
    EXPECT_GT(Json::Detail::DocumentValuesBuilt(), valuesBefore + Json::Detail::COUNT_FIRST_BYTES);
}

TEST(JsonRecord, TextThatBuildsExactlyTheBudgetReads) {
    // What each read builds beyond the record it reads into.
    struct Case {
        const char* json;
        // The exact cost of the text: list elements count with their sizeof, strings with their
        // length in bytes, and scalar fields of the record itself with nothing. One item with the
        // id "abc" and three tags costs sizeof(Item) + 3 + 12.
        std::size_t bytes;
    };
    const Case cases[] = {
        {R"({"score":5,"active":true,"ratio":0.5,"delta":-5})", 0},
        {R"({"name":"hello"})", 5},
        {R"({"name":"a","name":"bcd"})", 3},
        {R"({"unknown":[{},{},{}],"more":"text"})", 0},
        {R"({"items":[{},{}]})", 2 * sizeof(Item)},
        {R"({"items":[{"id":"abc","tags":[1,2,3]}]})", sizeof(Item) + 3 + 3 * sizeof(int32_t)},
        // An element of the wrong type stays a default element, and nothing of it is read.
        {R"({"items":[null,7,["x"],{"id":5}]})", 4 * sizeof(Item)},
        {R"({"best":{"id":"xy","tags":[1]},"name":7})", 2 + sizeof(int32_t)},
        {R"({"grid":[[1,2],[],[3]],"flags":[true,false]})",
         3 * sizeof(std::vector<int>) + 3 * sizeof(int) + 2 * sizeof(bool)},
        {R"({"names":["ab",""],"kinds":[1]})", 2 * sizeof(std::string) + 2 + sizeof(Kind)},
        {R"({"groups":[[{"id":"g"}],[]]})", 2 * sizeof(std::vector<Item>) + sizeof(Item) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        Player p = SamplePlayer();
        std::string error;
        // A budget equal to the cost is enough; the limit itself is still allowed.
        EXPECT_TRUE(Json::FromJsonOverwrite(c.json, p, &error, c.bytes)) << error;
        EXPECT_EQ(log.Count(LogType::Error), 0) << log.All();
        // With a cost of 0 there is no smaller budget to try: 0 - 1 would wrap around to the
        // largest size_t and let everything through.
        if (c.bytes > 0) {
            Player q = SamplePlayer();
            EXPECT_FALSE(Json::FromJsonOverwrite(c.json, q, &error, c.bytes - 1));
            EXPECT_EQ(q, SamplePlayer());
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
}

TEST(JsonRecord, ReplyOfThousandsOfFullRecordsReads) {
    Roster roster;
    for (int i = 0; i < 3000; ++i) {
        Player p = SamplePlayer();
        // Long names put their text on the heap, so the records hold memory of their own and a
        // shared or lost buffer would show in the comparison.
        p.name = "player " + std::to_string(i) + " with a name long enough to leave the string's own buffer";
        p.score = i;
        p.items.push_back({"item-" + std::to_string(i), 0.5f * static_cast<float>(i), Kind::Gem, {i, -i}});
        roster.players.push_back(std::move(p));
    }
    roster.note = "page 1 of 1";
    const std::string text = Json::ToJson(roster);
    LogCapture log;
    std::string error;
    // Uses the default budget, which has to leave room for a large but ordinary reply.
    std::optional<Roster> back = Json::FromJson<Roster>(text, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(*back, roster);
    EXPECT_EQ(log.Count(LogType::Error), 0) << log.All();
}

TEST(JsonRecord, DocumentGivesAViewOfAnyJson) {
    Json::Document doc;
    ASSERT_TRUE(doc.Parse(R"({"a":[1,-2,3.5,"x",null,true],"b":{}})"));
    Json::Value root = doc.Root();
    ASSERT_TRUE(root.IsObject());
    EXPECT_EQ(root.Size(), 2u);
    EXPECT_EQ(root.FirstChild().Key(), "a");
    EXPECT_EQ(root.FirstChild().Next().Key(), "b");
    // Next on the last member gives an empty Value, which converts to false; the loop over the
    // list below ends the same way.
    EXPECT_FALSE(root.FirstChild().Next().Next());
    Json::Value a = root.Find("a");
    ASSERT_TRUE(a.IsArray());
    EXPECT_EQ(a.Size(), 6u);
    std::vector<std::string_view> kinds;
    for (Json::Value v = a.FirstChild(); v; v = v.Next()) kinds.push_back(v.KindName());
    EXPECT_EQ(kinds,
              (std::vector<std::string_view>{"number", "number", "number", "string", "null", "boolean"}));
    int64_t i = 0;
    EXPECT_TRUE(a.FirstChild().Next().GetInt64(i));
    EXPECT_EQ(i, -2);
    uint64_t u = 7;
    // -2 does not fit an unsigned integer. The call reports that by its result and leaves u at 7,
    // so the caller's own default survives.
    EXPECT_FALSE(a.FirstChild().Next().GetUInt64(u));
    EXPECT_EQ(u, 7u);
    // A missing key, a search in a list and a default Value are no errors: they give an empty
    // Value or false, so lookups can be chained and tested at the end.
    EXPECT_FALSE(root.Find("missing"));
    EXPECT_FALSE(a.Find("a"));
    EXPECT_FALSE(Json::Value().IsObject());
}

}  // namespace
