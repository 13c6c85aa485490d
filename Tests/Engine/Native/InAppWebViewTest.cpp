// The in-app web view's stand-in: loads report in a later frame (or when told), a destroyed view
// reports nothing, only https loads, scripts answer with the scripted code, and the shown view
// draws a labelled rectangle over its frame.
#include "Engine/Native/InAppWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FakeInAppWebView.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {

class InAppWebViewTest : public ::testing::Test {
protected:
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
    view->SetFrame({0, 0, 100, 200});
    view->Load("https://pay.test/1");
    view->Show();
    EXPECT_TRUE(InAppWebView::IsOpen());
    EXPECT_EQ(InAppWebView::CurrentFrame(), (InAppWebView::Frame{0, 0, 100, 200}));
    EXPECT_TRUE(finished.empty()) << "never inside the load call";
    run.Step();
    EXPECT_EQ(finished, (std::vector<std::pair<int, std::string>>{{200, "https://pay.test/1"}}));

    view->Load("https://pay.test/2");
    view->Hide();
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
    fake.Redirect("https://pay.test/3/next");
    run.Step();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(fake.Url(), "https://pay.test/3/next");
}

TEST_F(InAppWebViewTest, OnlyHttpsLoadsAndScriptsAnswerWithTheScriptedCode) {
    Tests::FakeInAppWebView fake;
    Engine::Testing::LogCapture log;
    InAppWebView* view = Make();
    for (const char* url : {"http://pay.test/1", "javascript:alert(1)", "file:///etc/passwd", "https://"}) {
        view->Load(url);
    }
    EXPECT_TRUE(fake.Opened().empty());
    EXPECT_EQ(log.Warnings(), 4);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("pay.test"), std::string::npos);

    std::vector<std::string> codes;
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
    EXPECT_EQ(label->text(), "WEB PAGE\nnews.example.test");
    const auto corners = dynamic_cast<RectTransform*>(page)->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 10);
    EXPECT_FLOAT_EQ(corners[0].y, 20);
    EXPECT_FLOAT_EQ(corners[2].x, 310);
    EXPECT_FLOAT_EQ(corners[2].y, 420);
    view->Hide();
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
