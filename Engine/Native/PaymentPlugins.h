#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// How a native payment screen ended.
enum class PaymentOutcome { Success, Cancelled, Failed };

// The native payment screens: the Apple Pay sheet, the maker's payment web pages (card and PayPal
// pages, the gateway's payment page) and the gateway's drop-in card screen. A desktop has none of
// them: each screen records what it was opened with and answers what a test scripted, always on
// the main loop in a later frame (NativeQueue), never inside the call that opened it. A screen
// opened with nothing scripted fails, as a device without the service would. Payment data, tokens
// and nonces are never logged.

class ApplePay {
public:
    struct Request {
        float amount = 0;
        std::string currency;
        std::string payId;
        std::string merchantIdentifier;
        bool requestBillingContact = false;
    };
    struct Answer {
        PaymentOutcome outcome = PaymentOutcome::Failed;
        std::string tokenJson;  // the payment token as JSON, on success
        std::string error;
    };
    using Done = std::function<void(const Answer&)>;

    // Whether the device can show the sheet; a test turns it on.
    static bool IsAvailable();
    static void Present(const Request& request, Done done);

    static void SetAvailableForTests(bool available);
    static void ScriptAnswer(Answer answer);
    static const std::vector<Request>& presented();
};

class PaymentPages {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Page {
        std::string url;
        Fields headers;  // a signed page: the headers to open it with
        Fields form;     // a form page: the fields posted to `url`
    };
    struct Answer {
        PaymentOutcome outcome = PaymentOutcome::Failed;
        std::string message;  // what the page reported, for the wallet's texts
    };
    using Done = std::function<void(const Answer&)>;

    static void Open(const Page& page, Done done);

    static void ScriptAnswer(Answer answer);
    static const std::vector<Page>& opened();
};

class PaymentDropIn {
public:
    struct Request {
        std::string clientToken;
        float amount = 0;
        bool secure3D = true;
    };
    // The drop-in's state codes: 0 the player completed it (nonce and device data are valid),
    // any other value closed or failed.
    static constexpr int STATE_COMPLETED = 0;
    static constexpr int STATE_CLOSED = 1;
    static constexpr int STATE_FAILED = 2;

    struct Answer {
        PaymentOutcome outcome = PaymentOutcome::Failed;
        std::string nonce;
        std::string deviceData;
        std::string error;
        std::string countryCode;

        // The state code the drop-in reports for this answer.
        int State() const {
            switch (outcome) {
                case PaymentOutcome::Success:
                    return STATE_COMPLETED;
                case PaymentOutcome::Cancelled:
                    return STATE_CLOSED;
                case PaymentOutcome::Failed:
                    return STATE_FAILED;
            }
            return STATE_FAILED;
        }
    };
    using Done = std::function<void(const Answer&)>;

    static void Show(const Request& request, Done done);

    static void ScriptAnswer(Answer answer);
    static const std::vector<Request>& shown();
};

}  // namespace Engine
