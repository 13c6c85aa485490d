#pragma once

#include <functional>
#include <string>

#include "Code/Core/IModule.h"
#include "Code/UI/Widgets/DisplayHelpers.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Native/InAppWebView.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// Pages at addresses the server hands over load only over https; anything else opens nothing.
bool IsSecurePageAddress(const std::string& url);

// The app's in-app web view over a screen rectangle (the news panel's links, the wallet's payment
// pages). It keeps the data layer's web-view-open flag, so no popup opens over a page, and for
// payment pages runs the page script each time a page finishes loading. The platform view lives
// on this object; Close destroys it and the next Open makes a new one.
class WebView : public Engine::Behaviour, public IModule {
public:
    // The header above a full-width page and the reference screen's height, in pixels.
    static constexpr float DEFAULT_HEADER_HEIGHT = 180;
    static constexpr float DEFAULT_ANDROID_HEIGHT_RESOLUTION = 1520;
    // The script asset run on every payment page that finishes loading.
    static constexpr const char* PAYMENT_PAGE_SCRIPT = "WebView/PaymentPageScript.js";
    // The setting with the host patterns of the two payment providers.
    static constexpr const char* PAYMENT_PAGE_HOSTS = "PaymentPageHosts";

    // The live platform view; empty before it is made and after Close.
    Engine::Ref<Engine::InAppWebView> _webViewObject;

    void Start() override;
    void OnDestroy() override;

    // Opens the page over the rectangle: makes the view when there is none, fits it, switches the
    // device back button off, hides the opponent finder, sets the open flag, loads and shows.
    // `opened` (may be empty) runs once shown, or, with isWallet, after the page script on every
    // page that finishes loading. An address that is not https opens nothing, with a log line.
    Engine::Routine Open(std::string Url, Engine::RectTransform* rectTransformRef,
                         std::function<void()> opened, bool isWallet);
    // Full width below the header (the argument does not move it); the open flag is not set.
    Engine::Routine Open(std::string Url, float heightHeader, std::function<void()> opened);
    // The payment-page script hook on the live view's page-finished notice.
    void ExecuteJs(std::function<void()> opened);
    // Clears the open flag; hides and destroys the live view.
    void Close();
    void SetEnviroment(ENVIRONMENT _environment, BUILD_TYPE type) override;

    // Between an Open over a rectangle and Close.
    bool IsOpen() const { return m_open; }
    // The page script with the host patterns filled in; empty (logged) when the asset is missing.
    static std::string PaymentPageScript();

private:
    Engine::InAppWebView* LocateWebView();
    bool Refused(const std::string& url) const;
    // Hides the live view; destroys it unless the object is being destroyed with it.
    void CloseView(bool destroyView);

    bool m_open = false;
};

}  // namespace VEDErire
