#include "Code/Core/TextPatterns.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <string>

#include "Code/UI/Localization/Converters.h"
#include "Code/Wallet/WithdrawPopup.h"

namespace {

using namespace VEDErire;

const std::string LONG_TEXT(20000, 'a');

struct Pattern {
    const char* name;
    std::function<bool(std::string_view)> scan;
    const char* regex;
    bool search;  // the form searched with the pattern instead of matching it whole
    const char* alphabet;
};

const Pattern PATTERNS[] = {
    {"dot-atom e-mail", TextPatterns::IsDotAtomEmail,
     R"(^[-!#$%&'*+/0-9=?A-Z^_a-z{|}~](\.?[-!#$%&'*+/0-9=?A-Z^_a-z{|}~])*@[a-zA-Z](-?[a-zA-Z0-9])*(\.[a-zA-Z](-?[a-zA-Z0-9])*)+$)",
     false, "aZ9.-@_`+ \xc3"},
    {"loose e-mail", TextPatterns::IsLooseEmail, R"(^[^\s@]+@[^\s@]+\.[^\s@]+$)", true, "a.@ \t\n\xc3"},
    {"shipping e-mail", TextPatterns::IsShippingEmail, R"(^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)",
     false, "aZ9.-@%_!"},
    {"phone", TextPatterns::IsPhoneNumber, R"((^\+[0-9]{2}[0-9]{3,14}$)|(^[0-9]{3,14}$))", true,
     "0123456789+ "},
    {"match id", TextPatterns::IsMatchId, "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$",
     true, "0af-"},
    {"blank line", TextPatterns::IsBlankLine, "^[ \t]+$", true, " \ta\n"},
};

TEST(TextPatternsTest, EachCheckAcceptsWhatItsPatternAccepts) {
    struct Case {
        std::function<bool(std::string_view)> scan;
        std::string text;
        bool accepted;
    } cases[] = {
        {TextPatterns::IsDotAtomEmail, "first.last+tag@mail.co.uk", true},
        {TextPatterns::IsDotAtomEmail, "o'neil/x=y?z^{|}~@a-b.c9", true},
        {TextPatterns::IsDotAtomEmail, "player@mail", false},
        {TextPatterns::IsDotAtomEmail, "a..b@mail.com", false},
        {TextPatterns::IsDotAtomEmail, "a@mail..com", false},
        {TextPatterns::IsDotAtomEmail, "a@mail.-com", false},
        {TextPatterns::IsDotAtomEmail, "a@ma--il.com", false},
        {TextPatterns::IsDotAtomEmail, "a@mail.com.", false},
        {TextPatterns::IsDotAtomEmail, "a`b@mail.com", false},
        {TextPatterns::IsDotAtomEmail, "a@b@mail.com", false},
        {TextPatterns::IsDotAtomEmail, "\xc3\xa9@mail.com", false},
        {TextPatterns::IsDotAtomEmail, LONG_TEXT + "@mail.com", true},
        {TextPatterns::IsDotAtomEmail, "a@" + LONG_TEXT + ".com", true},
        {TextPatterns::IsDotAtomEmail, LONG_TEXT, false},
        {TextPatterns::IsLooseEmail, "a@b.c", true},
        {TextPatterns::IsLooseEmail, "\xc3\xa9!@b.c.", true},
        {TextPatterns::IsLooseEmail, "a@.bc", false},
        {TextPatterns::IsLooseEmail, "a@bc.", false},
        {TextPatterns::IsLooseEmail, "a b@c.d", false},
        {TextPatterns::IsLooseEmail, "a@b.c\n", false},
        {TextPatterns::IsLooseEmail, "@b.c", false},
        {TextPatterns::IsLooseEmail, LONG_TEXT + "@" + LONG_TEXT + "." + LONG_TEXT, true},
        {TextPatterns::IsShippingEmail, "jo_e%1+x@post-office.example.com", true},
        {TextPatterns::IsShippingEmail, "a@b.c", false},
        {TextPatterns::IsShippingEmail, "a@b.c0m", false},
        {TextPatterns::IsShippingEmail, "a@..com", true},
        {TextPatterns::IsShippingEmail, "a@.com", false},
        {TextPatterns::IsShippingEmail, "a@com", false},
        {TextPatterns::IsShippingEmail, "a!@b.com", false},
        {TextPatterns::IsShippingEmail, LONG_TEXT + "@b.com", true},
        {TextPatterns::IsPhoneNumber, "+34612345678", true},
        {TextPatterns::IsPhoneNumber, "+3412", false},
        {TextPatterns::IsPhoneNumber, "+34123", true},
        {TextPatterns::IsPhoneNumber, "+3412345678901234", true},
        {TextPatterns::IsPhoneNumber, "+34123456789012345", false},
        {TextPatterns::IsPhoneNumber, "123", true},
        {TextPatterns::IsPhoneNumber, "12", false},
        {TextPatterns::IsPhoneNumber, "123456789012345", false},
        {TextPatterns::IsPhoneNumber, "612 345", false},
        {TextPatterns::IsPhoneNumber, std::string(20000, '1'), false},
        {TextPatterns::IsMatchId, "0123abcd-4567-89ef-0123-456789abcdef", true},
        {TextPatterns::IsMatchId, "0123ABCD-4567-89ef-0123-456789abcdef", false},
        {TextPatterns::IsMatchId, "0123abcd-4567-89ef-0123-456789abcde", false},
        {TextPatterns::IsMatchId, "0123abcd+4567-89ef-0123-456789abcdef", false},
        {TextPatterns::IsBlankLine, " \t ", true},
        {TextPatterns::IsBlankLine, "", false},
        {TextPatterns::IsBlankLine, " x ", false},
        {TextPatterns::IsBlankLine, " \n", false},
        {TextPatterns::IsBlankLine, std::string(20000, ' '), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.scan(c.text), c.accepted) << c.text.substr(0, 60);
}

// Short random texts over each pattern's telling characters: the scanner and the regular
// expression it replaces agree on every one.
TEST(TextPatternsTest, EachCheckAgreesWithItsPatternOnRandomTexts) {
    std::mt19937 random(36);
    for (const Pattern& p : PATTERNS) {
        const std::string alphabet = p.alphabet;
        const std::regex re(p.regex);
        for (int round = 0; round < 4000; ++round) {
            std::string text;
            const int length = static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
            const bool byRegex = p.search ? std::regex_search(text, re) : std::regex_match(text, re);
            ASSERT_EQ(p.scan(text), byRegex) << p.name << ": \"" << text << '"';
        }
    }
}

TEST(TextPatternsTest, CardBrandsAndTheAmountCutAgreeWithTheirPatterns) {
    const std::pair<const char*, std::regex> brands[] = {
        {"electron", std::regex(R"(^(4026|417500|4405|4508|4844|4913|4917)\d+$)")},
        {"maestro", std::regex(R"(^(5018|5020|5038|5612|5893|6304|6759|6761|6762|6763|0604|6390)\d+$)")},
        {"visa", std::regex(R"(^4[0-9]{12}(?:[0-9]{3})$)")},
        {"mastercard", std::regex(R"(^5[1-5][0-9]{14}$)")},
        {"amex", std::regex(R"(^3[47][0-9]{13}$)")},
    };
    auto brandByRegex = [&](const std::string& number) -> std::string {
        for (const auto& [name, pattern] : brands)
            if (std::regex_match(number, pattern)) return name;
        return "UNKNOWN";
    };
    const std::regex cut(R"((\d*[,.])(\d{2})\d*)");
    auto cutByRegex = [&](const std::string& value) {
        std::smatch match;
        return std::regex_search(value, match, cut) ? match[1].str() + match[2].str() : value;
    };
    std::mt19937 random(36);
    const char* leads[] = {"4026", "417500", "4175", "5018", "0604", "4", "5",
                           "51",   "56",     "34",   "37",   "3",    ""};
    for (int round = 0; round < 4000; ++round) {
        std::string number = leads[random() % std::size(leads)];
        const int more = static_cast<int>(random() % 18);
        for (int i = 0; i < more; ++i)
            number += random() % 40 == 0 ? ' ' : static_cast<char>('0' + random() % 10);
        ASSERT_EQ(Converters::CheckCard(number), brandByRegex(number)) << number;

        std::string amount;
        const int length = static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) amount += "12,.a"[random() % 5];
        ASSERT_EQ(WithdrawPopup::FormatWithdrawTwoDecimals(amount), cutByRegex(amount)) << amount;
    }
    EXPECT_EQ(Converters::CheckCard(std::string(20000, '4')), "UNKNOWN");
    EXPECT_EQ(Converters::CheckCard("4026" + std::string(20000, '1')), "electron");
    EXPECT_EQ(WithdrawPopup::FormatWithdrawTwoDecimals(std::string(20000, '7') + ".1234"),
              std::string(20000, '7') + ".12");
    EXPECT_EQ(WithdrawPopup::FormatWithdrawTwoDecimals(std::string(20000, '7')), std::string(20000, '7'));
}

}  // namespace
