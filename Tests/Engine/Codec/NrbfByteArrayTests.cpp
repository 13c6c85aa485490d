#include "Engine/Codec/NrbfByteArray.h"

#include <gtest/gtest.h>

#include <functional>

#include "Tests/Engine/Codec/CodecTestSupport.h"

namespace {

using CodecTest::FromHex;
using CodecTest::LogCapture;
using Engine::LogType;
namespace Nrbf = Engine::Nrbf;
using Nrbf::Bytes;

TEST(NrbfByteArray, OneByteArrayIsWrittenByteForByte) {
    const Bytes expected = FromHex(
        "00"
        "01000000"
        "ffffffff"
        "01000000"
        "00000000"  // header: root id 1, header id -1, version 1.0
        "0f"
        "01000000"
        "01000000"
        "02"  // single-primitive array: object id 1, length 1, of bytes
        "2a"
        "0b");  // the byte, MessageEnd
    const Bytes stream = Nrbf::WriteByteArray(Bytes{0x2a});
    EXPECT_EQ(stream.size(), 29u);
    EXPECT_EQ(stream, expected);
    auto back = Nrbf::ReadByteArray(stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Bytes{0x2a});
}

TEST(NrbfByteArray, EmptyArray) {
    const Bytes stream = Nrbf::WriteByteArray(Bytes{});
    EXPECT_EQ(stream, FromHex("0001000000ffffffff01000000000000000f0100000000000000020b"));
    std::string error = "stale";
    auto back = Nrbf::ReadByteArray(stream, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->empty());
    EXPECT_TRUE(error.empty());
}

TEST(NrbfByteArray, RoundTrips) {
    for (std::size_t n : {2, 255, 256, 65537}) {
        SCOPED_TRACE(n);
        Bytes data(n);
        for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
        const Bytes stream = Nrbf::WriteByteArray(data);
        ASSERT_EQ(stream.size(), n + 28);
        // The length is little-endian at offset 22.
        EXPECT_EQ(stream[22], static_cast<uint8_t>(n));
        EXPECT_EQ(stream[23], static_cast<uint8_t>(n >> 8));
        EXPECT_EQ(stream[24], static_cast<uint8_t>(n >> 16));
        auto back = Nrbf::ReadByteArray(stream);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
}

void PutInt32(Bytes& s, std::size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) s[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* reason;  // a part of the error text
};

TEST(NrbfByteArray, RejectsEveryOtherShape) {
    // Offsets: 0 header type, 1 root id, 5 header id, 9 major, 13 minor, 17 array type,
    // 18 object id, 22 length, 26 primitive type, 27 data (3 bytes), 30 MessageEnd.
    const Bytes good = Nrbf::WriteByteArray(Bytes{1, 2, 3});
    ASSERT_EQ(good.size(), 31u);
    const Damage cases[] = {
        {"empty stream", [](Bytes& s) { s.clear(); }, "empty"},
        {"not a header", [](Bytes& s) { s[0] = 1; }, "found record type 1"},
        {"binary library first", [](Bytes& s) { s[0] = 12; }, "found record type 12"},
        {"header cut short", [](Bytes& s) { s.resize(10); }, "truncated in the serialization header"},
        {"major version 2", [](Bytes& s) { PutInt32(s, 9, 2); }, "version 2.0"},
        {"minor version 1", [](Bytes& s) { PutInt32(s, 13, 1); }, "version 1.1"},
        {"header id 0", [](Bytes& s) { PutInt32(s, 5, 0); }, "header id 0"},
        {"root id 0", [](Bytes& s) { PutInt32(s, 1, 0); }, "root object id 0"},
        {"header only", [](Bytes& s) { s.resize(17); }, "array record is missing"},
        {"object array", [](Bytes& s) { s[17] = 16; }, "found record type 16"},
        {"string array", [](Bytes& s) { s[17] = 17; }, "found record type 17"},
        {"MessageEnd at once", [](Bytes& s) { s[17] = 11; }, "found record type 11"},
        {"array record cut short", [](Bytes& s) { s.resize(22); }, "truncated in the array record"},
        {"array of another object", [](Bytes& s) { PutInt32(s, 18, 2); }, "object id 2"},
        {"array of int32", [](Bytes& s) { s[26] = 8; }, "primitive type 8"},
        {"array of booleans", [](Bytes& s) { s[26] = 1; }, "primitive type 1"},
        {"negative length", [](Bytes& s) { PutInt32(s, 22, -1); }, "negative array length -1"},
        {"most negative length", [](Bytes& s) { PutInt32(s, 22, INT32_MIN); }, "negative"},
        {"length one too long", [](Bytes& s) { PutInt32(s, 22, 5); }, "more than the 4 bytes left"},
        {"huge length", [](Bytes& s) { PutInt32(s, 22, INT32_MAX); }, "more than"},
        {"data cut short", [](Bytes& s) { s.resize(28); }, "more than the 1 bytes left"},
        {"no MessageEnd", [](Bytes& s) { s.pop_back(); }, "MessageEnd record (type 11) is missing"},
        {"length one too short", [](Bytes& s) { PutInt32(s, 22, 2); }, "found record type 3"},
        {"wrong end record", [](Bytes& s) { s.back() = 10; }, "found record type 10"},
        {"trailing byte", [](Bytes& s) { s.push_back(0); }, "1 trailing byte"},
        {"second message", [](Bytes& s) { s.insert(s.end(), s.begin(), s.end()); }, "31 trailing byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stream = good;
        c.apply(stream);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Nrbf::ReadByteArray(stream, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.rfind("Nrbf: ", 0), 0u) << error;
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();
        // Without an error text the failure is the same, and only logged.
        EXPECT_FALSE(Nrbf::ReadByteArray(stream));
    }
}

}  // namespace
