#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Ledger.h"

namespace BackEnd {

class Database;

// A deposit the player opened through the payment page: paid once, or declined, never both.
struct PaymentSession {
    std::string id;  // the page's secret address part
    std::string playerId;
    std::string packId;  // empty for an amount of the player's own
    std::int64_t amountCents = 0;
    std::string state;  // "open", "paid", "declined"
    std::int64_t createdAt = 0;
};

// Money on its way out of the real balance: held from the moment it is asked for.
struct WithdrawalRecord {
    std::string id;
    std::string playerId;
    std::int64_t amountCents = 0;
    std::string method;  // "PAYPAL", "BANK_ACCOUNT", "CARD"
    std::string state;   // "pending", "refused"
    std::int64_t createdAt = 0;
};

// A sum given back to the player, with the movement that gave it.
struct RefundRecord {
    std::string withdrawalId;
    std::int64_t amountCents = 0;
    std::string status;  // "APPROVED"
    std::string message;
    std::int64_t at = 0;
};

// What the wallet keeps: payment pages, withdrawals, promo-code redemptions, refunds and the
// player's payout details. Every balance change goes through the ledger in the same transaction
// as the row that explains it.
class WalletStore {
public:
    enum class Outcome { Done, Repeated, NoFunds, NotFound, Used, Failed };

    explicit WalletStore(Database& db) : m_db(db), m_ledger(db) {}
    // Makes its tables; the ledger is prepared with the players (PlayerStore::Prepare).
    bool Prepare();
    Ledger& Movements() { return m_ledger; }

    // The payment of one app request: the same request id twice gives the same page.
    std::optional<PaymentSession> OpenPayment(const std::string& playerId, const std::string& requestId,
                                              const std::string& packId, std::int64_t amountCents,
                                              std::int64_t now);
    std::optional<PaymentSession> FindPayment(const std::string& id);
    // The page's outcome: a payment credits the real balance; an outcome already given: Repeated.
    Outcome SettlePayment(const std::string& id, bool paid, std::int64_t now);

    // A pack of practice money paid with real money: both movements or neither.
    Outcome BuyPack(const std::string& playerId, const std::string& packId, std::int64_t priceCents,
                    std::int64_t practiceCents, std::int64_t now);

    // Holds the amount from the real balance under `reference` (one hold per reference).
    Outcome Withdraw(const std::string& playerId, std::int64_t amountCents, const std::string& method,
                     const std::string& details, const std::string& reference, std::int64_t now,
                     WithdrawalRecord& record);
    std::optional<std::vector<WithdrawalRecord>> PendingWithdrawals(const std::string& playerId);
    // A pending withdrawal that is not paid out: its amount goes back with a refund row.
    Outcome RefuseWithdrawal(const std::string& withdrawalId, const std::string& message, std::int64_t now);
    std::optional<std::vector<RefundRecord>> Refunds(const std::string& playerId);

    // A code of the promo table, once per player.
    Outcome Redeem(const std::string& playerId, const std::string& code, bool practice,
                   std::int64_t amountCents, std::int64_t now);

    bool KeepPayoutDetails(const std::string& playerId, const std::string& details, std::int64_t now);
    std::string PayoutDetails(const std::string& playerId);

    // A secret key (the payout forms' MAC, the app's key pair), made on first use in `file` (the
    // owner's alone); empty with `error` set when it can be neither read nor made.
    static std::string LoadOrCreateKey(const std::filesystem::path& file, std::string& error);

private:
    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
