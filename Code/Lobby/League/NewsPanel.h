#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Code/Core/InfoCardChild.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

class LayoutNavigator;
class LayoutTopBar;
class StreamingItem;
class WebView;

// The news and streaming cards of the league tab and the offers tab, whose links open in the
// panel's own in-app web view. While a page is shown the top bar ignores input and the bottom
// bar is drawn above the page; leaving for any main page but the league tab closes it. Only
// https links are opened: anything else opens nothing, with a log line.
class NewsPanel : public Engine::Behaviour {
public:
    static constexpr int LEAGUE_PAGE = 4;
    static constexpr int NAVIGATOR_ORDER_OVER_PAGE = 5;
    static constexpr int NAVIGATOR_ORDER_DEFAULT = 2;
    static constexpr float NAVIGATOR_ORDER_DELAY = 3;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Template _item;  // one card: an object with a StreamingItem
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Engine::GameObject> _webViewPanel;
    Engine::Ref<Engine::RectTransform> _webViewPanelReference;
    Engine::Ref<Engine::Button> _webViewCloseButton;
    Engine::Template _webviewGO;             // an object with a WebView
    Engine::Ref<Engine::Text> _contentText;  // the card count, where the screen has the label

    // A hidden panel; the parts a screen leaves out are made by the first Initialize.
    static Engine::Template PlaceholderTemplate();

    void OnDestroy() override;

    // Both may be absent. Ends by closing any page, which runs goBackAction and hides the panel:
    // the opener shows it afterwards.
    void Initialize(const std::vector<InfoCardChild>& newsData, std::function<void()> goBackAction);
    // Opens the link in the panel's web view; false when it is not https (nothing opens).
    bool OpenWebviewProcess(const std::string& urlToOpen);
    void GoBack();
    // The close routine of the web view's close button, the back button and the page changes.
    void WebViewForceBack();
    void CheckLayout(int item);
    // Gives the bottom bar's canvas the order above pages after a wait; no flow starts it.
    Engine::Routine WaitToSetOrderWebView();

    const std::vector<InfoCardChild>& Children() const { return _newsData; }
    const std::string& LastOpened() const { return _lastOpened; }
    WebView* PanelWebView() const { return _webview.Get(); }
    bool ListeningToPages() const { return m_layoutId != 0; }

private:
    void BuildMissingParts();
    void OpenWebviewAction();
    void StopListeningToPages();
    Engine::Routine OpenPage(std::string url);
    void SetTopBarInput(bool on);

    std::vector<InfoCardChild> _newsData;
    std::function<void()> _goBackAction;
    Engine::Ref<WebView> _webview;
    Engine::RoutineHandle _openWebView;
    Engine::Ref<LayoutTopBar> _topBar;
    Engine::Ref<LayoutNavigator> _navigatorBar;
    std::string _lastOpened;
    std::uint64_t m_layoutId = 0;
};

}  // namespace VEDErire
