/*
 * Tests the writing and reading of two kinds of .NET binary (NRBF) message: a lone byte array, and
 * one class object whose members are primitives. Written streams are compared with hand-made hex
 * and read back. Then a good stream is damaged in one way per table row, and the reader has to
 * refuse it for the stated reason. Most damage is done at fixed offsets, so a change to the sample
 * data moves the bytes that the tables aim at. The class tests share RECORD, RECORD_VALUES and
 * RECORD_HEX, which describe the same object and have to be changed together.
 */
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
    // The assertion leaves the test when the result is empty; the next line would otherwise
    // dereference an optional without a value.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Bytes{0x2a});
}

// With length 0 the MessageEnd byte directly follows the primitive type, which gives the smallest
// byte array stream, 28 bytes. It is a valid result with no bytes in it, distinct from the empty
// optional that stands for a failure.
TEST(NrbfByteArray, EmptyArray) {
    const Bytes stream = Nrbf::WriteByteArray(Bytes{});
    EXPECT_EQ(stream, FromHex("0001000000ffffffff01000000000000000f0100000000000000020b"));
    // Starts non-empty so that the check at the end proves that a successful read clears the
    // caller's text.
    std::string error = "stale";
    auto back = Nrbf::ReadByteArray(stream, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(back->empty());
    EXPECT_TRUE(error.empty());
}

TEST(NrbfByteArray, RoundTrips) {
    // 255 and 256 lie on either side of the first carry between length bytes, and 65537 needs a
    // third byte.
    for (std::size_t n : {2, 255, 256, 65537}) {
        SCOPED_TRACE(n);
        Bytes data(n);
        // The factor 7 is odd, so any 256 consecutive bytes all differ, and data shifted by one
        // place would not compare equal.
        for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
        const Bytes stream = Nrbf::WriteByteArray(data);
        // The 28 extra bytes are the 17-byte header, 10 bytes of array record before the data, and
        // MessageEnd. This has to be an assertion because the following lines index the stream.
        ASSERT_EQ(stream.size(), n + 28);
        // The length is little-endian at offset 22.
        EXPECT_EQ(stream[22], static_cast<uint8_t>(n));
        // For 256 the three bytes checked are 00 01 00, for 65537 they are 01 00 01.
        EXPECT_EQ(stream[23], static_cast<uint8_t>(n >> 8));
        EXPECT_EQ(stream[24], static_cast<uint8_t>(n >> 16));
        auto back = Nrbf::ReadByteArray(stream);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
}

// Overwrites four bytes in little-endian order without changing the size. There is no bounds
// check, so at + 4 must not exceed the stream's size. Going through uint32_t gives negative values
// their two's complement bytes: -1 becomes ff ff ff ff.
void PutInt32(Bytes& s, std::size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) s[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// One row of a table: a label for the trace, the change to make, and the text expected in the
// error. The change receives a copy of the good stream and may resize it.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* reason;  // a part of the error text
};

TEST(NrbfByteArray, RejectsEveryOtherShape) {
    // Offsets: 0 header type, 1 root id, 5 header id, 9 major, 13 minor, 17 array type,
    // 18 object id, 22 length, 26 primitive type, 27 data (3 bytes), 30 MessageEnd.
    const Bytes good = Nrbf::WriteByteArray(Bytes{1, 2, 3});
    // The offsets above hold only for three data bytes; this stops the test before the table
    // writes to wrong places.
    ASSERT_EQ(good.size(), 31u);
    // The length rows depend on what follows offset 27: three data bytes and MessageEnd, 4 bytes
    // in all. Length 5 is thus the first that exceeds them. Length 2 passes that check, but the
    // reader then looks for MessageEnd at offset 29 and finds the data byte 3. Cutting to 28 bytes
    // leaves 1 byte for a length of 3.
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
        // Each row starts from a fresh copy, so damage does not add up from row to row.
        Bytes stream = good;
        c.apply(stream);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Nrbf::ReadByteArray(stream, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // rfind with position 0 can match only at the start, so this tests for the prefix.
        EXPECT_EQ(error.rfind("Nrbf: ", 0), 0u) << error;
        // One failure logs exactly one error. The count has to be taken before the second read
        // below, which logs another one.
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();
        // Without an error text the failure is the same, and only logged.
        EXPECT_FALSE(Nrbf::ReadByteArray(stream));
    }
}

}  // namespace

namespace {

using CodecTest::FromHex;
using CodecTest::LogCapture;
using Engine::LogType;
namespace Nrbf = Engine::Nrbf;
using Nrbf::Bytes;
using Nrbf::PrimitiveType;

// The order matters: names, types and values are written in it, and error texts number the members
// from 0, so n is member 1.
constexpr Nrbf::Member RECORD_MEMBERS[] = {
    {"on", PrimitiveType::Boolean},
    {"n", PrimitiveType::Int32},
    {"big", PrimitiveType::Int64},
    {"at", PrimitiveType::DateTime},
};
constexpr Nrbf::ClassLayout RECORD{"Rec", RECORD_MEMBERS};
// One 64-bit integer per member, in member order, whatever the member's own width. For the
// DateTime the top two bits hold the kind and the rest the ticks, so 0x4000000000000005 is UTC
// with 5 ticks.
const Nrbf::Values RECORD_VALUES = {1, -2, 0x0102030405060708, 0x4000000000000005};

// Offsets: 0 header, 17 library record (18 id, 22 name), 26 class record (27 object id, 31 class
// name, 35 member count, 39 member names), 51 binary types, 55 primitive types, 59 library id,
// 63 values (63 on, 64 n, 68 big, 76 at), 84 MessageEnd.
const char* const RECORD_HEX =
    "0001000000ffffffff0100000000000000"          // header: root id 1, header id -1, version 1.0
    "0c02000000034c6962"                          // library 2 named "Lib"
    "050100000003526563"                          // class record: object id 1, named "Rec"
    "04000000"                                    // four members
    "026f6e016e03626967026174"                    // "on", "n", "big", "at"
    "00000000"                                    // all of binary type Primitive
    "0108090d"                                    // Boolean, Int32, Int64, DateTime
    "02000000"                                    // in library 2
    "01feffffff08070605040302010500000000000040"  // true, -2, 0x0102030405060708, 5 ticks UTC
    "0b";

TEST(NrbfClassObject, IsWrittenByteForByteAndReadBack) {
    const Bytes stream = Nrbf::WriteClassObject("Lib", RECORD, RECORD_VALUES);
    // Comparing with fixed hex catches a mistake made alike in writer and reader, which a round
    // trip alone would miss.
    EXPECT_EQ(stream, FromHex(RECORD_HEX));
    EXPECT_EQ(stream.size(), 85u);
    std::string error = "stale";
    auto back = Nrbf::ReadClassObject(stream, RECORD, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, RECORD_VALUES);
    EXPECT_TRUE(error.empty());
}

TEST(NrbfClassObject, LongNamesTakeTwoLengthGroupsAndTheLibraryNameIsNotChecked) {
    const std::string library(200, 'x');
    const Bytes stream = Nrbf::WriteClassObject(library, RECORD, RECORD_VALUES);
    // From the 85 bytes of the sample, the 3 of "Lib" go, 200 come in, and the length prefix grows
    // from one byte to two: 283.
    ASSERT_EQ(stream.size(), 85u - 3 + 200 + 1);
    EXPECT_EQ(stream[22], 0xc8);  // 200 = 0x48 | 0x80, then 1
    EXPECT_EQ(stream[23], 0x01);
    auto back = Nrbf::ReadClassObject(stream, RECORD);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, RECORD_VALUES);
    // An empty optional never equals a value, so a failed read fails this comparison without a
    // separate check.
    EXPECT_EQ(Nrbf::ReadClassObject(Nrbf::WriteClassObject("", RECORD, RECORD_VALUES), RECORD),
              RECORD_VALUES);
}

// The writer checks the number of values and the range of each before it gives out a stream. It
// reports a refusal by an empty result and one logged error, as it has no error parameter.
TEST(NrbfClassObject, RefusesValuesItsMembersCannotHold) {
    struct Case {
        const char* name;
        Nrbf::Values values;
        const char* reason;
    };
    // The Int32 limits are widened to int64_t before 1 is added or subtracted; in 32-bit
    // arithmetic that step would overflow.
    const Case cases[] = {
        {"one value short", {1, 2, 3}, "3 values for 4 members"},
        {"one too many", {1, 2, 3, 4, 5}, "5 values for 4 members"},
        {"a Boolean of 2", {2, 0, 0, 0}, "the value 2 of on does not fit in Boolean"},
        {"a negative Boolean", {-1, 0, 0, 0}, "the value -1 of on does not fit in Boolean"},
        {"an Int32 too big", {0, int64_t{INT32_MAX} + 1, 0, 0}, "of n does not fit in Int32"},
        {"an Int32 too small", {0, int64_t{INT32_MIN} - 1, 0, 0}, "of n does not fit in Int32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_TRUE(Nrbf::WriteClassObject("Lib", RECORD, c.values).empty());
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, c.reason)) << log.All();
    }
    // The extremes of each type are values, not faults.
    const Nrbf::Values extremes = {0, INT32_MIN, INT64_MIN, -1};
    // The -1 sets all 64 bits of the DateTime and still has to come back unchanged: its bits are
    // carried as they are, with no check of kind or tick range.
    EXPECT_EQ(Nrbf::ReadClassObject(Nrbf::WriteClassObject("Lib", RECORD, extremes), RECORD), extremes);
}

