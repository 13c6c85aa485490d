#include "Engine/Native/InAppWebView.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

struct InAppWebViewState {
    std::vector<Ref<InAppWebView>> views;
    Ref<InAppWebView> lastShown;
    std::vector<std::string> opened;
    std::vector<std::string> scripts;
    int closes = 0;
    int created = 0;
    bool loadsByItself = true;
    std::string scriptResult = "0";
};

InAppWebViewState* State() {
    return Application::Exists() ? &Application::Current().Service<InAppWebViewState>() : nullptr;
}

bool IsHttps(const std::string& url) {
    constexpr std::string_view SCHEME = "https://";
    return url.size() > SCHEME.size() && url.compare(0, SCHEME.size(), SCHEME) == 0;
}

// The host part of an https address, for the label drawn where the page would be.
std::string HostOf(const std::string& url) {
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return {};
    const std::size_t from = start + 3;
    const std::size_t end = url.find_first_of("/?#:", from);
    return url.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void Forget(InAppWebViewState& state) {
    std::erase_if(state.views, [](const Ref<InAppWebView>& view) { return !view.Get(); });
}

InAppWebView* Shown(InAppWebViewState& state) {
    if (InAppWebView* last = state.lastShown.Get(); last && last->isShown()) return last;
    for (const Ref<InAppWebView>& view : state.views)
        if (InAppWebView* live = view.Get(); live && live->isShown()) return live;
    return nullptr;
}

}  // namespace

void InAppWebView::SetReferenceRectTransform(RectTransform* rect) {
    m_reference = rect;
}

RectTransform* InAppWebView::referenceRectTransform() const {
    return m_reference.Get();
}

