#pragma once

#include <string>
#include <vector>

#include "Engine/Native/InAppWebView.h"

namespace Tests {

// Steers the in-app web view's recording stand-in while it lives: pages load only when told (or
// by themselves), redirects, the scripts' result code; and reads what the app had it do. The
// state belongs to the running application, so a fake made after the app starts sees it all.
class FakeInAppWebView {
public:
    explicit FakeInAppWebView(bool loadsByItself = true) {
        Engine::InAppWebView::SetLoadsByItselfForTests(loadsByItself);
        Engine::InAppWebView::SetScriptResultForTests("0");
    }
    ~FakeInAppWebView() {
        Engine::InAppWebView::SetLoadsByItselfForTests(true);
        Engine::InAppWebView::SetScriptResultForTests("0");
    }
    FakeInAppWebView(const FakeInAppWebView&) = delete;
    FakeInAppWebView& operator=(const FakeInAppWebView&) = delete;

    void FinishLoading(int statusCode = 200) { Engine::InAppWebView::FinishLoadingForTests(statusCode); }
    void Redirect(const std::string& url) { Engine::InAppWebView::RedirectForTests(url); }
    void ScriptResult(const std::string& code) { Engine::InAppWebView::SetScriptResultForTests(code); }

    bool IsOpen() const { return Engine::InAppWebView::IsOpen(); }
    std::string Url() const { return Engine::InAppWebView::CurrentUrl(); }
    Engine::InAppWebView::Frame Frame() const { return Engine::InAppWebView::CurrentFrame(); }
    const std::vector<std::string>& Opened() const { return Engine::InAppWebView::opened(); }
    const std::vector<std::string>& Scripts() const { return Engine::InAppWebView::scripts(); }
    int Closes() const { return Engine::InAppWebView::closes(); }
    int Created() const { return Engine::InAppWebView::created(); }
    int Alive() const { return Engine::InAppWebView::alive(); }
};

}  // namespace Tests