// Does the same as PutInt32 under another name. Both unnamed namespaces in a source file are one
// namespace, so a second PutInt32 with the same parameters would be a redefinition.
void Put32(Bytes& s, std::size_t at, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) s[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Replaces count bytes by a sequence of any length, so later offsets shift by the difference.
// Replacing 4 bytes at 31 by 3 moves the member count from 35 to 34. The range must lie inside the
// stream, and the new bytes must not be part of it, since the erase comes first.
void Splice(Bytes& s, std::size_t at, std::size_t count, const Bytes& with) {
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(at + count));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
}

// Needs a name other than Damage, because both types live in the same unnamed namespace.
struct ClassDamage {
    const char* name;
    std::function<void(Bytes&)> apply;
    const char* reason;
};

TEST(NrbfClassObject, RefusesEveryOtherStream) {
    // Taken from the hex and not from the writer, so a change in the writer cannot move the
    // offsets used below.
    const Bytes good = FromHex(RECORD_HEX);
    // Single type bytes are reached by adding the member's index to the start of its table: s[52]
    // is 51 + 1, the binary type of n, and s[58] is 55 + 3, the primitive type of at. A name
    // length is compared with what is left after it: 127 at offset 22 against 62 bytes, 112 at
    // offset 48 against 36.
    const ClassDamage cases[] = {
        // Record types.
        {"a byte array",
         [](Bytes& s) {
             // The header is the same for both kinds of message, so the refusal comes at offset
             // 17, where type 15 stands in place of the library record.
             s = Nrbf::WriteByteArray(Bytes{1, 2});
         },
         "found record type 15"},
        {"no header", [](Bytes& s) { s[0] = 12; },
         "serialization header (record type 0), found record type 12"},
        {"class before library", [](Bytes& s) { s[17] = 5; },
         "library record (record type 12), found record type 5"},
        {"system class record", [](Bytes& s) { s[26] = 4; },
         "class record with members and types (record type 5), found record type 4"},
        {"class without types", [](Bytes& s) { s[26] = 3; }, "found record type 3"},
        {"object instead of end", [](Bytes& s) { s[84] = 1; },
         "MessageEnd record (record type 11), found record type 1"},
        // Ids.
        {"header version 2.0", [](Bytes& s) { Put32(s, 9, 2); }, "version 2.0"},
        {"library id 0", [](Bytes& s) { Put32(s, 18, 0); }, "invalid library id 0"},
        {"library id of the object", [](Bytes& s) { Put32(s, 18, 1); }, "invalid library id 1"},
        {"object id 3", [](Bytes& s) { Put32(s, 27, 3); }, "object id 3 is not the root id 1"},
        {"class in library 7", [](Bytes& s) { Put32(s, 59, 7); },
         "names library 7, not the library record's 2"},
        // The layout.
        {"another class name", [](Bytes& s) { s[33] = 'x'; }, "the class is not named \"Rec\""},
        {"a shorter class name",
         [](Bytes& s) {
             // The length is right for the two letters, so the name itself is well formed and only
             // the comparison with "Rec" can fail.
             Splice(s, 31, 4, {2, 'R', 'e'});
         },
         "not named \"Rec\""},
        {"three members", [](Bytes& s) { Put32(s, 35, 3); }, "the class has 3 members, not 4"},
        {"negative member count", [](Bytes& s) { Put32(s, 35, -4); }, "has -4 members"},
        {"member renamed", [](Bytes& s) { s[43] = 'm'; }, "member 1 is not named \"n\""},
        {"member of String type", [](Bytes& s) { s[52] = 1; },
         "member 1 (n) has binary type 1, not Primitive (0)"},
        {"member of class type", [](Bytes& s) { s[54] = 4; }, "member 3 (at) has binary type 4"},
        {"Int64 where Int32 is", [](Bytes& s) { s[56] = 9; },
         "member 1 (n) has primitive type 9, not Int32 (8)"},
        {"Byte where Boolean is", [](Bytes& s) { s[55] = 2; },
         "member 0 (on) has primitive type 2, not Boolean (1)"},
        {"Int64 where DateTime is", [](Bytes& s) { s[58] = 9; }, "has primitive type 9, not DateTime (13)"},
        {"a Boolean of 2", [](Bytes& s) { s[63] = 2; }, "member 0 (on) holds 2, not a Boolean"},
        // Lengths.
        {"library name past the end", [](Bytes& s) { s[22] = 0x7f; },
         "the length 127 of the library name is more than"},
        {"class name one too long", [](Bytes& s) { s[31] = 4; }, "not named"},
        {"member name past the end", [](Bytes& s) { s[48] = 0x70; },
         "the length 112 of the name of member 3"},
        {"five-group length over 31 bits",
         [](Bytes& s) {
             // Each group gives 7 bits, lowest first. Four full groups make 28 one bits, and 0x0f
             // adds four more: 0xffffffff, one bit too wide.
             Splice(s, 22, 1, {0xff, 0xff, 0xff, 0xff, 0x0f});
         },
         "the length of the library name does not fit in 31 bits"},
        {"six length groups",
         [](Bytes& s) {
             // The value would be 0, but the fifth group still announces another one. The number
             // of groups is limited too, not just the value.
             Splice(s, 22, 1, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00});
         },
         "does not fit in 31 bits"},
        {"largest length",
         [](Bytes& s) {
             // With 0x07 as the last group the value is 0x7fffffff, the largest that fits in 31
             // bits. It passes that check and is refused for exceeding the bytes left.
             Splice(s, 22, 1, {0xff, 0xff, 0xff, 0xff, 0x07});
         },
         "the length 2147483647 of the library name is more than"},
        {"length groups cut off",
         [](Bytes& s) {
             // Keeps everything up to the library id, then adds a group whose high bit promises
             // another that does not come.
             s.resize(18 + 4);
             s.push_back(0x80);
         },
         "truncated in the length of the library name"},
        // The end.
        {"no MessageEnd", [](Bytes& s) { s.pop_back(); },
         "truncated: the MessageEnd record (type 11) is missing"},
        {"a trailing byte", [](Bytes& s) { s.push_back(0); }, "1 trailing byte(s) after MessageEnd"},
        {"a second message", [](Bytes& s) { s.insert(s.end(), s.begin(), s.end()); }, "85 trailing byte(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stream = good;
        c.apply(stream);
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Nrbf::ReadClassObject(stream, RECORD, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The prefix names the class the caller asked for, not the one found in the stream, so it
        // stays the same even when the class name is damaged.
        EXPECT_EQ(error.rfind("Nrbf: not a Rec object: ", 0), 0u) << error;
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, error)) << log.All();
        // Comes after the log checks, since this read logs an error of its own.
        EXPECT_FALSE(Nrbf::ReadClassObject(stream, RECORD));
    }
}

