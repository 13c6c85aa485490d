// The in-app web view's page reader: titles, posted forms with their hidden inputs and buttons,
// actions resolved only on the page's own origin, and pages it cannot follow.
#include "Engine/Native/WebPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Engine::WebPage;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// Base address of the read cases. The port belongs to the origin, and relative actions start from
// the directory /pay/, so "go" becomes /pay/go.
constexpr const char* PAGE = "https://127.0.0.1:8443/pay/abc";

// One page and what reading it must give; forms lists only those the reader keeps, in page order.
struct ReadCase {
    const char* name;
    const char* html;
    bool readable;
    std::string title;
    std::vector<WebPage::Form> forms;
};

class WebPageReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WebPageReadTest, ReadsTheTitleAndThePostedForms) {
    const ReadCase& c = GetParam();
    const WebPage page = WebPage::Read(c.html, PAGE);
    // Readable tells whether the markup could be followed, not whether anything was found: the
    // JSON text is readable with no forms, while a form that is never closed makes the page
    // unreadable.
    EXPECT_EQ(page.readable, c.readable);
    // A title that was closed before the trouble began is still reported on an unreadable page.
    // Entities are decoded and spaces tidied, so " A  &amp; B " gives "A & B".
    EXPECT_EQ(page.title, c.title);
    // Must stop the test on a mismatch, because the loop indexes both lists by the expected size.
    ASSERT_EQ(page.forms.size(), c.forms.size());
    for (std::size_t i = 0; i < c.forms.size(); ++i) {
        // The expected actions are absolute. "?step=2" keeps the page's path and gives
        // /pay/abc?step=2, an empty action is the page itself, and a fragment such as "#top" is
        // dropped.
        EXPECT_EQ(page.forms[i].action, c.forms[i].action) << i;
        // The label is the button's text without inner tags and with white space joined, so
        // "<b>Go</b>\n on" reads "Go on"; a submit input gives its value instead.
        EXPECT_EQ(page.forms[i].label, c.forms[i].label) << i;
        // Hidden inputs come first in page order, then the button's own name and value. That is
        // why "choice" follows "late" although its button stands earlier. Inputs of type text and
        // hidden inputs without a name are left out, while an empty value is kept.
        EXPECT_EQ(page.forms[i].fields, c.forms[i].fields) << i;
    }
}

