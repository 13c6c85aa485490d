// The in-app web view's stand-in: loads report in a later frame (or when told), a destroyed view
// reports nothing, only https loads, scripts answer with the scripted code, and the shown view
// draws a labelled rectangle over its frame.
#include "Engine/Native/InAppWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Native/PaymentPanels.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FakeInAppWebView.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackBackEnd.h"

using namespace Engine;

namespace {

class InAppWebViewTest : public ::testing::Test {
protected:
    // The view is a component and needs a UI object to live on, so each call makes a new host for
    // it.
    InAppWebView* Make() {
        GameObject* host = GameObject::CreateUI("Host");
        return host->AddComponent<InAppWebView>();
    }

    Tests::FrameRunner run;
};

TEST_F(InAppWebViewTest, APageReportsItsLoadInALaterFrameUnlessItsViewIsGoneFirst) {
    Tests::FakeInAppWebView fake;
    std::vector<std::pair<int, std::string>> finished;
    InAppWebView* view = Make();
    view->OnPageFinished.Add(
        [&](InAppWebView&, int status, const std::string& url) { finished.emplace_back(status, url); });
    // The frame is x, y, width and height, and CurrentFrame gives it back unchanged once the view
    // is shown.
    view->SetFrame({0, 0, 100, 200});
    view->Load("https://pay.test/1");
    view->Show();
    EXPECT_TRUE(InAppWebView::IsOpen());
    EXPECT_EQ(InAppWebView::CurrentFrame(), (InAppWebView::Frame{0, 0, 100, 200}));
    EXPECT_TRUE(finished.empty()) << "never inside the load call";
    run.Step();
    EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{{200, "https://pay.test/1"}}));

    // This load is still waiting for its frame when the view is destroyed. Its notice must not
    // arrive afterwards, so the count of finished pages stays at 1, although the address is still
    // listed among those opened.
    view->Load("https://pay.test/2");
    view->Hide();
    // Hiding a hidden view is not a second close, and neither is destroying it, so the count of
    // closes below is 1.
    view->Hide();
    DestroyImmediate(view);
    run.Step();
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(InAppWebView::closes(), 1);
    EXPECT_FALSE(InAppWebView::IsOpen());
    EXPECT_EQ(InAppWebView::alive(), 0);
    EXPECT_EQ(InAppWebView::opened(), (std::vector<std::string>{"https://pay.test/1", "https://pay.test/2"}));
}

TEST_F(InAppWebViewTest, HeldPagesFinishWhenToldAndARedirectFinishesAgain) {
    // Passing false holds the pages back: frames alone do not finish a load, and the three steps
    // below bring no notice until the fake is told.
    Tests::FakeInAppWebView fake(false);
    int finished = 0;
    InAppWebView* view = Make();
    view->OnPageFinished.Add([&](InAppWebView&, int, const std::string&) { ++finished; });
    view->Load("https://pay.test/3");
    view->Show();
    run.Steps(3);
    EXPECT_EQ(finished, 0);
    fake.FinishLoading();
    run.Step();
    EXPECT_EQ(finished, 1);
    // A redirect raises the notice again for a single Load and changes the current address. Code
    // that listens must therefore cope with more than one notice per load.
    fake.Redirect("https://pay.test/3/next");
    run.Step();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(fake.Url(), "https://pay.test/3/next");
}

TEST_F(InAppWebViewTest, OnlyHttpsLoadsAndScriptsAnswerWithTheScriptedCode) {
    Tests::FakeInAppWebView fake;
    Engine::Testing::LogCapture log;
    InAppWebView* view = Make();
    // Plain http, a script, a local file and an https address with no host. Each is refused with
    // one warning, four in all, and none reaches the list of opened pages.
    for (const char* url : {"http://pay.test/1", "javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        view->Load(url);
    }
    EXPECT_TRUE(fake.Opened().empty());
    EXPECT_EQ(log.Warnings(), 4);
    // The warning must not repeat the refused address, since a payment address could carry private
    // details into the log.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("pay.test"), std::string::npos);

    std::vector<std::string> codes;
    // Asked before any result is scripted, so it answers "0". The result is fixed when the script
    // is asked for: setting "12" before the frame runs changes only the second answer.
    view->EvaluateJavaScript("one()", [&](const std::string& code) { codes.push_back(code); });
    fake.ScriptResult("12");
    view->EvaluateJavaScript("two()", [&](const std::string& code) { codes.push_back(code); });
    EXPECT_TRUE(codes.empty());
    run.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "12"}));
    EXPECT_EQ(fake.Scripts(), (std::vector<std::string>{"one()", "two()"}));
}

