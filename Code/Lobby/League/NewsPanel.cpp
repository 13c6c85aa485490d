/*
 * Shows a column of cards and opens a card's link in a web view laid over them. Initialize must
 * come first: it makes missing parts, rebuilds the cards and creates the web view. A card calls
 * OpenWebviewProcess, which checks the address, listens for page changes and starts OpenPage; the
 * web view's callback then raises the bottom bar. Back, close and a change of page all end in
 * WebViewForceBack, which undoes these steps.
 */
#include "Code/Lobby/League/NewsPanel.h"

#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/Log.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/StreamingItem.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

LayoutManager* Layouts() {
    UIManager* ui = AppAccess::Ui();
    return ui ? ui->layoutManager() : nullptr;
}

Engine::Template CardTemplate() {
    return Engine::Template(
        "StreamingItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (Engine::RectTransform* rt = RectOf(&root)) rt->SetSizeDelta({900, 300});
            auto* item = root.AddComponent<StreamingItem>();
            item->_image = root.AddComponent<Engine::Image>();
            item->_image->SetColor({0.25f, 0.3f, 0.5f, 1});
            item->_button = root.AddComponent<Engine::Button>();
            FitLabel("CardLabel", root.transform(), {860, 80}, {0, 0}, 40, "NEWS CARD");
        },
        true);
}

Engine::Template WebViewTemplate() {
    return Engine::Template(
        "NewsWebView",
        [](Engine::GameObject& root) {
            WidgetBuild::Stretch(&root);
            root.AddComponent<WebView>();
        },
        true);
}

}  // namespace

Engine::Template NewsPanel::PlaceholderTemplate() {
    return Engine::Template(
        "NewsPanel",
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rt = WidgetBuild::RectOf(&root)) rt->SetSizeDelta({1000, 1600});
            root.AddComponent<Engine::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});
            root.AddComponent<NewsPanel>();
            root.SetActive(false);
        },
        true);
}

// Fills just the fields that are still empty, so a screen's own parts are kept and later calls
// make nothing twice. The order counts: the web view frame must exist before the reference rect
// and the close button, which become its children.
void NewsPanel::BuildMissingParts() {
    using namespace WidgetBuild;
    Engine::Transform* t = transform();
    if (!_titleText) _titleText = FitLabel("Title", t, {700, 100}, {0, 720}, 52, "STREAMING");
    if (!_backButton)
        _backButton = LabelledButton("BackButton", t, {120, 120}, {-420, 720}, {0.3f, 0.3f, 0.4f, 1}, "<", 48,
                                     Engine::Color::White(), nullptr);
    if (!_item) _item = CardTemplate();
    if (!_content) _content = Element("Content", t, {900, 1300}, {0, -60})->transform();
    if (!_webViewPanel) {
        Engine::GameObject* frame = TintedBox("WebViewPanel", t, {1000, 1400}, {0, -100}, {1, 1, 1, 1});
        FitLabel("WebViewLabel", frame->transform(), {900, 80}, {0, 0}, 40, "WEB PAGE",
                 {0.2f, 0.2f, 0.2f, 1});
        _webViewPanel = frame;
        frame->SetActive(false);
    }
    if (!_webViewPanelReference)
        _webViewPanelReference =
            RectOf(Element("WebViewReference", _webViewPanel->transform(), {1000, 1300}));
    if (!_webViewCloseButton)
        _webViewCloseButton =
            LabelledButton("WebViewCloseButton", _webViewPanel->transform(), {100, 100}, {430, 650},
                           {0.5f, 0.2f, 0.2f, 1}, "X", 44, Engine::Color::White(), nullptr);
    if (!_webviewGO) _webviewGO = WebViewTemplate();
}

void NewsPanel::OnDestroy() {
    // The page event is static and can outlive the panel, so its handler must be removed before
    // the panel goes.
    StopListeningToPages();
    if (Engine::Button* b = _backButton.Get()) b->onClick.Remove(this, &NewsPanel::GoBack);
    if (Engine::Button* b = _webViewCloseButton.Get()) b->onClick.Remove(this, &NewsPanel::WebViewForceBack);
}

void NewsPanel::Initialize(const std::vector<InfoCardChild>& newsData, std::function<void()> goBackAction) {
    BuildMissingParts();
    _newsData = newsData;
    _goBackAction = std::move(goBackAction);
    if (LayoutManager* layouts = Layouts()) {
        _topBar = layouts->GetTopBar();
        _navigatorBar = layouts->GetNavigator();
    }
    if (Engine::Text* title = _titleText.Get()) title->SetText(MissionRewards::Localized("#STREAMING", true));
    if (Engine::Text* count = _contentText.Get())
        count->SetText(std::to_string(newsData.size()) + (newsData.size() == 1 ? " CARD" : " CARDS"));

    if (Engine::Transform* content = _content.Get()) {
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (int i = content->childCount() - 1; i >= 0; --i)
            Engine::Destroy(content->GetChild(i)->gameObject());
        // The cards hold a Ref and not a bare pointer, so a press after the panel is gone finds
        // null and does nothing.
        Engine::Ref<NewsPanel> self(this);
        for (size_t i = 0; i < newsData.size(); ++i) {
            Engine::GameObject* card = Engine::Instantiate(_item, content);
            StreamingItem* item = card ? card->GetComponent<StreamingItem>() : nullptr;
            if (!item) continue;
            if (Engine::RectTransform* rt = WidgetBuild::RectOf(card))
                rt->SetAnchoredPosition({0, 500.f - 320.f * static_cast<float>(i)});
            item->SetButton(newsData[i], static_cast<int>(i), [self](const std::string& url) {
                if (NewsPanel* panel = self.Get()) panel->OpenWebviewProcess(url);
            });
        }
    }

    if (Engine::Button* b = _backButton.Get()) {
        // Removing before adding keeps one registration when Initialize runs again; otherwise one
        // press would run the handler twice.
        b->onClick.Remove(this, &NewsPanel::GoBack);
        b->onClick.Add(this, &NewsPanel::GoBack);
    }
    if (Engine::Button* b = _webViewCloseButton.Get()) {
        b->onClick.Remove(this, &NewsPanel::WebViewForceBack);
        b->onClick.Add(this, &NewsPanel::WebViewForceBack);
    }
    // The web view is made once and reused by later calls.
    if (!_webview) {
        Engine::GameObject* go = Engine::Instantiate(_webviewGO, transform());
        _webview = go ? go->GetComponent<WebView>() : nullptr;
        if (go) go->SetActive(false);
    }
    WebViewForceBack();
}