void InAppWebView::UpdateFrame() {
    RectTransform* rect = m_reference.Get();
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();
    SetFrame({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

void InAppWebView::SetFrame(const Frame& frame) {
    m_frame = frame;
    PlaceLabel();
}

void InAppWebView::Load(const std::string& url) {
    if (!IsHttps(url)) {
        Debug::LogWarning("InAppWebView: an address that is not https is not loaded");
        return;
    }
    InAppWebViewState* state = State();
    if (!state) {
        Debug::LogWarning("InAppWebView: no application runs; the page is not loaded");
        return;
    }
    if (std::find(state->views.begin(), state->views.end(), Ref<InAppWebView>(this)) == state->views.end()) {
        state->views.emplace_back(this);
        ++state->created;
    }
    m_url = url;
    m_loading = true;
    state->opened.push_back(url);
    const int generation = ++m_generation;
    PlaceLabel();
    if (state->loadsByItself) Finish(generation, 200);
}

void InAppWebView::Finish(int generation, int statusCode) {
    const Ref<InAppWebView> self(this);
    NativeQueue::Post([self, generation, statusCode] {
        InAppWebView* view = self.Get();
        if (!view || view->m_generation != generation || !view->m_loading) return;
        view->m_loading = false;
        const std::string url = view->m_url;
        view->OnPageFinished.Invoke(*view, statusCode, url);
    });
}

void InAppWebView::Show(float) {
    InAppWebViewState* state = State();
    if (state) {
        if (std::find(state->views.begin(), state->views.end(), Ref<InAppWebView>(this)) ==
            state->views.end()) {
            state->views.emplace_back(this);
            ++state->created;
        }
        state->lastShown = this;
    }
    m_shown = true;
    PlaceLabel();
}

void InAppWebView::Hide(float) {
    if (!m_shown) return;
    m_shown = false;
    if (InAppWebViewState* state = State()) ++state->closes;
    PlaceLabel();
}

void InAppWebView::EvaluateJavaScript(const std::string& script, ScriptCompletion completion) {
    InAppWebViewState* state = State();
    if (!state) return;
    state->scripts.push_back(script);
    const std::string code = state->scriptResult;
    const Ref<InAppWebView> self(this);
    NativeQueue::Post([self, code, completion = std::move(completion)] {
        if (self.Get() && completion) completion(code);
    });
}

void InAppWebView::OnDestroy() {
    Hide();
    if (GameObject* label = m_label.Get()) DestroyImmediate(label);
    if (InAppWebViewState* state = State()) {
        std::erase(state->views, Ref<InAppWebView>(this));
        Forget(*state);
    }
}

// Where the page would be: a light rectangle with the page's host, above the view's siblings.
void InAppWebView::PlaceLabel() {
    GameObject* label = m_label.Get();
    if (!m_shown) {
        if (label) label->SetActive(false);
        return;
    }
    if (!label) {
        label = GameObject::CreateUI("WebViewPage", transform());
        auto* image = label->AddComponent<Image>();
        image->SetColor({0.97f, 0.97f, 0.98f, 1});
        image->SetRaycastTarget(false);
        GameObject* caption = GameObject::CreateUI("Label", label->transform());
        if (auto* rect = dynamic_cast<RectTransform*>(caption->transform())) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
        }
        auto* text = caption->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetColor({0.2f, 0.22f, 0.3f, 1});
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        m_label = label;
    }
    label->SetActive(true);
    label->transform()->SetAsLastSibling();
    if (auto* caption = label->GetComponentInChildren<Text>(true))
        caption->SetText("WEB PAGE\n" + HostOf(m_url));
    if (auto* rect = dynamic_cast<RectTransform*>(label->transform())) {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        Transform* parent = rect->parent();
        const Vector3 scale = parent ? parent->lossyScale() : Vector3::One();
        rect->SetSizeDelta(
            {m_frame.width / std::max(scale.x, 0.0001f), m_frame.height / std::max(scale.y, 0.0001f)});
        // Anchored at the parent's lower-left corner; the offset is measured in screen pixels, the
        // space the frame is given in, and moved there in the parent's units.
        rect->SetAnchoredPosition({0, 0});
        const Vector3 corner = rect->GetWorldCorners()[0];
        rect->SetAnchoredPosition({(m_frame.x - corner.x) / std::max(scale.x, 0.0001f),
                                   (m_frame.y - corner.y) / std::max(scale.y, 0.0001f)});
    }
}

bool InAppWebView::IsOpen() {
    InAppWebViewState* state = State();
    return state && Shown(*state);
}

std::string InAppWebView::CurrentUrl() {
    InAppWebViewState* state = State();
    InAppWebView* view = state ? Shown(*state) : nullptr;
    return view ? view->m_url : std::string();
}

InAppWebView::Frame InAppWebView::CurrentFrame() {
    InAppWebViewState* state = State();
    InAppWebView* view = state ? Shown(*state) : nullptr;
    return view ? view->m_frame : Frame{};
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

int InAppWebView::created() {
    InAppWebViewState* state = State();
    return state ? state->created : 0;
}

int InAppWebView::alive() {
    InAppWebViewState* state = State();
    if (!state) return 0;
    Forget(*state);
    return static_cast<int>(state->views.size());
}

const std::vector<std::string>& InAppWebView::scripts() {
    static const std::vector<std::string> none;
    InAppWebViewState* state = State();
    return state ? state->scripts : none;
}

void InAppWebView::SetLoadsByItselfForTests(bool on) {
    if (InAppWebViewState* state = State()) state->loadsByItself = on;
}

void InAppWebView::FinishLoadingForTests(int statusCode) {
    InAppWebViewState* state = State();
    if (!state) return;
    Forget(*state);
    for (const Ref<InAppWebView>& view : state->views)
        if (InAppWebView* live = view.Get(); live && live->m_loading)
            live->Finish(live->m_generation, statusCode);
}

void InAppWebView::RedirectForTests(const std::string& url) {
    InAppWebViewState* state = State();
    InAppWebView* view = state ? Shown(*state) : nullptr;
    if (!view) return;
    view->Load(url);
    if (!state->loadsByItself) view->Finish(view->m_generation, 200);
}

void InAppWebView::SetScriptResultForTests(std::string code) {
    if (InAppWebViewState* state = State()) state->scriptResult = std::move(code);
}

}  // namespace Engine
