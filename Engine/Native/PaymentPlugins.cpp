/*
 * Stands in for three payment screens: the ApplePay sheet, payment pages and a card drop-in. Each
 * keeps a list of the requests it was opened with and a queue of scripted answers, both per
 * application. OpenScreen() is their common path: a scripted answer comes first, then a window
 * panel if panels are enabled, and otherwise a failure. Answers travel through NativeQueue, so a
 * caller's callback never runs inside the call that opened the screen. Without an application the
 * request is neither recorded nor answered.
 */
#include "Engine/Native/PaymentPlugins.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/ImagePickerPanel.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/Native/PaymentPanels.h"

namespace Engine {
namespace {

// What one kind of screen was opened with and the answers scripted for it, per application.
template <class Request, class Answer>
struct Screen {
    std::vector<Request> opened;
    // Used up from the front, one per opened screen. With Success and then Cancelled scripted, the
    // first screen succeeds, the second is cancelled and a third finds the queue empty.
    std::deque<Answer> scripted;
};

struct PaymentPluginsState {
    bool applePayAvailable = false;
    Screen<ApplePay::Request, ApplePay::Answer> applePay;
    Screen<PaymentPages::Page, PaymentPages::Answer> pages;
    Screen<PaymentDropIn::Request, PaymentDropIn::Answer> dropIn;
};

PaymentPluginsState* State() {
    return Application::Exists() ? &Application::Current().Service<PaymentPluginsState>() : nullptr;
}

// One button of a window panel: its answer on the main loop in a later frame, as a device's.
template <class Answer>
ImagePickerPanel::Outcome Button(std::string label, std::shared_ptr<std::function<void(const Answer&)>> done,
                                 std::optional<Answer> answer) {
    return {std::move(label), [done, answer = std::move(answer)] {
                // No answer: the sheet went away without telling anybody.
                if (!answer) return;
                NativeQueue::Post([done, answer] {
                    if (*done) (*done)(*answer);
                });
            }};
}

// Offers no button for an explicit failure or cancel: dismissing the sheet leaves the caller
// without an answer, so code that waits for one has to cope with silence.
void ShowPanel(const ApplePay::Request&, std::function<void(const ApplePay::Answer&)> done) {
    auto shared = std::make_shared<std::function<void(const ApplePay::Answer&)>>(std::move(done));
    ImagePickerPanel::Show(
        "APPLE PAY SHEET",
        {Button<ApplePay::Answer>(
             "PAY (TOKEN BY MESSAGE)", shared,
             ApplePay::Answer{PaymentOutcome::Success, R"({"paymentData":"desktop-panel-token"})", {}}),
         Button<ApplePay::Answer>("DISMISS THE SHEET (NOTHING SENT)", shared, std::nullopt)});
}

void ShowPanel(const PaymentPages::Page&, std::function<void(const PaymentPages::Answer&)> done) {
    auto shared = std::make_shared<std::function<void(const PaymentPages::Answer&)>>(std::move(done));
    using A = PaymentPages::Answer;
    ImagePickerPanel::Show("PAYMENT PAGE",
                           {Button<A>("PAID", shared, A{PaymentOutcome::Success, "paid"}),
                            Button<A>("CLOSED", shared, A{PaymentOutcome::Cancelled, "closed"}),
                            Button<A>("FAILED", shared, A{PaymentOutcome::Failed, "failed"})});
}

// The overloads differ in their request type, which is how OpenScreen() picks the right panel for
// its template arguments.
void ShowPanel(const PaymentDropIn::Request&, std::function<void(const PaymentDropIn::Answer&)> done) {
    auto shared = std::make_shared<std::function<void(const PaymentDropIn::Answer&)>>(std::move(done));
    using A = PaymentDropIn::Answer;
    ImagePickerPanel::Show(
        "CARD DROP-IN",
        {Button<A>("COMPLETED (STATE 0)", shared,
                   A{PaymentOutcome::Success, "desktop-panel-nonce", "{}", {}, {}}),
         Button<A>("CLOSED (STATE 1)", shared, A{PaymentOutcome::Cancelled, {}, {}, "closed", {}}),
         Button<A>("FAILED (STATE 2)", shared, A{PaymentOutcome::Failed, {}, {}, "failed", {}})});
}

template <class Request, class Answer>
void OpenScreen(Screen<Request, Answer>& screen, const Request& request,
                std::function<void(const Answer&)> done, const char* name) {
    // Recorded before the answer is chosen, so the request is listed whichever way it ends.
    screen.opened.push_back(request);
    // Scripted answers take precedence even while the window is open, so a scripted run does not
    // stop to wait for a click.
    if (screen.scripted.empty() && PaymentPanels::Enabled()) {
        ShowPanel(request, std::move(done));
        return;
    }
    Answer answer;
    if (screen.scripted.empty()) {
        // Nothing scripted and no panel: the caller still gets an answer, a failure, and is not
        // left waiting.
        answer.outcome = PaymentOutcome::Failed;
        Debug::LogWarning(std::string(name) + ": not available on this device");
    } else {
        answer = std::move(screen.scripted.front());
        screen.scripted.pop_front();
    }
    // The answer is moved into the closure because the local one is gone by the time the queue
    // runs it.
    NativeQueue::Post([done = std::move(done), answer = std::move(answer)] {
        if (done) done(answer);
    });
}

template <class Request>
const std::vector<Request>& Empty() {
    static const std::vector<Request> none;
    return none;
}

}  // namespace

bool ApplePay::IsAvailable() {
    PaymentPluginsState* state = State();
    // The window's panel stands in for the sheet.
    return state && (state->applePayAvailable || PaymentPanels::Enabled());
}

void ApplePay::Present(const Request& request, Done done) {
    PaymentPluginsState* state = State();
    if (!state) {
        Debug::LogWarning("ApplePay: no application runs; the sheet is not shown");
        return;
    }
    // This branch takes no scripted answer: one scripted while the sheet is unavailable stays
    // queued for a later Present(). A test therefore needs SetAvailableForTests(true) or enabled
    // panels as well as its script.
    if (!IsAvailable()) {
        // OpenScreen() is not reached from here, so the request has to be recorded separately.
        state->applePay.opened.push_back(request);
        Debug::LogWarning("ApplePay: not available on this device");
        NativeQueue::Post([done = std::move(done)] {
            if (done) done(Answer{PaymentOutcome::Failed, {}, "Apple Pay is not available"});
        });
        return;
    }
    OpenScreen(state->applePay, request, std::move(done), "ApplePay");
}

void ApplePay::SetAvailableForTests(bool available) {
    if (PaymentPluginsState* state = State()) state->applePayAvailable = available;
}

void ApplePay::ScriptAnswer(Answer answer) {
    if (PaymentPluginsState* state = State()) state->applePay.scripted.push_back(std::move(answer));
}

// Refers to the live list, which grows with each Present() and belongs to the application. Copy it
// to compare before and after, and do not hold references to its elements across another
// Present().
const std::vector<ApplePay::Request>& ApplePay::presented() {
    PaymentPluginsState* state = State();
    return state ? state->applePay.opened : Empty<Request>();
}

void PaymentPages::Open(const Page& page, Done done) {
    PaymentPluginsState* state = State();
    if (!state) {
        Debug::LogWarning("PaymentPages: no application runs; the page is not shown");
        return;
    }
    // Pages have no availability switch, unlike the sheet; without a script or panel the failure
    // comes from OpenScreen().
    OpenScreen(state->pages, page, std::move(done), "PaymentPages");
}

void PaymentPages::ScriptAnswer(Answer answer) {
    if (PaymentPluginsState* state = State()) state->pages.scripted.push_back(std::move(answer));
}

const std::vector<PaymentPages::Page>& PaymentPages::opened() {
    PaymentPluginsState* state = State();
    return state ? state->pages.opened : Empty<Page>();
}

void PaymentDropIn::Show(const Request& request, Done done) {
    PaymentPluginsState* state = State();
    if (!state) {
        Debug::LogWarning("PaymentDropIn: no application runs; the screen is not shown");
        return;
    }
    OpenScreen(state->dropIn, request, std::move(done), "PaymentDropIn");
}

void PaymentDropIn::ScriptAnswer(Answer answer) {
    // Without an application the scripted answer is discarded, so the application must exist
    // before a test scripts one.
    if (PaymentPluginsState* state = State()) state->dropIn.scripted.push_back(std::move(answer));
}

const std::vector<PaymentDropIn::Request>& PaymentDropIn::shown() {
    PaymentPluginsState* state = State();
    return state ? state->dropIn.opened : Empty<Request>();
}

}  // namespace Engine