TEST(NrbfClassObject, EveryCutOfTheStreamIsRefused) {
    const Bytes good = FromHex(RECORD_HEX);
    // Runs from the empty stream to the one that lacks just MessageEnd, 84 bytes.
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Nrbf::ReadClassObject(cut, RECORD, &error));
        // The wording depends on where the cut falls. Size 0 is "empty". Size 22 ends before the
        // library name's length and is "truncated". Size 24 has the length 3 but a single letter
        // after it, so the length "is more than" what is left.
        const bool named = error.find("truncated") != std::string::npos ||
                           error.find("empty") != std::string::npos ||
                           error.find("is more than") != std::string::npos;
        EXPECT_TRUE(named) << error;
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
    }
}

// A well-formed object of another layout is not read as this one: the caller's layout decides
// every type, the stream none.
TEST(NrbfClassObject, AnotherLayoutIsNeverTakenForThisOne) {
    // Differs from RECORD in the type of n alone, so names and member count match and only the
    // type check can refuse it.
    const Nrbf::Member wider[] = {{"on", PrimitiveType::Boolean},
                                  {"n", PrimitiveType::Int64},
                                  {"big", PrimitiveType::Int64},
                                  {"at", PrimitiveType::DateTime}};
    // The first four members agree with RECORD; the member count is what gives it away.
    const Nrbf::Member more[] = {{"on", PrimitiveType::Boolean},
                                 {"n", PrimitiveType::Int32},
                                 {"big", PrimitiveType::Int64},
                                 {"at", PrimitiveType::DateTime},
                                 {"extra", PrimitiveType::Int32}};
    const Nrbf::Member reordered[] = {{"n", PrimitiveType::Int32},
                                      {"on", PrimitiveType::Boolean},
                                      {"big", PrimitiveType::Int64},
                                      {"at", PrimitiveType::DateTime}};
    struct Case {
        const char* name;
        Nrbf::ClassLayout layout;
        Nrbf::Values values;
        const char* reason;
    };
    // The values follow each row's own layout. In the reordered row the 2 belongs to n and the 1
    // to on; the other way round the writer would refuse 2 as a Boolean and there would be no
    // stream to read.
    const Case cases[] = {
        {"a wider member", {"Rec", wider}, {1, 2, 3, 4}, "member 1 (n) has primitive type 9, not Int32 (8)"},
        {"one member more", {"Rec", more}, {1, 2, 3, 4, 5}, "the class has 5 members, not 4"},
        {"members reordered", {"Rec", reordered}, {2, 1, 3, 4}, "member 0 is not named \"on\""},
        {"another class", {"Other", RECORD_MEMBERS}, RECORD_VALUES, "the class is not named \"Rec\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = Nrbf::WriteClassObject("Lib", c.layout, c.values);
        // Makes sure that the writer accepted the row, so that the reader's refusal is about the
        // layout and not about an empty stream.
        ASSERT_FALSE(stream.empty());
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Nrbf::ReadClassObject(stream, RECORD, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
