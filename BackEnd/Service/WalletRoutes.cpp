// The wallet of the local back end: deposits through its payment page (the provider's stand-in),
// practice-money packs, withdrawals and the card payout form with the gateway that takes it,
// promo codes and refunds. Every balance change goes through the ledger under its own reference.
#include <openssl/crypto.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace BackEnd {
namespace {

constexpr std::string_view PAGE_PREFIX = "/pay/";
constexpr std::string_view GATEWAY_PATH = "/gateway/payouts";
constexpr const char* SIGNATURE_VERSION = "HMAC_SHA256_V1";
constexpr std::int64_t MAX_CENTS = 100'000'000;  // 1 000 000.00: above it an amount is a mistake
constexpr std::size_t MAX_ID = 64;
constexpr std::size_t MAX_FIELD = 256;
constexpr std::size_t MAX_PAYOUT_DETAILS = 1024 * 1024;
// The methods the wallet's buttons and its PayPal link name as the payment's provider.
const std::set<std::string, std::less<>> PAYMENT_METHODS = {"creditcard", "paypalaccount", "paypal"};

// For the edge only, where JSON wants a decimal number. Balances and comparisons stay in whole
// cents, so no rounding can pile up in them.
double Money(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

// A money amount in whole cents: finite, above 0, at most two decimals and not absurdly large.
std::optional<std::int64_t> Cents(double amount) {
    // The comparison is written as "not above 0" and stands next to the test for finite numbers,
    // so NaN and the infinities end here and do not reach the cast to an integer. Exactly
    // 1,000,000.00 still passes.
    if (!std::isfinite(amount) || !(amount > 0) || amount * 100 > static_cast<double>(MAX_CENTS))
        return std::nullopt;
    const double cents = amount * 100;
    const double whole = std::round(cents);
    // A decimal amount is rarely exact in binary: 0.29 * 100 gives 28.999999999999996, which has
    // to count as 29. A little slack allows for that, while 12.345 lies about half a cent from the
    // nearest whole one and is refused.
    if (std::fabs(cents - whole) > 1e-6 * std::max(1.0, whole)) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// The same from a decimal text ("12.5"); none for anything else.
std::optional<std::int64_t> CentsOf(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be the number. "12.5" gives 1250 cents; "12.5 EUR" stops at the space
    // and "1e3" at the "e", as the fixed format knows no exponent, so last falls short of end and
    // both are refused. A minus sign parses and is then turned away by Cents.
    const auto [last, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return Cents(value);
}

// 1205 gives "12" and a remainder of 5, which needs its leading zero to read "12.05" and not
// "12.5". Meant for amounts of 0 and above, since a negative remainder would bring its own sign
// into the fraction.
std::string CentsText(std::int64_t cents) {
    std::string fraction = std::to_string(cents % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    return std::to_string(cents / 100) + "." + fraction;
}

// Parses a request body once and keeps the document that its values point into, so a text view
// taken from it must not outlive the Body. The handlers test ok before they read a field.
struct Body {
    Engine::Json::Document doc;
    bool ok = false;
    explicit Body(const std::string& text) {
        // A body that moves money says each thing once: a key that repeats is refused, not guessed at.
        ok = doc.Parse(text) && doc.Root().IsObject() && !InputRules::HasDuplicateKeys(doc.Root());
    }
    Engine::Json::Value operator[](std::string_view key) const { return doc.Root().Find(key); }
    // A missing field, a field that is not a string and an unreadable body all give an empty text,
    // so a handler that needs the field tests for empty. The text is a copy and may outlive the
    // Body.
    std::string Text(std::string_view key) const {
        std::string_view out;
        return ok && doc.Root().Find(key).GetString(out) ? std::string(out) : std::string();
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" decoded; with `form`, "+" is a space as in a posted form.
std::string PercentDecode(std::string_view text, bool form) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits behind it is kept as it stands: "100%" stays "100%". The
        // text is passed over once, so what comes out of a decoded pair is not looked at again,
        // and in a form "%2B" gives a real plus and not a space.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += form && text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// One value of a query or a posted form, as sent; empty when missing.
std::string FieldValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        if (end == std::string_view::npos) break;
        query.remove_prefix(end + 1);
    }
    return {};
}

// Changes only the letters a to z and does not depend on the locale. LoadWallet stores the promo
// codes through it and RedeemCode looks them up through it, which is what makes a code match in
// either case.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The back end's error JSON as the app shows it: a message in the player's language and a code
// its error table knows.
HttpReply Refusal(int status, std::string_view code, std::string_view text) {
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("message");
    ApiRoutes::WriteLocalized(w, text);
    w.Key("code");
    w.String(code);
    w.EndObject();
    return HttpReply::Json(status, w.Take());
}

// Title and content go into the HTML as they are, so a caller passes fixed text or markup it has
// built itself. The reply must not be cached, because the same payment address shows buttons while
// the payment is open and a notice once it is settled.
HttpReply Page(int status, std::string_view title, std::string_view content) {
    std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width\"><title>";
    html += title;
    html += "</title></head><body style=\"font-family:sans-serif;text-align:center\"><h1>";
    html += title;
    html += "</h1>";
    html += content;
    html += "</body></html>";
    return {status,
            {{"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}},
            std::move(html)};
}

// The result is lower-case hex, and SameText compares it byte for byte, so a signature in
// upper-case hex does not match.
std::string Mac(const std::string& key, std::string_view text) {
    return Engine::Crypto::HexLower(Engine::Crypto::HmacSha256(key, text));
}

bool SameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp takes the same time wherever the texts differ, so the duration of a refusal
    // does not tell how much of a signature was right. It needs equal lengths, hence the size test
    // in front.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The payout details a withdrawal keeps: where the money goes, each text bounded; the identity
// pictures stay with the player's payout data.
std::optional<std::string> PayoutDestination(const Engine::Json::Value& data, std::string& method) {
    Engine::Json::Writer w;
    w.BeginObject();
    std::string_view text;
    if (data.Find("lastTypeChosen").GetString(text)) method = std::string(text);
    if (method.size() > MAX_FIELD) return std::nullopt;
    // Copies one text if the section has it. A missing text is no failure and is left out of the
    // result; only one above MAX_FIELD returns false.
    const auto copy = [&](const Engine::Json::Value& from, std::string_view key) {
        std::string_view value;
        if (!from.Find(key).GetString(value)) return true;
        if (value.size() > MAX_FIELD) return false;
        w.Key(key);
        w.String(value);
        return true;
    };
    const Engine::Json::Value paypal = data.Find("paypalData");
    const Engine::Json::Value bank = data.Find("bankAccountData");
    bool ok = copy(paypal, "paypalEmail");
    for (const char* key : {"name", "address", "country", "zipCode", "swift", "bankAccount"})
        ok = copy(bank, key) && ok;
    w.EndObject();
    if (!ok) return std::nullopt;
    return w.Take();
}

}  // namespace

// The address comes as a function and is asked for at each use, because it may not be known yet at
// this point. An empty answer makes PaymentSessionUrl and CardPayout reply 503. The recording
// routes build their video addresses from the same function.
void ApiRoutes::SetWallet(std::string payoutKey, std::function<std::string()> ownAddress) {
    m_payoutKey = std::move(payoutKey);
    m_ownAddress = std::move(ownAddress);
}

// Fails only when the store cannot be prepared. A missing or unreadable file costs just the
// presets, packs or codes it would have brought, with a warning where it was there but could not
// be used, and the wallet's routes work without them.
bool ApiRoutes::LoadWallet() {
    if (!m_wallet.Prepare()) return false;
    m_routes.insert({
        {"POST payments/generate-payment-session-url", &ApiRoutes::PaymentSessionUrl},
        {"GET payments/available-payment-methods", &ApiRoutes::PaymentMethods},
        {"POST player/gg/purchase", &ApiRoutes::BuyPack},
        {"POST player/payouts", &ApiRoutes::Withdraw},
        {"PUT player/payouts", &ApiRoutes::KeepPayoutDetails},
        {"POST player/redeem/bonus", &ApiRoutes::RedeemCode},
    });
    // The packs and presets of the wallet file; a row that cannot be read is left out.
    if (std::optional<std::string> text = StartFile("wallet.json")) {
        Engine::Json::Document doc;
        if (!doc.Parse(*text) || !doc.Root().IsObject()) {
            Engine::Debug::LogWarning(
                "wallet.json: not a JSON object; no deposit presets or packs are offered");
        } else {
            // Serves both lists. Either kind needs an id, an amount that Cents accepts and EUR as
            // its currency; a practice pack must also say how much practice money it credits.
            // Name, type and bonus are optional and their absence does not drop the row.
            const auto read = [](const Engine::Json::Value& row, bool practice) -> std::optional<WalletPack> {
                WalletPack pack;
                std::string_view text;
                double amount = 0, fake = 0;
                if (!row.Find("id").GetString(text) || text.empty() || text.size() > MAX_ID)
                    return std::nullopt;
                pack.id = std::string(text);
                if (row.Find("name").GetString(text)) pack.name = std::string(text);
                if (row.Find("currency").GetString(text)) pack.currency = std::string(text);
                if (row.Find("type").GetString(text)) pack.type = std::string(text);
                row.Find("bonus").GetDouble(pack.bonus);
                std::optional<std::int64_t> cents;
                if (row.Find("amount").GetDouble(amount)) cents = Cents(amount);
                if (!cents || pack.currency != "EUR") return std::nullopt;
                pack.amountCents = *cents;
                if (practice) {
                    std::optional<std::int64_t> credit;
                    if (row.Find("fake").GetDouble(fake)) credit = Cents(fake);
                    if (!credit) return std::nullopt;
                    pack.practiceCents = *credit;
                }
                return pack;
            };
            for (Engine::Json::Value row = doc.Root().Find("payments").FirstChild(); row; row = row.Next()) {
                if (std::optional<WalletPack> pack = read(row, false))
                    m_deposits.push_back(std::move(*pack));
                else
                    Engine::Debug::LogWarning(
                        "wallet.json: a deposit preset is not readable and is left out");
            }
            for (Engine::Json::Value row = doc.Root().Find("paymentsGG").FirstChild(); row;
                 row = row.Next()) {
                if (std::optional<WalletPack> pack = read(row, true))
                    m_practicePacks[pack->id] = std::move(*pack);
                else
                    Engine::Debug::LogWarning(
                        "wallet.json: a practice-money pack is not readable and is left out");
            }
            double limit = 0;
            // A limit that Cents refuses, such as a negative one, becomes 0, and PaymentSessionUrl
            // then turns down each deposit that names no preset.
            if (doc.Root().Find("freeDepositLimit").GetDouble(limit))
                m_freeDepositLimitCents = Cents(limit).value_or(0);
        }
    }
    // The promo table: code, currency ("EUR" real money, "GG" practice money) and amount.
    if (std::optional<std::string> text = StartFile("promo-codes.json")) {
        Engine::Json::Document doc;
        if (!doc.Parse(*text) || !doc.Root().IsArray()) {
            Engine::Debug::LogWarning("promo-codes.json: not a JSON array; no promo code is redeemable");
        } else {
            for (Engine::Json::Value row = doc.Root().FirstChild(); row; row = row.Next()) {
                std::string_view code, currency;
                double amount = 0;
                std::optional<std::int64_t> cents;
                if (row.Find("amount").GetDouble(amount)) cents = Cents(amount);
                // The allowed characters are plain ASCII, so Upper reaches each letter a code can
                // have and the table key is the same however the file spells it.
                const bool plain = row.Find("code").GetString(code) && !code.empty() && code.size() <= 32 &&
                                   std::all_of(code.begin(), code.end(), [](char c) {
                                       return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                              (c >= '0' && c <= '9') || c == '-' || c == '_';
                                   });
                if (!plain || !cents || !row.Find("currency").GetString(currency) ||
                    (currency != "EUR" && currency != "GG")) {
                    Engine::Debug::LogWarning("promo-codes.json: a row is not readable and is left out");
                    continue;
                }
                // Codes that differ only in case share one key, and the later row replaces the
                // earlier. The flag says whether the amount is practice money.
                m_promoCodes[Upper(std::string(code))] = {currency == "GG", *cents};
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- deposits

HttpReply ApiRoutes::PaymentMethods(const Call&) {
    return HttpReply::Json(200, R"({"availablePaymentMethods":["creditcard","paypalaccount"]})");
}

// Two kinds of deposit come through here. With a paymentId the amount has to equal the preset's to
// the cent; without one it is free up to the deposit limit. The app's uuid goes to the store with
// the payment, and the reply carries the address of the page where PaymentPage settles it.
HttpReply ApiRoutes::PaymentSessionUrl(const Call& call) {
    Body body(call.request.body);
    if (!body.ok) return Refusal(400, "invalid_request", "The payment request cannot be read.");
    const std::string request = body.Text("uuid");
    const std::string packId = body.Text("paymentId");
    const std::string method = body.Text("paymentMethod");
    double amount = 0;
    std::optional<std::int64_t> cents;
    if (body["amount"].GetDouble(amount)) cents = Cents(amount);
    if (request.empty() || request.size() > MAX_ID || packId.size() > MAX_ID || !cents ||
        !PAYMENT_METHODS.contains(method))
        return Refusal(400, "invalid_request", "The payment request is not complete.");
    if (!packId.empty()) {
        auto pack = std::find_if(m_deposits.begin(), m_deposits.end(),
                                 [&](const WalletPack& p) { return p.id == packId; });
        if (pack == m_deposits.end()) return Refusal(404, "invalid_payment", "There is no such deposit.");
        if (pack->amountCents != *cents)
            return Refusal(400, "invalid_amount", "The amount is not the deposit's.");
    } else if (*cents > m_freeDepositLimitCents) {
        return Refusal(400, "invalid_amount", "The amount is above the deposit limit.");
    }
    // Asked before the payment is opened, so that no payment is stored for which no page address
    // could be given.
    if (!m_ownAddress || m_ownAddress().empty())
        return Refusal(503, "not_ready", "The payment page is not ready yet.");
    std::optional<PaymentSession> session =
        m_wallet.OpenPayment(call.playerId, request, packId, *cents, m_clock());
    if (!session) return HttpReply::JsonError(500, "the payment could not be stored");
    // The store may hand back a payment that was opened earlier and has its outcome already. Such
    // a payment gets no page, and the app hears that it is settled.
    if (session->state != "open") return Refusal(409, "payment_settled", "This payment is already settled.");
    std::optional<PlayerRecord> player = m_players.FindPlayer(call.playerId);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("paymentSessionUrl");
    w.String(m_ownAddress() + std::string(PAGE_PREFIX) + session->id);
    w.Key("token");
    w.String("");
    w.Key("FixedAmount");
    // Amount and pack are taken from the stored session and not from the request, so the reply
    // shows what the page will really charge.
    w.String(CentsText(session->amountCents));
    w.Key("Udf1");
    w.String(session->packId);
    w.Key("Language");
    w.String(player ? player->language : std::string());
    w.Key("webviewBackgroundColor");
    w.String("#FFFFFF");
    w.Key("webviewFontColor");
    w.String("#000000");
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

std::optional<HttpReply> ApiRoutes::AnswerPage(const HttpRequest& request) {
    if (request.path == GATEWAY_PATH) return PayoutGateway(request);
    if (!request.path.starts_with(PAGE_PREFIX)) return std::nullopt;
    // "/pay/abc/success" leaves "abc/success", which splits at the slash into the session "abc"
    // and the action "success". "/pay/abc" has no slash and gives an empty action, which shows the
    // page. Anything behind a second slash stays in the action and ends as an unknown page.
    const std::string rest = request.path.substr(PAGE_PREFIX.size());
    const std::size_t slash = rest.find('/');
    return PaymentPage(request, rest.substr(0, slash),
                       slash == std::string::npos ? std::string() : rest.substr(slash + 1));
}

HttpReply ApiRoutes::PaymentPage(const HttpRequest& request, const std::string& sessionId,
                                 const std::string& action) {
    // The provider's page, as the payment stand-in: its address is the payment's secret, its two
    // buttons give the provider's outcome, which reaches the app on its push channel.
    std::optional<PaymentSession> session =
        sessionId.empty() ? std::nullopt : m_wallet.FindPayment(sessionId);
    if (!session) return Page(404, "No such payment", "");
    if (action.empty()) {
        if (request.method != "GET") return Page(405, "The page is read with GET", "");
        // Decides only what the page shows. Two pages may be open on the same payment, so the
        // outcome itself is settled by SettlePayment, which reports a repeat.
        if (session->state != "open") return Page(409, "This payment is settled", "");
        // The button addresses use the id from the store, not the text of the request.
        const std::string base = std::string(PAGE_PREFIX) + session->id;
        return Page(200, "Payment of " + CentsText(session->amountCents) + " EUR",
                    "<form method=\"post\" action=\"" + base +
                        "/success\"><button id=\"continueButton\" type=\"submit\">Pay</button></form>"
                        "<form method=\"post\" action=\"" +
                        base + "/failure\"><button type=\"submit\">Decline</button></form>");
    }
    if (action != "success" && action != "failure") return Page(404, "No such page", "");
    if (request.method != "POST") return Page(405, "An outcome is given with POST", "");
    const bool paid = action == "success";
    // Only Done goes on to the pushes below. A repeated or failed settlement returns from the
    // switch, so the app is not told of one outcome twice.
    switch (m_wallet.SettlePayment(session->id, paid, m_clock())) {
        case WalletStore::Outcome::Done:
            break;
        case WalletStore::Outcome::Repeated:
            return Page(409, "This payment is already settled", "");
        case WalletStore::Outcome::NotFound:
            return Page(404, "No such payment", "");
        default:
            return Page(500, "The payment could not be stored", "");
    }
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("action");
    w.String("onPaypalDepositChange");
    w.Key("timeStamp");
    w.Int(m_clock() * 1000);
    w.Key("result");
    w.Bool(paid);
    w.Key("resultProvider");
    w.Bool(false);
    w.Key("errorMessage");
    w.String("");
    w.EndObject();
    // A declined payment changes no balance, so only the outcome is pushed. After a paid one the
    // real balance goes out ahead of the notice.
    if (paid) PushBalance(session->playerId, false);
    Push(session->playerId, w.Take());
    return Page(200, paid ? "Payment received" : "Payment declined", "");
}

// ---------------------------------------------------------------- packs

HttpReply ApiRoutes::BuyPack(const Call& call) {
    Body body(call.request.body);
    if (!body.ok) return Refusal(400, "invalid_request", "The purchase cannot be read.");
    auto pack = m_practicePacks.find(body.Text("paymentId"));
    if (pack == m_practicePacks.end()) return Refusal(404, "invalid_payment", "There is no such pack.");
    // The price and the practice money come from the table read at start; the request only picks
    // the pack. An app that shows an old price is charged the current one.
    switch (m_wallet.BuyPack(call.playerId, pack->first, pack->second.amountCents, pack->second.practiceCents,
                             m_clock())) {
        case WalletStore::Outcome::Done:
            break;
        case WalletStore::Outcome::NoFunds:
            return Refusal(402, "insufficient_funds", "Your balance does not cover this pack.");
        case WalletStore::Outcome::NotFound:
            return HttpReply::JsonError(404, "no such player");
        default:
            return HttpReply::JsonError(500, "the purchase could not be stored");
    }
    // Both balances are pushed because a pack moves both: the real one pays and the practice one
    // grows.
    PushBalance(call.playerId, false);
    PushBalance(call.playerId, true);
    // The app takes its new balances from the player record.
    return Player(call);
}

// ---------------------------------------------------------------- withdrawals

HttpReply ApiRoutes::PayoutData(const std::string& playerId) {
    // What the withdrawal popup reads: the real balance in its currency, what is held by the
    // newest pending withdrawal and the methods a withdrawal can go by. No bonus is held here.
    std::optional<PlayerRecord> player = m_players.FindPlayer(playerId);
    // Both reads are made before either is judged. An empty list is a normal answer, and the reply
    // then has a pending entry with an empty id and amount 0; only a list that could not be read
    // is an error.
    std::optional<std::vector<WithdrawalRecord>> pending = m_wallet.PendingWithdrawals(playerId);
    if (!player) return HttpReply::JsonError(404, "no such player");
    if (!pending) return HttpReply::JsonError(500, "the withdrawals cannot be read");
    const double balance = Money(player->realCents);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("currency");
    w.String("EUR");
    w.Key("email");
    w.String(player->email);
    w.Key("balance");
    w.Double(balance);
    w.Key("bonus");
    w.Double(0);
    w.Key("available");
    w.Double(balance);
    w.Key("minimum");
    w.Double(10);
    w.Key("pending");
    w.BeginObject();
    w.Key("id");
    w.String(pending->empty() ? std::string() : pending->front().id);
    w.Key("amount");
    w.Double(pending->empty() ? 0 : Money(pending->front().amountCents));
    w.Key("bonus");
    w.Double(0);
    w.EndObject();
    w.Key("payoutMethods");
    w.BeginArray();
    w.String("PAYPAL");
    w.String("BANK_ACCOUNT");
    w.EndArray();
    w.EndObject();
    std::string reply = w.Take();
    const std::string details = m_wallet.PayoutDetails(playerId);
    // The details are already JSON text, so they are spliced in just before the closing brace,
    // which is the last character of the reply. The leading comma is right because the object
    // written above has fields. This relies on the stored text being one whole JSON object, which
    // KeepPayoutDetails makes sure of.
    if (!details.empty()) reply.insert(reply.size() - 1, R"(,"playerPayoutsData":)" + details);
    return HttpReply::Json(200, std::move(reply));
}

HttpReply ApiRoutes::Payouts(const Call& call) {
    return PayoutData(call.playerId);
}

HttpReply ApiRoutes::KeepPayoutDetails(const Call& call) {
    Engine::Json::Document doc;
    // The size comes first, so an oversized body is not parsed. The rest matters because the body
    // is stored word for word and PayoutData later puts it unread into its reply: a text that is
    // no object would break that JSON.
    if (call.request.body.size() > MAX_PAYOUT_DETAILS || !doc.Parse(call.request.body) ||
        !doc.Root().IsObject() || InputRules::HasDuplicateKeys(doc.Root()))
        return Refusal(400, "invalid_request", "The payout details cannot be read.");
    if (!m_wallet.KeepPayoutDetails(call.playerId, call.request.body, m_clock()))
        return HttpReply::JsonError(500, "the payout details could not be stored");
    return HttpReply::Json(200, "{}");
}

HttpReply ApiRoutes::Withdraw(const Call& call) {
    Body body(call.request.body);
    if (!body.ok) return Refusal(400, "invalid_request", "The withdrawal cannot be read.");
    double amount = 0;
    std::optional<std::int64_t> cents;
    if (body["amount"].GetDouble(amount)) cents = Cents(amount);
    if (!cents) return Refusal(400, "invalid_amount", "The amount must be above 0, in euros and cents.");
    if (body.Text("currency") != "EUR") return Refusal(400, "invalid_currency", "Withdrawals are in EUR.");
    std::string method;
    // The app sends all it knows of the player's payout; only the chosen method and the bounded
    // destination texts are passed on to the store.
    std::optional<std::string> destination = PayoutDestination(body["payoutData"], method);
    if (!destination) return Refusal(400, "invalid_request", "The payout details are too long.");
    WithdrawalRecord record;
    // The reference is drawn at random for each call, so two equal requests make two withdrawals.
    // A card payout differs: its reference is fixed by the signed order.
    switch (m_wallet.Withdraw(call.playerId, *cents, method, *destination,
                              "withdrawal-request:" + PlayerStore::RandomHex(12), m_clock(), record)) {
        case WalletStore::Outcome::Done:
            break;
        case WalletStore::Outcome::NoFunds:
            return Refusal(402, "insufficient_funds", "The amount is above your withdrawable balance.");
        case WalletStore::Outcome::NotFound:
            return HttpReply::JsonError(404, "no such player");
        default:
            return HttpReply::JsonError(500, "the withdrawal could not be stored");
    }
    PushBalance(call.playerId, false);
    // Answers with the popup's data read after the withdrawal, so the app sees the lowered balance
    // and the pending amount without asking again.
    return PayoutData(call.playerId);
}

HttpReply ApiRoutes::CardPayout(const Call& call) {
    // A gateway form as the bank's would be: the order in Base64 and its MAC under the server's
    // key, posted to this back end's own gateway address, which holds the amount once per order.
    const std::string amount = PercentDecode(FieldValue(call.request.query, "amount"), false);
    const std::string currency = PercentDecode(FieldValue(call.request.query, "currency"), false);
    if (amount.empty() || currency.empty())
        return HttpReply::JsonError(400, "amount and currency are needed");
    std::optional<std::int64_t> cents = CentsOf(amount);
    if (!cents) return Refusal(400, "invalid_amount", "The amount must be above 0, in euros and cents.");
    if (currency != "EUR") return Refusal(400, "invalid_currency", "Withdrawals are in EUR.");
    std::optional<PlayerRecord> player = m_players.FindPlayer(call.playerId);
    if (!player) return HttpReply::JsonError(404, "no such player");
    // An early answer for the player that holds nothing. The balance may change before the form is
    // posted, so PayoutGateway can still report too little money.
    if (*cents > player->realCents)
        return Refusal(402, "insufficient_funds", "The amount is above your withdrawable balance.");
    if (m_payoutKey.empty() || !m_ownAddress || m_ownAddress().empty())
        return Refusal(503, "not_ready", "Card withdrawals are not ready yet.");
    Engine::Json::Writer order;
    order.BeginObject();
    order.Key("DS_MERCHANT_AMOUNT");
    order.String(amount);
    order.Key("DS_MERCHANT_CURRENCY");
    order.String(currency);
    order.Key("DS_MERCHANT_PLAYER");
    order.String(call.playerId);
    order.Key("DS_MERCHANT_ORDER");
    // The order id is made here, inside the signed text. Posting the same form again therefore
    // brings the same id, by which the gateway knows the repeat; asking for a new form makes a new
    // order.
    order.String(PlayerStore::RandomHex(12));
    order.EndObject();
    const std::string parameters = order.Take();
    const std::string encoded = Engine::Crypto::Base64Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(parameters.data()), parameters.size()));
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("url");
    w.String(m_ownAddress() + std::string(GATEWAY_PATH));
    w.Key("form");
    w.BeginObject();
    w.Key("Ds_SignatureVersion");
    w.String(SIGNATURE_VERSION);
    w.Key("Ds_MerchantParameters");
    w.String(encoded);
    w.Key("Ds_Signature");
    // The MAC covers the Base64 text and not the JSON inside it, so the gateway can check it on
    // exactly the characters it receives, before decoding anything.
    w.String(Mac(m_payoutKey, encoded));
    w.EndObject();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

HttpReply ApiRoutes::PayoutGateway(const HttpRequest& request) {
    if (request.method != "POST") return HttpReply::JsonError(405, "the gateway takes a posted form");
    const std::string version = PercentDecode(FieldValue(request.body, "Ds_SignatureVersion"), true);
    // Read as a posted form, where a bare "+" means a space. Base64 uses "+" itself, so it has to
    // arrive as "%2B"; otherwise the text changes and its signature no longer fits.
    const std::string encoded = PercentDecode(FieldValue(request.body, "Ds_MerchantParameters"), true);
    const std::string signature = PercentDecode(FieldValue(request.body, "Ds_Signature"), true);
    // An empty key is refused before the comparison, since a MAC under an empty key could be
    // worked out without knowing any secret. The order is decoded and its fields are read only
    // after the signature fits.
    if (m_payoutKey.empty() || version != SIGNATURE_VERSION || encoded.empty() ||
        !SameText(signature, Mac(m_payoutKey, encoded)))
        return HttpReply::JsonError(403, "the form's signature does not hold");
    std::optional<Engine::Crypto::Bytes> decoded = Engine::Crypto::Base64Decode(encoded);
    Engine::Json::Document doc;
    if (!decoded ||
        !doc.Parse(std::string_view(reinterpret_cast<const char*>(decoded->data()), decoded->size())) ||
        !doc.Root().IsObject())
        return HttpReply::JsonError(400, "the order cannot be read");
    std::string_view amount, player, order;
    std::optional<std::int64_t> cents;
    if (doc.Root().Find("DS_MERCHANT_AMOUNT").GetString(amount)) cents = CentsOf(amount);
    if (!cents || !doc.Root().Find("DS_MERCHANT_PLAYER").GetString(player) ||
        !doc.Root().Find("DS_MERCHANT_ORDER").GetString(order) || order.empty())
        return HttpReply::JsonError(400, "the order is not complete");
    WithdrawalRecord record;
    // The order id becomes the reference of the withdrawal. Done takes the money and pushes the
    // new balance; Repeated means that this order was taken before, so nothing is pushed and the
    // player sees the same page as the first time.
    switch (m_wallet.Withdraw(std::string(player), *cents, "CARD", "", "card-payout:" + std::string(order),
                              m_clock(), record)) {
        case WalletStore::Outcome::Done:
            PushBalance(record.playerId, false);
            break;
        case WalletStore::Outcome::Repeated:
            break;
        case WalletStore::Outcome::NoFunds:
            return Refusal(402, "insufficient_funds", "The amount is above the withdrawable balance.");
        case WalletStore::Outcome::NotFound:
            return HttpReply::JsonError(404, "no such player");
        default:
            return HttpReply::JsonError(500, "the withdrawal could not be stored");
    }
    return Page(200, "Withdrawal requested", "");
}

// ---------------------------------------------------------------- promo codes and refunds

void ApiRoutes::WriteBalances(Engine::Json::Writer& w, const PlayerRecord& player) const {
    w.BeginObject();
    w.Key("real");
    w.Double(Money(player.realCents));
    w.Key("bonus");
    w.Double(0);
    w.Key("fake");
    w.Double(Money(player.practiceCents));
    w.EndObject();
}

HttpReply ApiRoutes::RedeemCode(const Call& call) {
    Body body(call.request.body);
    if (!body.ok) return Refusal(400, "invalid_request", "The code cannot be read.");
    // The app sends the code percent-encoded.
    const std::string code = Upper(PercentDecode(body.Text("code"), false));
    auto promo = m_promoCodes.find(code);
    // The app takes this exact text for a code it does not know.
    if (promo == m_promoCodes.end()) return {404, {{"Content-Type", "text/plain"}}, "invalid_code"};
    // Read ahead of Redeem, because the reply shows the balances on both sides of it and the
    // earlier ones cannot be had afterwards. It also stops an unknown player before the code is
    // used.
    std::optional<PlayerRecord> before = m_players.FindPlayer(call.playerId);
    if (!before) return HttpReply::JsonError(404, "no such player");
    // The normalised code goes to the store, so "abc" and "ABC" count as the same code when it
    // asks whether the player has used it. A used code gets a 409 with its own error code.
    switch (
        m_wallet.Redeem(call.playerId, code, promo->second.practice, promo->second.amountCents, m_clock())) {
        case WalletStore::Outcome::Done:
            break;
        case WalletStore::Outcome::Used:
            return HttpReply::Json(409, R"({"code":"code_already_used"})");
        default:
            return HttpReply::JsonError(500, "the code could not be stored");
    }
    // A second read is needed: the first record is a copy from before the credit and does not
    // change with it.
    std::optional<PlayerRecord> after = m_players.FindPlayer(call.playerId);
    if (!after) return HttpReply::JsonError(404, "no such player");
    PushBalance(call.playerId, promo->second.practice);
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("code");
    w.String(code);
    w.Key("amount");
    w.Double(Money(promo->second.amountCents));
    w.Key("currency");
    // Currency and its short type follow the same flag: practice money is "GG" with "F", real
    // money is "EUR" with "R".
    w.String(promo->second.practice ? "GG" : "EUR");
    w.Key("currencyType");
    w.String(promo->second.practice ? "F" : "R");
    w.Key("type");
    w.String("bonusCode");
    w.Key("before");
    WriteBalances(w, *before);
    w.Key("after");
    WriteBalances(w, *after);
    // The wallet takes its presets from the reply: they stay as they are.
    w.Key("payments");
    w.BeginArray();
    for (const WalletPack& pack : m_deposits) {
        w.BeginObject();
        w.Key("id");
        w.String(pack.id);
        w.Key("name");
        w.String(pack.name);
        w.Key("currency");
        w.String(pack.currency);
        w.Key("amount");
        w.Double(Money(pack.amountCents));
        w.Key("bonus");
        w.Double(pack.bonus);
        w.Key("type");
        w.String(pack.type);
        w.EndObject();
    }
    w.EndArray();
    w.Key("offers");
    w.BeginArray();
    w.EndArray();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

// An empty list is a normal reply without entries, and only a list that could not be read gives an
// error. The entries have the fields of a match: matchId carries the withdrawal's id, betEntry the
// amount given back, and the rival's fields and the score stay blank because nobody was played.
HttpReply ApiRoutes::Refunds(const Call& call) {
    // The player's own refunds: a withdrawal that was not paid out, given back.
    std::optional<std::vector<RefundRecord>> refunds = m_wallet.Refunds(call.playerId);
    if (!refunds) return HttpReply::JsonError(500, "the refunds cannot be read");
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("refunds");
    w.BeginArray();
    for (const RefundRecord& refund : *refunds) {
        w.BeginObject();
        w.Key("rivalNickname");
        w.String("");
        w.Key("rivalAvatarUrl");
        w.String("");
        w.Key("date");
        // The stored time is in seconds and the date wants milliseconds.
        w.String(Engine::DateTime::FromUnixMilliseconds(refund.at * 1000).ToRoundTrip());
        w.Key("score");
        w.Int(0);
        w.Key("betEntry");
        w.Double(Money(refund.amountCents));
        w.Key("status");
        w.String(refund.status);
        w.Key("matchId");
        w.String(refund.withdrawalId);
        w.Key("message");
        w.String(refund.message);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return HttpReply::Json(200, w.Take());
}

}  // namespace BackEnd