TEST_F(InAppWebViewTest, TheShownViewDrawsALabelledRectangleOverItsFrame) {
    Tests::FakeInAppWebView fake;
    InAppWebView* view = Make();
    view->SetFrame({10, 20, 300, 400});
    view->Load("https://news.example.test/a?b=1");
    view->Show();
    Transform* page = view->transform()->Find("WebViewPage");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    auto* label = page->gameObject()->GetComponentInChildren<Text>(true);
    ASSERT_NE(label, nullptr);
    // The label shows the host alone; the path and the query are left out.
    EXPECT_EQ(label->text(), "WEB PAGE\nnews.example.test");
    // Corner 0 is the one at the frame's x and y, and corner 2 lies opposite: 10 + 300 = 310 and
    // 20 + 400 = 420.
    const auto corners = dynamic_cast<RectTransform*>(page)->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 10);
    EXPECT_FLOAT_EQ(corners[0].y, 20);
    EXPECT_FLOAT_EQ(corners[2].x, 310);
    EXPECT_FLOAT_EQ(corners[2].y, 420);
    // Hiding switches the page object off but does not destroy it at once, so the pointer found
    // above can still be read.
    view->Hide();
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

// While the stand-ins answer through panels, the view reads its pages from a server on this
// machine: the title and the posted forms drawn as buttons, a press posting the form's fields.
class InAppWebViewPageTest : public InAppWebViewTest {
protected:
    // The server signs with its own authority, which has to be trusted before a page loads; with
    // an unknown one a load ends with status 0. Panels must be on too, since without them the view
    // fetches nothing.
    void SetUp() override {
        Engine::TlsSettings::AddTrustedAuthorityFile(server.CaFile());
        Engine::PaymentPanels::SetEnabled(true);
    }
    // Both settings are static, so if they were left in place they would reach the tests that run
    // next.
    void TearDown() override {
        Engine::PaymentPanels::SetEnabled(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
    }
    // The content type matters as much as the body: markup sent as JSON is not read for a title or
    // forms.
    static Tests::LoopbackReply Html(int status, std::string body) {
        return {status, {{"Content-Type", "text/html; charset=utf-8"}}, std::move(body)};
    }
    // Loads and waits for the notice; the status it carried.
    int LoadAndWait(InAppWebView* view, const std::string& url) {
        // Marks that no notice has come yet. 0 could not serve, because a load that fails to
        // connect reports 0.
        int status = -1;
        // The listener is added before the load so that no notice can be missed.
        const auto id =
            view->OnPageFinished.Add([&](InAppWebView&, int code, const std::string&) { status = code; });
        view->Load(url);
        // The reply comes over a real connection, so the number of frames it takes is not fixed
        // and the loop steps until the notice arrives.
        EXPECT_TRUE(Tests::StepUntilIo(run, [&] { return status != -1; }));
        // The listener holds a local variable by reference, so it must go before the method
        // returns, or a later notice would write to a variable that no longer exists.
        view->OnPageFinished.Remove(id);
        return status;
    }
    // The labels of the buttons drawn on the view's page, top to bottom.
    static std::vector<std::string> Buttons(InAppWebView* view) {
        std::vector<std::string> labels;
        // A button of the previous page can still be among the children after its destruction was
        // requested, so those are passed over. Buttons without a text are left out as well.
        for (Button* button : view->gameObject()->GetComponentsInChildren<Button>())
            if (!button->gameObject()->IsDestroyRequested())
                if (Text* text = button->GetComponentInChildren<Text>()) labels.push_back(text->text());
        return labels;
    }
    // The label has to match exactly. Null comes back when no live button carries it.
    static Button* ButtonOf(InAppWebView* view, const std::string& label) {
        for (Button* button : view->gameObject()->GetComponentsInChildren<Button>())
            if (Text* text = button->GetComponentInChildren<Text>();
                text && text->text() == label && !button->gameObject()->IsDestroyRequested())
                return button;
        return nullptr;
    }

    // Declared in the derived fixture, so it is built after the base's frame runner and destroyed
    // before it, and it is already running when SetUp asks for its authority file.
    Tests::LoopbackBackEnd server;
};

TEST_F(InAppWebViewPageTest, AFormsButtonPostsItsHiddenFieldsToItsActionAndTheAnswerIsReadTheSameWay) {
    Tests::FakeInAppWebView fake;
    // The form's action "order" is relative, so it is resolved against /shop/cart and the post
    // goes to /shop/order. The second form points to another origin and gets no button.
    server.Route("GET", "/shop/cart", [](const Tests::LoopbackRequest&) {
        return Html(200,
                    "<html><head><title>Your cart</title></head><body>"
                    "<form method=\"post\" action=\"order\"><input type=\"hidden\" name=\"item\" "
                    "value=\"7 &amp; 8\"><button type=\"submit\">Order</button></form>"
                    "<form method=\"post\" action=\"https://elsewhere.test/x\"><button>Away</button></form>"
                    "</body></html>");
    });
    server.Route("POST", "/shop/order", [](const Tests::LoopbackRequest&) {
        return Html(200, "<title>Ordered</title><p>Thanks</p>");
    });
    InAppWebView* view = Make();
    view->SetFrame({0, 0, 540, 900});
    view->Show();
    const std::string cart = server.BaseUrl() + "shop/cart";
    EXPECT_EQ(LoadAndWait(view, cart), 200);
    ASSERT_TRUE(view->page());
    EXPECT_EQ(view->page()->title, "Your cart");
    EXPECT_EQ(Buttons(view), (std::vector<std::string>{"Order"})) << "the other origin's form is left out";

    // LoadAndWait has already removed its own listener, so this counter sees only the notice for
    // the posted form.
    int notices = 0;
    view->OnPageFinished.Add([&](InAppWebView&, int, const std::string&) { ++notices; });
    // The press drops the old page inside the call, so between the press and the answer there is
    // no page to read and callers must check for one.
    ButtonOf(view, "Order")->onClick.Invoke();
    EXPECT_FALSE(view->page()) << "loading the answer";
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return notices == 1; }));
    EXPECT_EQ(fake.Url(), server.BaseUrl() + "shop/order");
    // A posted form counts as an opened address just like a load.
    EXPECT_EQ(fake.Opened(), (std::vector<std::string>{cart, server.BaseUrl() + "shop/order"}));
    const std::vector<Tests::LoopbackRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    // The field's value "7 &amp; 8" is first decoded to "7 & 8" and then encoded for the form:
    // each space becomes + and the ampersand becomes %26, so it cannot be taken for a separator
    // between fields.
    EXPECT_EQ(requests[1].body, "item=7+%26+8");
    EXPECT_EQ(Tests::FindHeader(requests[1].headers, "Content-Type"), "application/x-www-form-urlencoded");

    // A page with no form offers a way out, which hides the view.
    ASSERT_TRUE(view->page());
    EXPECT_EQ(view->page()->title, "Ordered");
    run.Step();
    EXPECT_EQ(Buttons(view), (std::vector<std::string>{"Close"}));
    ButtonOf(view, "Close")->onClick.Invoke();
    EXPECT_FALSE(view->isShown());
    EXPECT_EQ(fake.Closes(), 1);
}

