#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;

// The maker's Android web-view plug-in ("com.vederire.tursids.module.MyPlugin") that shows a bank's
// or PayPal's page below a page's own top bar. No Android runs here: the plug-in records every
// page it is asked to show and every close, and its callbacks are driven by tests (or by the
// window's labelled panel), from a thread of the plug-in's own as on a device. Callers must only
// queue work for the main loop from the callbacks. Addresses, names and values are never logged.
class WebViewPlugin {
public:
    static constexpr const char* CLASS_NAME = "com.vederire.tursids.module.MyPlugin";
    // Outcome codes of onResult.
    static constexpr int RESULT_SUCCESS = 2;
    static constexpr int RESULT_CLOSED = 3;
    static constexpr int RESULT_ERROR = 4;

    // "MyPlugin$WebViewCallback".
    class WebViewCallback {
    public:
        virtual ~WebViewCallback() = default;
        virtual void onStartLoading(bool isLoading) = 0;
        virtual void onFinishLoading(bool isFinishLoading) = 0;
    };
    // "MyPlugin$WebViewResultCallback".
    class WebViewResultCallback {
    public:
        virtual ~WebViewResultCallback() = default;
        virtual void onResult(int result) = 0;
    };

    // One page the plug-in was asked to show.
    struct Shown {
        std::string operation;  // "showWebViewCC" or "showWebView"
        std::string url;
        float shift = 0;
        std::vector<std::string> names;
        std::vector<std::string> values;
    };

    // The class's static "mainActivity", set before getInstance; recorded only.
    static void SetMainActivity();
    // The static "getInstance": one object per running application; null without one.
    static WebViewPlugin* getInstance();

    void showWebViewCC(const std::string& url, float shift, const std::vector<std::string>& names,
                       const std::vector<std::string>& values, std::shared_ptr<WebViewCallback> loading,
                       std::shared_ptr<WebViewResultCallback> result);
    void showWebView(const std::string& url, float shift, const std::vector<std::string>& names,
                     const std::vector<std::string>& values, std::shared_ptr<WebViewCallback> loading,
                     std::shared_ptr<WebViewResultCallback> result);
    // The page goes away; safe when none shows, also twice in a row.
    void closeWebView();

    // --- the device's side, for tests and the window
    bool IsShowing() const { return m_showing; }
    const std::vector<Shown>& shown() const { return m_shown; }
    int closes() const { return m_closes; }
    static bool MainActivitySet();
    // Each runs the callback of the page on screen on a new plug-in thread and waits for it.
    void SendStartLoading(bool flag);
    void SendFinishLoading(bool flag);
    void SendResult(int code);

private:
    void Show(const char* operation, const std::string& url, float shift,
              const std::vector<std::string>& names, const std::vector<std::string>& values,
              std::shared_ptr<WebViewCallback> loading, std::shared_ptr<WebViewResultCallback> result);

    bool m_showing = false;
    std::vector<Shown> m_shown;
    int m_closes = 0;
    std::shared_ptr<WebViewCallback> m_loading;
    std::shared_ptr<WebViewResultCallback> m_result;
    // The window's panel of the page on screen, when panels are on.
    Ref<GameObject> m_panel;
};

}  // namespace Engine
