/*
 * Keeps a record of what the web views of the running application are asked to do and draws each
 * shown one as user interface objects. Load and Submit start a page: they raise the view's
 * generation, record the address, redraw the label and then either fetch the page or queue its
 * finished notice directly. A fetched answer goes from Fetch to Read, which parses and draws it
 * before Finish queues the notice. Each late step compares its generation with the view's, so
 * answers to a replaced page fall away. The static queries and test controls work on a state
 * shared by the views of one application, and do nothing or return empty values when none runs.
 */
#include "Engine/Native/InAppWebView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/PaymentPanels.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

// One instance per application, reached through State(). The views are held as references that can
// go dead, so each use tests Get() first. The opened and scripts lists only grow, as do the two
// counters.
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

// Null when no application exists. Callers must test the result, since views and the static
// queries can be used without one.
InAppWebViewState* State() {
    return Application::Exists() ? &Application::Current().Service<InAppWebViewState>() : nullptr;
}

// The comparison is case-sensitive, and the address must be longer than the scheme: the eight
// characters of the scheme alone are refused.
bool IsHttps(const std::string& url) {
    constexpr std::string_view SCHEME = "https://";
    return url.size() > SCHEME.size() && url.compare(0, SCHEME.size(), SCHEME) == 0;
}

// The host part of an https address, for the label drawn where the page would be.
std::string HostOf(const std::string& url) {
    // For an https address the separator is found at 5, so the host starts at 8 and runs to the
    // first slash, question mark, hash or colon. A port is therefore cut off, and text without a
    // separator gives an empty label.
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return {};
    const std::size_t from = start + 3;
    const std::size_t end = url.find_first_of("/?#:", from);
    return url.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void Forget(InAppWebViewState& state) {
    std::erase_if(state.views, [](const Ref<InAppWebView>& view) { return !view.Get(); });
}

// Only the start of the header is compared, ignoring case, so "Text/HTML; charset=utf-8" counts as
// HTML. An answer without the header does not.
bool IsHtml(const WebRequest& request) {
    const std::optional<std::string> type = request.GetResponseHeader("Content-Type");
    constexpr std::string_view HTML = "text/html";
    if (!type || type->size() < HTML.size()) return false;
    // The size test above keeps the index in range. The cast to unsigned char is needed because
    // tolower is undefined for negative character values.
    for (std::size_t i = 0; i < HTML.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>((*type)[i]))) != HTML[i]) return false;
    return true;
}

// The page's pieces in the label's units: a person reads them at the window's size.
constexpr int TITLE_FONT = 44;
constexpr int BUTTON_FONT = 40;
constexpr float TITLE_HEIGHT = 170;
constexpr float BUTTON_HEIGHT = 120;
constexpr float BUTTON_GAP = 36;
constexpr float BUTTON_WIDTH = 640;

// Placed from the middle of the parent's top edge, `top` units down.
void PlaceFromTop(Transform* transform, Vector2 size, float top) {
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!rect) return;
    // Both anchors sit on one point, so the size delta is the size itself and does not change with
    // the parent. The pivot on the top edge makes the offset measure to the top of the element.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0, -top});
}

// Hide does not clear lastShown, so its view counts only while still shown. Otherwise the first
// shown view in order of registration is taken.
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