bool NewsPanel::OpenWebviewProcess(const std::string& urlToOpen) {
    // The check comes before any change, so a refused link leaves a page that is already open
    // untouched.
    if (!IsSecurePageAddress(urlToOpen)) {
        Log::Show("NewsPanel: a link that is not https was not opened", Log::LogType::WARNING);
        return false;
    }
    if (WebView* web = _webview.Get()) web->Close();
    // The old listener is dropped before a new one is added, because m_layoutId can hold just one
    // id.
    StopListeningToPages();
    m_layoutId = UIEvents::OnGoLayout.Add(this, &NewsPanel::CheckLayout);
    _lastOpened = urlToOpen;
    if (WebView* web = _webview.Get()) web->gameObject()->SetActive(true);
    if (_openWebView.IsRunning()) StopRoutine(_openWebView);
    // The routine starts only on an active panel. The result true means that the address was
    // accepted, not that the page is showing.
    if (isActiveAndEnabled()) _openWebView = StartRoutine(OpenPage(urlToOpen));
    return true;
}

// The address is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference could outlive the caller's string.
Engine::Routine NewsPanel::OpenPage(std::string url) {
    if (Engine::GameObject* frame = _webViewPanel.Get()) frame->SetActive(true);
    if (LayoutManager* layouts = Layouts()) _topBar = layouts->GetTopBar();
    SetTopBarInput(false);
    WebView* web = _webview.Get();
    if (!web) co_return;
    Engine::Ref<NewsPanel> self(this);
    Engine::Routine open = web->Open(
        std::move(url), _webViewPanelReference.Get(),
        [self] {
            if (NewsPanel* panel = self.Get()) panel->OpenWebviewAction();
        },
        false);
    co_await std::move(open);
}

// Runs from the web view's callback, so the bottom bar is raised at that point and not when
// OpenPage starts.
void NewsPanel::OpenWebviewAction() {
    if (LayoutNavigator* navigator = _navigatorBar.Get())
        navigator->ChangeCanvasOrder(NAVIGATOR_ORDER_OVER_PAGE);
    UIEvents::Trigger_HideLoading(true);
}

void NewsPanel::SetTopBarInput(bool on) {
    if (LayoutTopBar* bar = _topBar.Get())
        if (auto* raycaster = bar->GetComponentInChildren<Engine::GraphicRaycaster>(true))
            raycaster->SetEnabled(on);
}

// An id of 0 means not listening, so calling this twice is harmless.
void NewsPanel::StopListeningToPages() {
    if (m_layoutId) UIEvents::OnGoLayout.Remove(m_layoutId);
    m_layoutId = 0;
}

// Each step checks its target, so this also works with no page open, as at the end of Initialize.
// The routine is stopped first so that it cannot go on opening a page that is being closed.
void NewsPanel::WebViewForceBack() {
    if (_openWebView.IsRunning()) StopRoutine(_openWebView);
    if (WebView* web = _webview.Get()) web->Close();
    StopListeningToPages();
    SetTopBarInput(true);
    if (LayoutNavigator* navigator = _navigatorBar.Get())
        navigator->ChangeCanvasOrder(NAVIGATOR_ORDER_DEFAULT);
    if (Engine::GameObject* frame = _webViewPanel.Get()) frame->SetActive(false);
    if (WebView* web = _webview.Get()) web->gameObject()->SetActive(false);
    // The action runs while the panel is still active. If it shows this panel, the next line hides
    // it again.
    if (_goBackAction) _goBackAction();
    gameObject()->SetActive(false);
}

void NewsPanel::GoBack() {
    WebViewForceBack();
}

// The handler is registered only from the opening of a link until the close, so page changes at
// other times do not reach it.
void NewsPanel::CheckLayout(int item) {
    if (item != LEAGUE_PAGE) WebViewForceBack();
}

Engine::Routine NewsPanel::WaitToSetOrderWebView() {
    co_await Engine::WaitSeconds(NAVIGATOR_ORDER_DELAY);
    if (LayoutNavigator* navigator = _navigatorBar.Get())
        navigator->ChangeCanvasOrder(NAVIGATOR_ORDER_OVER_PAGE);
}

}  // namespace VEDErire