// In the LeftOut case each form has its own reason to be dropped: a get method, another host, port
// or scheme, a script address, a parent step (also when percent-encoded), a space, or no submit
// button. The page still counts as readable. The broken pages after it expect no forms at all,
// even where a button had been read.
const ReadCase READ_CASES[] = {
    {"TwoForms",
     "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Payment of 10.00 EUR</title></head>"
     "<body><h1>Payment of 10.00 EUR</h1>"
     "<form method=\"post\" action=\"/pay/abc/success\"><button type=\"submit\">Pay</button></form>"
     "<form method=\"POST\" action=\"/pay/abc/failure\"><button>Decline</button></form></body></html>",
     true,
     "Payment of 10.00 EUR",
     {{"https://127.0.0.1:8443/pay/abc/success", "Pay", {}},
      {"https://127.0.0.1:8443/pay/abc/failure", "Decline", {}}}},
    {"HiddenInputsAndANamedButton",
     "<title> A  &amp; B </title><form method=post action='go'>"
     "<input type=\"hidden\" name=\"order\" value=\"7 &amp; 8\"><input type=text name=free value=x>"
     "<input type=hidden value=nameless><button name=\"choice\" value=\"yes\"><b>Go</b>\n on</button>"
     "<input type=hidden name=late value=\"\"></form>",
     true,
     "A & B",
     {{"https://127.0.0.1:8443/pay/go", "Go on", {{"order", "7 & 8"}, {"late", ""}, {"choice", "yes"}}}}},
    {"SubmitInputAndQueryAction",
     "<form method=\"post\" action=\"?step=2\"><input type=\"submit\" value=\"Next\"></form>",
     true,
     "",
     {{"https://127.0.0.1:8443/pay/abc?step=2", "Next", {}}}},
    {"EmptyActionIsThePageItself",
     "<form method=\"post\"><button type=\"submit\">Again</button></form>",
     true,
     "",
     {{"https://127.0.0.1:8443/pay/abc", "Again", {}}}},
    {"SameOriginAbsoluteAction",
     "<form method=post action=\"HTTPS://127.0.0.1:8443/done#top\"><button>Done</button></form>",
     true,
     "",
     {{"https://127.0.0.1:8443/done", "Done", {}}}},
    {"LeftOut",
     "<title>Other</title>"
     "<form method=\"get\" action=\"/search\"><button>Search</button></form>"
     "<form method=\"post\" action=\"https://elsewhere.test/steal\"><button>Away</button></form>"
     "<form method=\"post\" action=\"https://127.0.0.1:9999/x\"><button>Port</button></form>"
     "<form method=\"post\" action=\"http://127.0.0.1:8443/x\"><button>Plain</button></form>"
     "<form method=\"post\" action=\"//elsewhere.test/x\"><button>Relative host</button></form>"
     "<form method=\"post\" action=\"javascript:alert(1)\"><button>Script</button></form>"
     "<form method=\"post\" action=\"../../admin\"><button>Up</button></form>"
     "<form method=\"post\" action=\"/a/%2E%2e/b\"><button>Encoded up</button></form>"
     "<form method=\"post\" action=\"/a b\"><button>Space</button></form>"
     "<form method=\"post\" action=\"/none\"><button type=\"button\">Not a submit</button></form>"
     "<script>document.write('<form method=post action=/x><button>In script</button></form>')</script>",
     true,
     "Other",
     {}},
    {"StrayEndTagsAndOtherMarkupAreSkipped",
     "</form><title>T</title><p>1 < 2</p><!-- <form method=post><button>No</button></form> -->"
     "<form method=post action=/ok><span>Amount</span><button>Ok</button></form></div>",
     true,
     "T",
     {{"https://127.0.0.1:8443/ok", "Ok", {}}}},
    {"FormInsideForm",
     "<title>Broken</title><form method=post action=/a><form method=post "
     "action=/b><button>B</button></form></form>",
     false,
     "Broken",
     {}},
    {"FormNeverClosed",
     "<title>Open</title><form method=post action=/a><button>A</button>",
     false,
     "Open",
     {}},
    {"TagNeverClosed", "<title>Cut</title><form method=post action=\"/a", false, "Cut", {}},
    {"QuoteInsideATag",
     "<title>Q</title><form method=post action=/a\"b><button>A</button></form>",
     false,
     "Q",
     {}},
    {"TitleNeverClosed", "<title>Lost <form method=post><button>A</button></form>", false, "", {}},
    {"CommentNeverClosed", "<title>C</title><!-- <form", false, "C", {}},
    {"NotHtml", "{\"paymentSessionUrl\":\"x\"}", true, "", {}},
};

// The case name becomes part of the test name, so each must be unique and made of letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Pages, WebPageReadTest, ::testing::ValuesIn(READ_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebPageTest, ActionsResolveOnlyOnThePagesOwnOrigin) {
    struct Case {
        const char* page;
        const char* action;
        std::optional<std::string> resolved;
    };
    // A relative path replaces the last segment and drops the page's query, while an empty action
    // keeps it. The host is compared in lower case, and port 443 equals no port for https. Refused
    // with nullopt are user info, a backslash, a dot segment, a page on plain http and a port that
    // is not a number.
    const Case cases[] = {
        {"https://Example.TEST/a/b?x=1", "c", "https://example.test/a/c"},
        {"https://example.test/a/b?x=1", "", "https://example.test/a/b?x=1"},
        {"https://example.test", "c", "https://example.test/c"},
        {"https://example.test:443/a", "https://example.test/z", "https://example.test/z"},
        {"https://[::1]:8443/a", "/b", "https://[::1]:8443/b"},
        {"https://example.test/a", "https://user@example.test/z", std::nullopt},
        {"https://example.test/a", "/a\\b", std::nullopt},
        {"https://example.test/a", "/./b", std::nullopt},
        {"http://example.test/a", "/b", std::nullopt},
        {"https://example.test:port/a", "/b", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebPage::ResolveAction(c.action, c.page), c.resolved) << c.page << " + " << c.action;
}

// In posted form encoding a space becomes "+", so a real "+" has to be sent as %2B. The characters
// - _ . * stay as they are but "~" is escaped, and text is encoded byte by byte, so a two-byte
// UTF-8 letter gives two escapes.
TEST(WebPageTest, FieldsAreSentAsAPostedFormEncodesThem) {
    EXPECT_EQ(WebPage::EncodeForm({}), "");
    EXPECT_EQ(WebPage::EncodeForm({{"a b", "1+1=2&3"}, {"id", "x-y_z.*~"}, {"u", "\xC3\xA9"}}),
              "a+b=1%2B1%3D2%263&id=x-y_z.*%7E&u=%C3%A9");
}

}  // namespace
