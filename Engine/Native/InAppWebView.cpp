#include "Engine/Native/InAppWebView.h"

#include <memory>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/NativeQueue.h"

namespace Engine {
namespace {

struct InAppWebViewState {
    bool open = false;
    std::string url;
    InAppWebView::Frame frame;
    std::vector<std::string> opened;
    int closes = 0;
    bool loadsByItself = true;
    // Bumped by every open and close, so that a late load notice of an earlier page is dropped.
    int generation = 0;
    InAppWebView::Loaded pendingLoaded;
};

InAppWebViewState* State() {
    return Application::Exists() ? &Application::Current().Service<InAppWebViewState>() : nullptr;
}

void Deliver(int generation) {
    NativeQueue::Post([generation] {
        InAppWebViewState* now = State();
        if (!now || !now->open || now->generation != generation) return;
        InAppWebView::Loaded loaded = std::move(now->pendingLoaded);
        now->pendingLoaded = {};
        if (loaded) loaded();
    });
}

}  // namespace

void InAppWebView::Open(const std::string& url, const Frame& frame, Loaded loaded) {
    InAppWebViewState* state = State();
    if (!state) {
        Debug::LogWarning("InAppWebView: no application runs; the page is not shown");
        return;
    }
    state->open = true;
    state->url = url;
    state->frame = frame;
    state->opened.push_back(url);
    state->pendingLoaded = std::move(loaded);
    const int generation = ++state->generation;
    if (state->loadsByItself) Deliver(generation);
}

void InAppWebView::Close() {
    InAppWebViewState* state = State();
    if (!state || !state->open) return;
    state->open = false;
    state->url.clear();
    state->pendingLoaded = {};
    ++state->generation;
    ++state->closes;
}

bool InAppWebView::IsOpen() {
    InAppWebViewState* state = State();
    return state && state->open;
}

std::string InAppWebView::CurrentUrl() {
    InAppWebViewState* state = State();
    return state ? state->url : std::string();
}

InAppWebView::Frame InAppWebView::CurrentFrame() {
    InAppWebViewState* state = State();
    return state ? state->frame : Frame{};
}

const std::vector<std::string>& InAppWebView::opened() {
    static const std::vector<std::string> none;
    InAppWebViewState* state = State();
    return state ? state->opened : none;
}

int InAppWebView::closes() {
    InAppWebViewState* state = State();
    return state ? state->closes : 0;
}

void InAppWebView::SetLoadsByItselfForTests(bool on) {
    if (InAppWebViewState* state = State()) state->loadsByItself = on;
}

void InAppWebView::FinishLoadingForTests() {
    InAppWebViewState* state = State();
    if (state && state->open) Deliver(state->generation);
}

}  // namespace Engine
