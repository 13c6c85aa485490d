#include "BackEnd/Service/InputRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace BackEnd;

TEST(InputRulesTest, NamesRefuseControlAndDirectionCharactersAndBrokenUtf8) {
    const struct Case {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"plain", "Ana Lopez", true},
        {"accents and scripts", "Zoë Ærø 李小龍 Ёлка", true},
        {"emoji", "Ana \xF0\x9F\x8E\xB2", true},
        {"a tab", "Ana\tLopez", false},
        {"a new line", "Ana\nLopez", false},
        {"a nul", std::string("Ana\0x", 5), false},
        {"delete", "Ana\x7F", false},
        {"a C1 control (U+0085)", "Ana\xC2\x85", false},
        {"left-to-right mark (U+200E)", "Ana\xE2\x80\x8E", false},
        {"right-to-left mark (U+200F)", "Ana\xE2\x80\x8F", false},
        {"right-to-left override (U+202E)", "\xE2\x80\xAEnaA", false},
        {"left-to-right embedding (U+202A)",
         "\xE2\x80\xAA"
         "Ana",
         false},
        {"first isolate (U+2068)",
         "\xE2\x81\xA8"
         "Ana",
         false},
        {"pop isolate (U+2069)", "Ana\xE2\x81\xA9", false},
        {"a stray continuation byte", "Ana\x80", false},
        {"a cut sequence", "Ana\xE2\x80", false},
        {"an overlong slash", "Ana\xC0\xAF", false},
        {"a surrogate", "Ana\xED\xA0\x80", false},
        {"beyond U+10FFFF", "Ana\xF4\x90\x80\x80", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!InputRules::CheckName("the name", c.text, InputRules::MAX_NAME).has_value(), c.accepted)
            << c.name;
}

TEST(InputRulesTest, LimitsCountCharactersNotBytes) {
    const std::string letter = "\xC3\xA9";  // é, two bytes
    std::string atLimit;
    for (std::size_t i = 0; i < InputRules::MAX_NICKNAME; ++i) atLimit += letter;
    EXPECT_FALSE(InputRules::CheckNickname(atLimit));
    EXPECT_TRUE(InputRules::CheckNickname(atLimit + "x"));
    EXPECT_TRUE(InputRules::CheckNickname("ab"));
    EXPECT_FALSE(InputRules::CheckNickname("abc"));
    EXPECT_FALSE(InputRules::CheckText("the message", std::string(InputRules::MAX_MESSAGE, 'x'),
                                       InputRules::MAX_MESSAGE));
    EXPECT_TRUE(InputRules::CheckText("the message", std::string(InputRules::MAX_MESSAGE + 1, 'x'),
                                      InputRules::MAX_MESSAGE));
    EXPECT_EQ(InputRules::CharacterCount("a\xC3\xA9\xF0\x9F\x8E\xB2"), 3u);
}

TEST(InputRulesTest, EmailsNeedOneLocalPartAndADottedDomain) {
    const struct Case {
        std::string email;
        bool accepted;
    } cases[] = {
        {"ana@example.com", true},
        {"ana.lopez+games@mail.example.org", true},
        {"ANA@EXAMPLE.COM", true},
        {"", false},
        {"ana", false},
        {"ana@", false},
        {"@example.com", false},
        {"ana@example", false},
        {"ana@.example", false},
        {"ana@example.", false},
        {"ana@@example.com", false},
        {"ana@b@example.com", false},
        {"ana lopez@example.com", false},
        {"ana@exa mple.com", false},
        {"ana\r\n@example.com", false},
        {"ana\xE2\x80\xAE@example.com", false},
        {std::string(64, 'a') + "@" + std::string(185, 'b') + ".com", true},  // 254
        {std::string(64, 'a') + "@" + std::string(186, 'b') + ".com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!InputRules::CheckEmail(c.email).has_value(), c.accepted) << c.email;
}

TEST(InputRulesTest, ASignUpChecksItsEmailPasswordAndNickname) {
    EXPECT_FALSE(InputRules::CheckSignUp("ana@example.com", "correct horse", ""));
    EXPECT_FALSE(InputRules::CheckSignUp("ana@example.com", "correct horse", "Ana"));
    EXPECT_TRUE(InputRules::CheckSignUp("ana@example", "correct horse", "Ana"));
    EXPECT_TRUE(InputRules::CheckSignUp("ana@example.com", "short", "Ana"));
    EXPECT_TRUE(
        InputRules::CheckSignUp("ana@example.com", std::string(InputRules::MAX_PASSWORD + 1, 'p'), "Ana"));
    EXPECT_TRUE(InputRules::CheckSignUp("ana@example.com", "correct horse", "A\xE2\x80\xAEna"));
}

TEST(InputRulesTest, DuplicateKeysAreFoundAtAnyDepth) {
    const struct Case {
        const char* text;
        bool duplicate;
    } cases[] = {
        {R"({"amount":5,"currency":"EUR"})", false},
        {R"({"amount":5,"amount":500})", true},
        {R"({"amount":5,"\u0061mount":500})", true},
        {R"({"a":{"b":1,"c":2},"d":[{"e":1},{"e":2}]})", false},
        {R"({"a":{"b":1,"b":2}})", true},
        {R"({"d":[{"e":1},{"e":2,"e":3}]})", true},
        {R"([{"x":1},{"x":1,"x":1}])", true},
        {R"({"Amount":1,"amount":2})", false},
        {"", false},
        {"not json", false},
        {R"({"a":1,"a":)", false},
        {"[[[[[[[[[[[[[[[[[[[[{\"k\":1,\"k\":2}]]]]]]]]]]]]]]]]]]]]", true},
    };
    for (const Case& c : cases) EXPECT_EQ(InputRules::HasDuplicateKeys(c.text), c.duplicate) << c.text;
}

}  // namespace
