#include "Code/Wallet/WebViewPanel.h"

#include <memory>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/InAppWebView.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

bool IsSecurePageAddress(const std::string& url) {
    constexpr std::string_view SCHEME = "https://";
    return url.size() > SCHEME.size() && url.compare(0, SCHEME.size(), SCHEME) == 0;
}

void WebViewPanel::SetStyle(const std::string& backgroundColor, const std::string& fontColor) {
    Engine::Color bars = Engine::Color::White();
    Engine::Color close{0, 0, 0, 1};
    Engine::Color parsed;
    if (Engine::ColorUtility::TryParseHtmlString(backgroundColor, &parsed)) bars = parsed;
    if (Engine::ColorUtility::TryParseHtmlString(fontColor, &parsed)) close = parsed;
    Paint(bars, close);
}

Engine::Routine WebView::Open(std::string url, Engine::RectTransform* rect, std::function<void()> opened,
                              bool isWallet) {
    if (!IsSecurePageAddress(url)) {
        Engine::Debug::LogWarning("WebView: a page address that is not https is not opened");
        co_return;
    }
    Engine::InAppWebView::Frame frame;
    if (rect) {
        const auto corners = rect->GetWorldCorners();
        frame = {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    m_open = true;
    if (DataManager* data = AppAccess::Data()) data->IsWebViewOpen = true;
    const int generation = ++m_generation;
    auto loaded = std::make_shared<bool>(false);
    Engine::InAppWebView::Open(url, frame, [loaded] { *loaded = true; });
    Engine::WaitUntil ready(
        [this, loaded, generation] { return *loaded || !m_open || m_generation != generation; });
    co_await ready;
    if (!*loaded || !m_open || m_generation != generation) co_return;
    // The wallet's pages get their page script once loaded; the stand-in has nothing to run.
    if (isWallet) Engine::Debug::Log("WebView: wallet page loaded");
    if (opened) opened();
}

void WebView::Close() {
    if (!m_open) return;
    m_open = false;
    ++m_generation;
    if (DataManager* data = AppAccess::Data()) data->IsWebViewOpen = false;
    Engine::InAppWebView::Close();
}

void WebView::OnDestroy() {
    Close();
}

}  // namespace VEDErire
