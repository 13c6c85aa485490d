#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Native/WebPage.h"

namespace Engine {

class GameObject;
class RectTransform;
class WebRequest;

// The platform's in-app web view: a page shown over the app inside a rectangle of the screen,
// attached to an object like any component. No browser engine runs here: the view records what it
// is asked to do, draws a labelled rectangle where the page would be, reports a loaded page on the
// main loop in a later frame (NativeQueue) and answers scripts with a result code. Tests steer
// it through the static slots below (Tests/Support/FakeInAppWebView.h). Only https addresses
// load; addresses are never logged.
// While the stand-ins answer through panels (PaymentPanels: the window is open, or a test turns
// them on) the view also reads its pages: each load is a GET through WebRequest (TLS verified,
// no redirect followed), the page's title and posted forms (WebPage) are drawn inside the frame,
// the forms as buttons, and pressing one posts its fields to its action and reads the answer the
// same way. A page with no form gets a "Close" button that hides the view. The page-finished
// notice then follows the read, with its HTTP status (0 when nothing answered).
class InAppWebView : public Behaviour {
public:
    // In screen pixels, from the lower-left corner.
    struct Frame {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Frame&) const = default;
    };
    // (view, HTTP status code, address) once a page has finished loading.
    using PageFinishedEvent = Event<InAppWebView&, int, const std::string&>;
    // The script's result code: "0" on success.
    using ScriptCompletion = std::function<void(const std::string&)>;

    static constexpr float DEFAULT_TRANSITION_SECONDS = 0.4f;

    // The rectangle of the user interface the view follows when its frame is updated.
    void SetReferenceRectTransform(RectTransform* rect);
    RectTransform* referenceRectTransform() const;
    // The frame becomes the reference rectangle's corners on the screen; nothing without one.
    void UpdateFrame();
    void SetFrame(const Frame& frame);
    const Frame& frame() const { return m_frame; }
    // The device back button's default (going back in the page) for this view.
    void SetBackButtonEnabled(bool enabled) { m_backButtonEnabled = enabled; }
    bool backButtonEnabled() const { return m_backButtonEnabled; }
    // Loads an https address (anything else loads nothing, with a log line); the page-finished
    // notice follows in a later frame.
    void Load(const std::string& url);
    // No fade and no slide edge; the transition takes `duration` seconds.
    void Show(float duration = DEFAULT_TRANSITION_SECONDS);
    void Hide(float duration = DEFAULT_TRANSITION_SECONDS);
    bool isShown() const { return m_shown; }
    const std::string& url() const { return m_url; }
    // Runs the script in the page; the completion gets the result code in a later frame.
    void EvaluateJavaScript(const std::string& script, ScriptCompletion completion);

    // The page as last read; empty while it loads and when pages are not read.
    const std::optional<WebPage>& page() const { return m_page; }

    PageFinishedEvent OnPageFinished;

    void OnDestroy() override;

    // --- what the app shows, for tests and the window
    // A view that is shown (the last one shown when there are several).
    static bool IsOpen();
    static std::string CurrentUrl();
    static Frame CurrentFrame();
    // Every address loaded in the running application, in order.
    static const std::vector<std::string>& opened();
    // Views hidden while shown.
    static int closes();
    // Views made and views alive.
    static int created();
    static int alive();
    // Every script evaluated, in order.
    static const std::vector<std::string>& scripts();

    // --- steering for tests
    // False keeps pages loading until FinishLoadingForTests.
    static void SetLoadsByItselfForTests(bool on);
    // Every page still loading finishes now (its notice in the next frame).
    static void FinishLoadingForTests(int statusCode = 200);
    // The shown view moves on to another page by itself (a redirect): it loads and finishes.
    static void RedirectForTests(const std::string& url);
    // The result code scripts answer with; "0" unless set.
    static void SetScriptResultForTests(std::string code);

private:
    void Finish(int generation, int statusCode);
    void PlaceLabel();
    // Reads the address (a GET, or a POST of `form`) into the page of this generation.
    void Fetch(int generation, const std::string& url, const std::optional<std::string>& form);
    void Read(int generation, WebRequest& request);
    void Submit(std::size_t form);
    // The read page's title and buttons over the label, made again for a new page or size.
    void DrawPage(GameObject& label, Vector2 size);

    Ref<RectTransform> m_reference;
    Frame m_frame;
    bool m_backButtonEnabled = true;
    bool m_shown = false;
    std::string m_url;
    bool m_loading = false;
    // Bumped by every load, so that a late notice of an earlier page is dropped.
    int m_generation = 0;
    Ref<GameObject> m_label;
    std::shared_ptr<WebRequest> m_request;
    std::optional<WebPage> m_page;
    Ref<GameObject> m_content;
    int m_drawnGeneration = -1;
    Vector2 m_drawnSize;
};

}  // namespace Engine