TEST_F(InAppWebViewPageTest, PagesThatCannotBeReadShowTheirTitleAndAClose) {
    Tests::FakeInAppWebView fake;
    Engine::Testing::LogCapture log;
    // The form is never closed, so it is dropped whole and its button is not offered, while the
    // title before it is kept.
    server.Route("GET", "/broken", [](const Tests::LoopbackRequest&) {
        return Html(200, "<title>Half</title><form method=post action=/a><button>A</button>");
    });
    // A redirect is reported with its own status, and its target is not requested.
    server.Route("GET", "/moved", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{302, {{"Location", "https://elsewhere.test/"}}, ""};
    });
    server.RouteJson("GET", "/data", 200, R"({"form":"<form method=post><button>B</button></form>"})");
    server.Route("GET", "/missing",
                 [](const Tests::LoopbackRequest&) { return Html(404, "<title>Not here</title>"); });
    struct Case {
        const char* path;
        int status;
        std::string title;
    } cases[] = {
        {"broken", 200, "Half"}, {"moved", 302, ""}, {"data", 200, ""}, {"missing", 404, "Not here"}};
    InAppWebView* view = Make();
    view->SetFrame({0, 0, 540, 900});
    view->Show();
    // One view serves all the cases, so each load must also clear what the last one left: "moved"
    // expects an empty title right after "Half".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(LoadAndWait(view, server.BaseUrl() + c.path), c.status);
        ASSERT_TRUE(view->page());
        EXPECT_EQ(view->page()->title, c.title);
        EXPECT_TRUE(view->page()->forms.empty());
        run.Step();
        EXPECT_EQ(Buttons(view), (std::vector<std::string>{"Close"}));
    }
    EXPECT_EQ(server.RequestCount(), 4u) << "the redirect is not followed";
    // The addresses of the loaded pages must stay out of the log, even when a page cannot be read.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
}

TEST_F(InAppWebViewPageTest, APageFromAnUntrustedServerIsNotReadAndWithoutPanelsNothingIsFetched) {
    Tests::FakeInAppWebView fake;
    // This server's authority is not among those SetUp trusts, so its page is refused although it
    // is well formed and has a form with a button.
    Tests::LoopbackBackEnd untrusted({.unknownAuthority = true});
    untrusted.Route("GET", "/pay", [](const Tests::LoopbackRequest&) {
        return Html(200, "<title>Pay</title><form method=post><button>Pay</button></form>");
    });
    InAppWebView* view = Make();
    view->SetFrame({0, 0, 540, 900});
    view->Show();
    // Status 0 means that no reply was accepted. The page still exists but has no forms, so
    // nothing from that server can be pressed.
    EXPECT_EQ(LoadAndWait(view, untrusted.BaseUrl() + "pay"), 0);
    ASSERT_TRUE(view->page());
    EXPECT_TRUE(view->page()->forms.empty());

    // With panels off the view reports 200 without asking the server: no route for this address
    // was set, no page is kept and the request count stays at 0.
    Engine::PaymentPanels::SetEnabled(false);
    EXPECT_EQ(LoadAndWait(view, server.BaseUrl() + "pay"), 200);
    EXPECT_FALSE(view->page());
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
