#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Records on which thread each callback came, and queues the work for the main loop.
class Recorder final : public WebViewPlugin::WebViewCallback, public WebViewPlugin::WebViewResultCallback {
public:
    void onStartLoading(bool flag) override { Queue("start", flag ? 1 : 0); }
    void onFinishLoading(bool flag) override { Queue("finish", flag ? 1 : 0); }
    void onResult(int result) override { Queue("result", result); }

    // Written only by the queued actions, which run in the frame step, so unlike the counter below
    // it needs no atomic.
    std::vector<std::pair<std::string, int>> seen;
    std::atomic<int> offMainThread{0};
    // Taken at construction, so a recorder has to be created on the thread that runs the frames.
    std::thread::id main = std::this_thread::get_id();

private:
    void Queue(const char* what, int value) {
        if (std::this_thread::get_id() != main) ++offMainThread;
        // The action keeps a bare pointer to the recorder, so the test must hold it until the
        // frame has run. The text pointer stays valid because the callers pass string literals.
        NativeQueue::Post([this, what, value] { seen.emplace_back(what, value); });
    }
};

class WebViewPluginTest : public ::testing::Test {
protected:
    // Built anew for each test before its body runs, so pages and closes counted by one test do
    // not show in another.
    Tests::FrameRunner run;
};

TEST_F(WebViewPluginTest, CallbacksComeFromThePluginsThreadAndRunOnTheMainLoopInOrder) {
    WebViewPlugin* plugin = WebViewPlugin::getInstance();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin, WebViewPlugin::getInstance());
    auto recorder = std::make_shared<Recorder>();
    plugin->showWebViewCC("https://bank.test/pay", 10.f, {"a", "b"}, {"1", "2"}, recorder, recorder);
    // Must hold before the next check reads the first shown page.
    ASSERT_TRUE(plugin->IsShowing());
    EXPECT_EQ(plugin->shown()[0].shift, 10.f);
    plugin->SendStartLoading(false);
    plugin->SendFinishLoading(true);
    for (int code : {2, 3, 4, 5}) plugin->SendResult(code);
    // Two loading events and four results make six. The count is read right after the sends with
    // no wait, so each send must return only once its callback has run.
    EXPECT_EQ(recorder->offMainThread, 6);
    EXPECT_TRUE(recorder->seen.empty()) << "nothing runs inside the plug-in's call";
    run.Step();
    EXPECT_EQ(recorder->seen,
              (std::vector<std::pair<std::string, int>>{
                  {"start", 0}, {"finish", 1}, {"result", 2}, {"result", 3}, {"result", 4}, {"result", 5}}));
}

TEST_F(WebViewPluginTest, NamesAndValuesOfOtherLengthsShowNothingAndACloseIsSafeTwice) {
    WebViewPlugin* plugin = WebViewPlugin::getInstance();
    auto recorder = std::make_shared<Recorder>();
    // One name but no value: the pairs cannot be matched up, so the call must show and record
    // nothing.
    plugin->showWebView("https://paypal.test", 5.f, {"a"}, {}, recorder, recorder);
    EXPECT_FALSE(plugin->IsShowing());
    EXPECT_TRUE(plugin->shown().empty());
    plugin->closeWebView();
    plugin->closeWebView();
    // Each close is counted, even with no page open.
    EXPECT_EQ(plugin->closes(), 2);
    plugin->SendResult(2);
    run.Step();
    EXPECT_TRUE(recorder->seen.empty()) << "no page, no callback";
}

}  // namespace
