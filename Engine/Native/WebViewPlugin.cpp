/*
 * Records the pages and closes asked of a web-view plug-in and passes outcomes back to the
 * callbacks of the latest page. Both show calls end in Show, which stores the request and its
 * callbacks and, when panels are on, opens one whose buttons call SendResult. The Send methods act
 * only between a show and closeWebView, and run the callback on a short-lived thread.
 */
#include "Engine/Native/WebViewPlugin.h"

#include <thread>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/PaymentPanels.h"

namespace Engine {
namespace {

// Holds the plug-in by value, so pointers from getInstance are good only as long as this state.
struct WebViewPluginState {
    bool mainActivitySet = false;
    WebViewPlugin instance;
};

// Null when no application exists, so each caller checks before use.
WebViewPluginState* State() {
    return Application::Exists() ? &Application::Current().Service<WebViewPluginState>() : nullptr;
}

// As on a device, the plug-in calls back from a thread of its own.
template <class F>
void OnPluginThread(F&& call) {
    // The join makes the callback's writes visible to the caller on return. A callback that waits
    // for the calling thread would therefore hang, and an exception leaving it would end the
    // program.
    std::thread worker(std::forward<F>(call));
    worker.join();
}

}  // namespace

void WebViewPlugin::SetMainActivity() {
    if (WebViewPluginState* state = State()) state->mainActivitySet = true;
}

bool WebViewPlugin::MainActivitySet() {
    WebViewPluginState* state = State();
    return state && state->mainActivitySet;
}

WebViewPlugin* WebViewPlugin::getInstance() {
    WebViewPluginState* state = State();
    return state ? &state->instance : nullptr;
}

void WebViewPlugin::showWebViewCC(const std::string& url, float shift, const std::vector<std::string>& names,
                                  const std::vector<std::string>& values,
                                  std::shared_ptr<WebViewCallback> loading,
                                  std::shared_ptr<WebViewResultCallback> result) {
    Show("showWebViewCC", url, shift, names, values, std::move(loading), std::move(result));
}

void WebViewPlugin::showWebView(const std::string& url, float shift, const std::vector<std::string>& names,
                                const std::vector<std::string>& values,
                                std::shared_ptr<WebViewCallback> loading,
                                std::shared_ptr<WebViewResultCallback> result) {
    Show("showWebView", url, shift, names, values, std::move(loading), std::move(result));
}

void WebViewPlugin::Show(const char* operation, const std::string& url, float shift,
                         const std::vector<std::string>& names, const std::vector<std::string>& values,
                         std::shared_ptr<WebViewCallback> loading,
                         std::shared_ptr<WebViewResultCallback> result) {
    // Names and values pair up by index. A mismatch returns before anything changes: a page
    // already showing keeps its callbacks.
    if (names.size() != values.size()) {
        Debug::LogWarning(std::string("WebViewPlugin: ") + operation +
                          " with names and values of other lengths");
        return;
    }
    // The callers queue the callbacks' work: the queue must exist before a plug-in thread posts.
    NativeQueue::Prepare();
    m_shown.push_back({operation, url, shift, names, values});
    m_showing = true;
    // Replaces the callbacks of a page still showing, which then hears nothing more.
    m_loading = std::move(loading);
    m_result = std::move(result);
    if (!PaymentPanels::Enabled()) return;
    // Must come before `m_panel` is overwritten, or the old panel could no longer be reached to
    // destroy it.
    if (GameObject* old = m_panel.Get()) Destroy(old);
    // The page's outcomes as buttons; each goes through the plug-in's thread as on a device.
    m_panel = ImagePickerPanel::Show(std::string("PAYMENT PAGE (") + operation + ")",
                                     {{"SUCCESS (2)", [this] { SendResult(RESULT_SUCCESS); }},
                                      {"CLOSED BY THE PLAYER (3)", [this] { SendResult(RESULT_CLOSED); }},
                                      {"ERROR (4)", [this] { SendResult(RESULT_ERROR); }}});
}

void WebViewPlugin::closeWebView() {
    // Counts every call, also when no page shows.
    ++m_closes;
    m_showing = false;
    if (GameObject* panel = m_panel.Get()) Destroy(panel);
    m_panel = nullptr;
}

void WebViewPlugin::SendStartLoading(bool flag) {
    // The local copy keeps the callback alive during the call, even if `m_loading` is replaced
    // meanwhile.
    std::shared_ptr<WebViewCallback> loading = m_loading;
    if (!m_showing || !loading) return;
    OnPluginThread([loading, flag] { loading->onStartLoading(flag); });
}

void WebViewPlugin::SendFinishLoading(bool flag) {
    std::shared_ptr<WebViewCallback> loading = m_loading;
    if (!m_showing || !loading) return;
    OnPluginThread([loading, flag] { loading->onFinishLoading(flag); });
}

void WebViewPlugin::SendResult(int code) {
    std::shared_ptr<WebViewResultCallback> result = m_result;
    // A result does not close the page: more can be sent until closeWebView.
    if (!m_showing || !result) return;
    OnPluginThread([result, code] { result->onResult(code); });
}

}  // namespace Engine