// Copies the rectangle once and does not follow it: call it again after the rectangle moves or
// changes size. Without a live reference the old frame stays.
void InAppWebView::UpdateFrame() {
    RectTransform* rect = m_reference.Get();
    if (!rect) return;
    // Corner 0 is the lower left and corner 2 the upper right: (10, 20) and (310, 220) give a
    // frame at 10, 20 that is 300 wide and 200 high.
    const auto corners = rect->GetWorldCorners();
    SetFrame({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

// A frame set while the view is hidden is only stored; the label takes it up at the next Show.
void InAppWebView::SetFrame(const Frame& frame) {
    m_frame = frame;
    PlaceLabel();
}

// Both refusals come before any change, so a refused address leaves the current page, its address
// and a load under way as they were.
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
    // A view registers at its first Load or Show, whichever comes first. The search keeps it from
    // being listed or counted as created twice.
    if (std::find(state->views.begin(), state->views.end(), Ref<InAppWebView>(this)) == state->views.end()) {
        state->views.emplace_back(this);
        ++state->created;
    }
    m_url = url;
    m_loading = true;
    // Emptied before PlaceLabel runs, so that the old page's content is taken down and the host
    // caption returns while the new page loads.
    m_page.reset();
    state->opened.push_back(url);
    const int generation = ++m_generation;
    PlaceLabel();
    // With the panels on, Read queues the notice once the answer is in. Otherwise nothing is
    // fetched and status 200 is reported, unless loading by itself is off; then the view stays
    // loading until a test finishes it.
    if (PaymentPanels::Enabled())
        Fetch(generation, url, std::nullopt);
    else if (state->loadsByItself)
        Finish(generation, 200);
}

void InAppWebView::Fetch(int generation, const std::string& url, const std::optional<std::string>& form) {
    // A view has one request at a time, so the earlier one is given up before its replacement is
    // made.
    if (m_request) m_request->Dispose();
    m_request =
        form ? WebRequest::Post(url, *form, "application/x-www-form-urlencoded") : WebRequest::Get(url);
    // The check in Load sees only the address it was given; the target of a followed redirect
    // would not pass through it.
    m_request->SetRedirectLimit(0);
    m_request->SetAddressPrivate(true);
    // A posted form must never arrive twice.
    if (form) m_request->SetSingleUseConnection(true);
    // The view may be destroyed before the answer comes, so the handler holds a reference to test
    // rather than the bare pointer. If load 1 answers after load 2 has begun, generation 1 no
    // longer equals 2 and the answer is ignored.
    const Ref<InAppWebView> self(this);
    m_request->completed.Add([self, generation](WebRequest& request) {
        if (InAppWebView* view = self.Get(); view && view->m_generation == generation)
            view->Read(generation, request);
    });
    m_request->SendWebRequest();
}

// An answer with a protocol error is still read when it carries HTML, so a server's error page can
// be drawn. The download handler is tested here because the branch below dereferences it.
void InAppWebView::Read(int generation, WebRequest& request) {
    const bool html = (request.result() == WebRequest::Result::Success ||
                       request.result() == WebRequest::Result::ProtocolError) &&
                      request.downloadHandler() && IsHtml(request);
    if (html) {
        m_page = WebPage::Read(request.downloadHandler()->text(), m_url);
        if (!m_page->readable)
            Debug::LogWarning("InAppWebView: the page's markup is not readable; only its title shows");
    } else {
        // The transport's reason may name the host: only the outcome is logged.
        Debug::LogWarning(std::string("InAppWebView: the page did not load as HTML (") +
                          ToString(request.result()) + ")");
        // An empty page, not none: a set m_page means that reading is over. DrawPage then shows
        // the host as title and a Close button, so the user is not left with a view that cannot be
        // closed.
        m_page = WebPage{};
    }
    // Drawn before Finish, so page-finished listeners find the new page already in place.
    PlaceLabel();
    InAppWebViewState* state = State();
    if (state && state->loadsByItself) Finish(generation, static_cast<int>(request.responseCode()));
}

void InAppWebView::Submit(std::size_t index) {
    InAppWebViewState* state = State();
    // A press can arrive after its page was replaced, when m_page is empty or holds fewer forms.
    if (!state || !m_page || index >= m_page->forms.size()) return;
    // A copy, because m_page.reset() below destroys the form while its action and fields are still
    // needed.
    const WebPage::Form form = m_page->forms[index];
    m_url = form.action;
    m_loading = true;
    m_page.reset();
    state->opened.push_back(m_url);
    const int generation = ++m_generation;
    PlaceLabel();
    Fetch(generation, form.action, WebPage::EncodeForm(form.fields));
}

// The checks run when the queued call does, not when it is posted. Since the first notice clears
// m_loading, a second Finish for the same generation is dropped.
void InAppWebView::Finish(int generation, int statusCode) {
    const Ref<InAppWebView> self(this);
    NativeQueue::Post([self, generation, statusCode] {
        InAppWebView* view = self.Get();
        if (!view || view->m_generation != generation || !view->m_loading) return;
        // Cleared before the listeners run: one of them may call Load, and clearing the flag
        // afterwards would mark that new page as finished.
        view->m_loading = false;
        // Copied because a listener that calls Load changes m_url while the event still passes the
        // address on by reference.
        const std::string url = view->m_url;
        view->OnPageFinished.Invoke(*view, statusCode, url);
    });
}

// The duration is ignored and the view appears at once. Without an application it is still shown,
// but it is not registered, so IsOpen does not see it.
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

// Hiding a hidden view returns early, so closes counts real changes only. A load under way goes
// on, and its notice still comes.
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
    // The result code is taken at the time of the call, so a later SetScriptResultForTests does
    // not alter an answer already queued. The script itself is only recorded.
    const std::string code = state->scriptResult;
    const Ref<InAppWebView> self(this);
    NativeQueue::Post([self, code, completion = std::move(completion)] {
        if (self.Get() && completion) completion(code);
    });
}

void InAppWebView::OnDestroy() {
    // Hiding first counts a view destroyed while shown as closed, and it must happen while the
    // label still exists.
    Hide();
    if (m_request) m_request->Dispose();
    m_request.reset();
    if (GameObject* label = m_label.Get()) DestroyImmediate(label);
    if (InAppWebViewState* state = State()) {
        std::erase(state->views, Ref<InAppWebView>(this));
        Forget(*state);
    }
}

// Where the page would be: a light rectangle with the page's host, above the view's siblings.
void InAppWebView::PlaceLabel() {
    // The label is built the first time it is needed and then reused; a hidden view only switches
    // it off.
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
            // Anchors at opposite corners with a zero size delta make the caption fill the label
            // whatever its size.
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
        caption->SetText(m_page ? std::string() : "WEB PAGE\n" + HostOf(m_url));
    if (auto* rect = dynamic_cast<RectTransform*>(label->transform())) {
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        Transform* parent = rect->parent();
        // The frame is in screen pixels but sizes are in the parent's units, hence the division:
        // 600 pixels under a scale of 2 become 300 units. The lower bound of 0.0001 prevents a
        // division by zero.
        const Vector3 scale = parent ? parent->lossyScale() : Vector3::One();
        rect->SetSizeDelta(
            {m_frame.width / std::max(scale.x, 0.0001f), m_frame.height / std::max(scale.y, 0.0001f)});
        // Anchored at the parent's lower-left corner; the offset is measured in screen pixels, the
        // space the frame is given in, and moved there in the parent's units.
        rect->SetAnchoredPosition({0, 0});
        const Vector3 corner = rect->GetWorldCorners()[0];
        // With the label at offset zero, the measured corner is the origin to move from. A corner
        // at 100, a frame at 160 and a scale of 2 give an offset of 30 units.
        rect->SetAnchoredPosition({(m_frame.x - corner.x) / std::max(scale.x, 0.0001f),
                                   (m_frame.y - corner.y) / std::max(scale.y, 0.0001f)});
        DrawPage(*label, rect->sizeDelta());
    }
}

void InAppWebView::DrawPage(GameObject& label, Vector2 size) {
    GameObject* content = m_content.Get();
    // Loaded pages have generations from 1 upwards, so -1 can stand for "no page drawn" without
    // matching one.
    const int drawn = m_page ? m_generation : -1;
    if (content && drawn == m_drawnGeneration && size == m_drawnSize) return;
    // Later in the frame: a button of the old page may be the one being pressed.
    if (content) {
        // Switched off at once because the destruction comes later; otherwise the old and new
        // content would show together.
        content->SetActive(false);
        Destroy(content);
    }
    m_content = nullptr;
    m_drawnGeneration = drawn;
    m_drawnSize = size;
    if (!m_page) return;
    content = GameObject::CreateUI("Page", label.transform());
    if (auto* rect = dynamic_cast<RectTransform*>(content->transform())) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }
    m_content = content;
    // The margin is a twentieth of the height up to 60 units: a height of 1000 gives 50, and from
    // 1200 on it stays 60.
    const float margin = std::min(60.f, size.y * 0.05f);
    const float width = std::max(size.x - 2 * margin, 1.f);
    Text* title = ImagePickerPanel::AddLabel(content->transform(), "Title", {width, TITLE_HEIGHT}, {0, 0},
                                             m_page->title.empty() ? HostOf(m_url) : m_page->title);
    PlaceFromTop(title->transform(), {width, TITLE_HEIGHT}, margin);
    title->SetFontSize(TITLE_FONT);
    title->SetColor({0.2f, 0.22f, 0.3f, 1});
    const Vector2 button{std::min(BUTTON_WIDTH, width), BUTTON_HEIGHT};
    // For a height of 1200 the margin is 60, so the first button starts at 60 + 170 + 36 = 266 and
    // the following ones 156 units further down each.
    float top = margin + TITLE_HEIGHT + BUTTON_GAP;
    const auto add = [&](const std::string& text, std::function<void()> action) {
        // A button must end above the bottom margin. At a height of 1200 the fifth ends at 1010,
        // within the limit of 1140; a sixth would end at 1166, so add returns false and the loop
        // stops.
        if (top + BUTTON_HEIGHT > size.y - margin) return false;
        Button* made =
            ImagePickerPanel::AddButton(content->transform(), text, button, {0, 0}, std::move(action));
        PlaceFromTop(made->transform(), button, top);
        if (auto* caption = made->GetComponentInChildren<Text>(true)) {
            caption->SetFontSize(BUTTON_FONT);
            caption->SetColor(Color::White());
        }
        top += BUTTON_HEIGHT + BUTTON_GAP;
        return true;
    };
    // The buttons outlive this call, so their actions capture the view reference and the form's
    // index by value. Submit checks the index again when pressed.
    const Ref<InAppWebView> self(this);
    for (std::size_t i = 0; i < m_page->forms.size(); ++i)
        if (!add(m_page->forms[i].label, [self, i] {
                if (InAppWebView* view = self.Get()) view->Submit(i);
            }))
            break;
    if (m_page->forms.empty())
        add("Close", [self] {
            if (InAppWebView* view = self.Get()) view->Hide();
        });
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

// The result is a reference, so the case without an application needs an empty list that outlives
// the call. Otherwise it refers to the application's own list, which later loads extend.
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
    // Dead references are dropped first so that the size counts live views only.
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
    // Finish only queues the notice, so no listener can load or destroy a view while this loop
    // walks the list.
    for (const Ref<InAppWebView>& view : state->views)
        if (InAppWebView* live = view.Get(); live && live->m_loading)
            live->Finish(live->m_generation, statusCode);
}

void InAppWebView::RedirectForTests(const std::string& url) {
    InAppWebViewState* state = State();
    InAppWebView* view = state ? Shown(*state) : nullptr;
    if (!view) return;
    view->Load(url);
    // Load has already queued the notice when pages load by themselves. With that switched off,
    // the redirect finishes here, while other loading pages keep waiting.
    if (!state->loadsByItself) view->Finish(view->m_generation, 200);
}

void InAppWebView::SetScriptResultForTests(std::string code) {
    if (InAppWebViewState* state = State()) state->scriptResult = std::move(code);
}

}  // namespace Engine
