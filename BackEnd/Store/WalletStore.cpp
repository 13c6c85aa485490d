/*
 * Keeps a player's payments, pack purchases, withdrawals, refunds, promo codes and payout details,
 * and loads or makes a key held in a file. The methods that move money open a transaction, write
 * their rows and ledger movements inside it and commit last, so that a row and its movement are
 * kept together. A repeated call is recognised by an earlier row, a state or the key given to the
 * ledger, except for pack purchases, which each count anew. Amounts are whole cents, passed to the
 * ledger as negative when money leaves the player.
 */
#include "BackEnd/Store/WalletStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"

namespace BackEnd {

namespace {

// NoPlayer becomes NotFound; a result without a case of its own becomes Failed, so a new one is
// not taken for success.
WalletStore::Outcome From(Ledger::Result result) {
    switch (result) {
        case Ledger::Result::Moved:
            return WalletStore::Outcome::Done;
        case Ledger::Result::Repeated:
            return WalletStore::Outcome::Repeated;
        case Ledger::Result::NoFunds:
            return WalletStore::Outcome::NoFunds;
        case Ledger::Result::NoPlayer:
            return WalletStore::Outcome::NotFound;
        default:
            return WalletStore::Outcome::Failed;
    }
}

// Fields by position, in the order of SESSION_COLUMNS; a change to one needs the same change in
// the other.
PaymentSession SessionFrom(const SqlRow& r) {
    return {r.Text(0), r.Text(1), r.Text(2), r.Int(3), r.Text(4), r.Int(5)};
}

constexpr const char* SESSION_COLUMNS = "id, player_id, pack_id, amount_cents, state, created_at";

}  // namespace

// Can run at each start. The unique keys carry the once-only rules: one session per player and
// request, one withdrawal per reference, one refund per withdrawal, one redemption per player and
// code. `settled_at` is 0 while a session is open.
bool WalletStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS payment_sessions ("
        " id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), request_id TEXT NOT NULL,"
        " pack_id TEXT NOT NULL, amount_cents INTEGER NOT NULL, state TEXT NOT NULL,"
        " created_at INTEGER NOT NULL, settled_at INTEGER NOT NULL DEFAULT 0, UNIQUE (player_id, "
        "request_id))",
        "CREATE TABLE IF NOT EXISTS withdrawals ("
        " id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), amount_cents INTEGER NOT NULL,"
        " method TEXT NOT NULL, details TEXT NOT NULL, state TEXT NOT NULL, reference TEXT NOT NULL UNIQUE,"
        " created_at INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS withdrawals_by_player ON withdrawals(player_id, state)",
        "CREATE TABLE IF NOT EXISTS refunds ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL REFERENCES players(id),"
        " withdrawal_id TEXT NOT NULL UNIQUE, amount_cents INTEGER NOT NULL, status TEXT NOT NULL,"
        " message TEXT NOT NULL, at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS promo_redemptions ("
        " player_id TEXT NOT NULL REFERENCES players(id), code TEXT NOT NULL, at INTEGER NOT NULL,"
        " PRIMARY KEY (player_id, code))",
        "CREATE TABLE IF NOT EXISTS payout_details ("
        " player_id TEXT PRIMARY KEY REFERENCES players(id), details TEXT NOT NULL, updated_at INTEGER NOT "
        "NULL)",
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    return true;
}

// Moves no money; it records what is to be paid. The same player and request id get the session
// made the first time, with its own pack, amount and state, even when the arguments differ now.
std::optional<PaymentSession> WalletStore::OpenPayment(const std::string& playerId,
                                                       const std::string& requestId,
                                                       const std::string& packId, std::int64_t amountCents,
                                                       std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return std::nullopt;
    auto earlier = m_db.QueryOne(std::string("SELECT ") + SESSION_COLUMNS +
                                     " FROM payment_sessions WHERE player_id = ?1 AND request_id = ?2",
                                 {playerId, requestId});
    if (earlier) return SessionFrom(*earlier);
    PaymentSession session{PlayerStore::RandomHex(16), playerId, packId, amountCents, "open", now};
    if (session.id.empty() ||
        !m_db.Execute("INSERT INTO payment_sessions (id, player_id, request_id, pack_id, amount_cents, state,"
                      " created_at) VALUES (?1, ?2, ?3, ?4, ?5, 'open', ?6)",
                      {session.id, playerId, requestId, packId, amountCents, now}) ||
        !tx.Commit())
        return std::nullopt;
    return session;
}

std::optional<PaymentSession> WalletStore::FindPayment(const std::string& id) {
    auto row = m_db.QueryOne(
        std::string("SELECT ") + SESSION_COLUMNS + " FROM payment_sessions WHERE id = ?1", {id});
    if (!row) return std::nullopt;
    return SessionFrom(*row);
}

// Closes an open session once, as paid or declined. The first answer stored stands: a later one
// gets Repeated and moves nothing, so a declined session cannot turn into a paid one.
WalletStore::Outcome WalletStore::SettlePayment(const std::string& id, bool paid, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    std::optional<PaymentSession> session = FindPayment(id);
    if (!session) return Outcome::NotFound;
    if (session->state != "open") return Outcome::Repeated;
    // The state is tested again in the statement, and exactly one changed row proves that this
    // call closed the session.
    if (!m_db.Execute(
            "UPDATE payment_sessions SET state = ?1, settled_at = ?2 WHERE id = ?3 AND state = 'open'",
            {std::string(paid ? "paid" : "declined"), now, id}) ||
        m_db.Changes() != 1)
        return Outcome::Failed;
    if (paid) {
        const Outcome moved = From(m_ledger.Move(session->playerId, false, session->amountCents, "deposit",
                                                 "deposit:" + id, now, {.subName = session->packId}));
        // Returns before Commit, so the paid state is not committed without its deposit.
        if (moved != Outcome::Done) return moved == Outcome::Repeated ? Outcome::Repeated : Outcome::Failed;
    }
    return tx.Commit() ? Outcome::Done : Outcome::Failed;
}

// Trades real money for practice money in two movements. A price of 499 for 10'000 gives -499 in
// real money, then +10'000 in practice money. Each call makes its own purchase id, so calling
// twice buys twice.
WalletStore::Outcome WalletStore::BuyPack(const std::string& playerId, const std::string& packId,
                                          std::int64_t priceCents, std::int64_t practiceCents,
                                          std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    const std::string purchase = PlayerStore::RandomHex(12);
    if (purchase.empty()) return Outcome::Failed;
    const MovementDetail detail{.subName = packId};
    const Outcome charged =
        From(m_ledger.Move(playerId, false, -priceCents, "pack", "pack:" + purchase + ":price", now, detail));
    // Passed on as it is, so the caller can tell NoFunds from a failure; trouble with the credit
    // below is plain Failed and leaves the price uncommitted.
    if (charged != Outcome::Done) return charged;
    const Outcome credited = From(
        m_ledger.Move(playerId, true, practiceCents, "pack", "pack:" + purchase + ":credit", now, detail));
    if (credited != Outcome::Done) return Outcome::Failed;
    return tx.Commit() ? Outcome::Done : Outcome::Failed;
}

// Takes the amount from the balance when the withdrawal is asked for, so pending money cannot be
// spent meanwhile. `record` is filled before the money moves: it describes a kept withdrawal just
// after Done or Repeated.
WalletStore::Outcome WalletStore::Withdraw(const std::string& playerId, std::int64_t amountCents,
                                           const std::string& method, const std::string& details,
                                           const std::string& reference, std::int64_t now,
                                           WithdrawalRecord& record) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    auto earlier = m_db.QueryOne(
        "SELECT id, player_id, amount_cents, method, state, created_at FROM withdrawals WHERE reference = ?1",
        {reference});
    // The same reference answers the withdrawal kept for it, with its present state, and takes no
    // money again.
    if (earlier) {
        record = {earlier->Text(0), earlier->Text(1), earlier->Int(2),
                  earlier->Text(3), earlier->Text(4), earlier->Int(5)};
        return Outcome::Repeated;
    }
    record = {PlayerStore::RandomHex(12), playerId, amountCents, method, "pending", now};
    if (record.id.empty()) return Outcome::Failed;
    const Outcome held =
        From(m_ledger.Move(playerId, false, -amountCents, "withdrawal", "withdrawal:" + record.id, now));
    if (held != Outcome::Done) return held;
    if (!m_db.Execute(
            "INSERT INTO withdrawals (id, player_id, amount_cents, method, details, state, reference,"
            " created_at) VALUES (?1, ?2, ?3, ?4, ?5, 'pending', ?6, ?7)",
            {record.id, playerId, amountCents, method, details, reference, now}))
        return Outcome::Failed;
    return tx.Commit() ? Outcome::Done : Outcome::Failed;
}

// No value means that the query failed, an empty list that nothing is pending. The rowid breaks
// the tie between withdrawals made in one second.
std::optional<std::vector<WithdrawalRecord>> WalletStore::PendingWithdrawals(const std::string& playerId) {
    auto rows = m_db.Query(
        "SELECT id, player_id, amount_cents, method, state, created_at FROM withdrawals"
        " WHERE player_id = ?1 AND state = 'pending' ORDER BY created_at DESC, rowid DESC",
        {playerId});
    if (!rows) return std::nullopt;
    std::vector<WithdrawalRecord> out;
    for (const SqlRow& r : *rows)
        out.push_back({r.Text(0), r.Text(1), r.Int(2), r.Text(3), r.Text(4), r.Int(5)});
    return out;
}

// Undoes a withdrawal: the state, the refund row and the returned amount are committed together.
// One taken as -2'000 comes back as +2'000.
WalletStore::Outcome WalletStore::RefuseWithdrawal(const std::string& withdrawalId,
                                                   const std::string& message, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    auto row =
        m_db.QueryOne("SELECT player_id, amount_cents, state FROM withdrawals WHERE id = ?1", {withdrawalId});
    if (!row) return Outcome::NotFound;
    // Just a pending withdrawal can be refused; this keeps a second refusal from paying back
    // twice.
    if (row->Text(2) != "pending") return Outcome::Repeated;
    const std::string playerId = row->Text(0);
    const std::int64_t amount = row->Int(1);
    if (!m_db.Execute("UPDATE withdrawals SET state = 'refused' WHERE id = ?1", {withdrawalId}) ||
        !m_db.Execute("INSERT INTO refunds (player_id, withdrawal_id, amount_cents, status, message, at)"
                      " VALUES (?1, ?2, ?3, 'APPROVED', ?4, ?5)",
                      {playerId, withdrawalId, amount, message, now}))
        return Outcome::Failed;
    const Outcome moved =
        From(m_ledger.Move(playerId, false, amount, "refund", "refund:" + withdrawalId, now));
    // Repeated is a failure here too, since an earlier refund movement does not fit a withdrawal
    // that was still pending.
    if (moved != Outcome::Done) return Outcome::Failed;
    return tx.Commit() ? Outcome::Done : Outcome::Failed;
}

// Ordered by the growing id, last recorded first, whatever the times say.
std::optional<std::vector<RefundRecord>> WalletStore::Refunds(const std::string& playerId) {
    auto rows = m_db.Query(
        "SELECT withdrawal_id, amount_cents, status, message, at FROM refunds WHERE player_id = ?1 ORDER BY "
        "id DESC",
        {playerId});
    if (!rows) return std::nullopt;
    std::vector<RefundRecord> out;
    for (const SqlRow& r : *rows) out.push_back({r.Text(0), r.Int(1), r.Text(2), r.Text(3), r.Int(4)});
    return out;
}

// One credit per player and code. The row is the first guard; the ledger key, made of the same
// two, is the second, and its Repeated is answered as Used.
WalletStore::Outcome WalletStore::Redeem(const std::string& playerId, const std::string& code, bool practice,
                                         std::int64_t amountCents, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    auto earlier =
        m_db.QueryOne("SELECT 1 FROM promo_redemptions WHERE player_id = ?1 AND code = ?2", {playerId, code});
    if (earlier) return Outcome::Used;
    if (!m_db.Execute("INSERT INTO promo_redemptions (player_id, code, at) VALUES (?1, ?2, ?3)",
                      {playerId, code, now}))
        return Outcome::Failed;
    const Outcome moved =
        From(m_ledger.Move(playerId, practice, amountCents, "promo", "promo:" + playerId + ":" + code, now));
    if (moved != Outcome::Done) return moved == Outcome::Repeated ? Outcome::Used : moved;
    return tx.Commit() ? Outcome::Done : Outcome::Failed;
}

// One row per player: new details replace the old ones, which are not kept.
bool WalletStore::KeepPayoutDetails(const std::string& playerId, const std::string& details,
                                    std::int64_t now) {
    return m_db.Execute(
        "INSERT INTO payout_details (player_id, details, updated_at) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(player_id) DO UPDATE SET details = excluded.details, updated_at = excluded.updated_at",
        {playerId, details, now});
}

std::string WalletStore::PayoutDetails(const std::string& playerId) {
    auto row = m_db.QueryOne("SELECT details FROM payout_details WHERE player_id = ?1", {playerId});
    return row ? row->Text(0) : std::string();
}

// An empty result means failure, with the reason in `error`. A key is 64 hex digits, made from 32
// random bytes.
std::string WalletStore::LoadOrCreateKey(const std::filesystem::path& file, std::string& error) {
    constexpr std::size_t KEY_HEX = 64;
    {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::string key(std::istreambuf_iterator<char>(in), {});
            while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
            // Just lowercase digits count; a key of 63 digits or with a capital "A" is taken as
            // damaged.
            if (key.size() == KEY_HEX && key.find_first_not_of("0123456789abcdef") == std::string::npos) {
                std::error_code ec;
                // An existing file is narrowed to its owner as well; `ec` is there so that a
                // failure does not throw.
                std::filesystem::permissions(
                    file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
                return key;
            }
            // The damaged file is left alone: a new key written over it would lose the old content
            // for good.
            error = "the key file " + file.string() + " is damaged; remove it to make a new one";
            return {};
        }
    }
    std::string key = PlayerStore::RandomHex(KEY_HEX / 2);
    // Written beside with the owner's permissions before any byte is in it, then renamed into place.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = fd >= 0 && !key.empty();
    // The mode given to open holds only for a file it creates; one left by an earlier run keeps
    // its own, so it is set again before the key goes in.
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        // A short write counts as a failure, and the sync comes before the rename so that the
        // final name does not stand for content not yet on the disk.
        ok =
            ok && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
        // Closed first and combined after, so the descriptor is released on failure as well.
        ok = ::close(fd) == 0 && ok;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temporary, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        error = "the key could not be written to " + file.string();
        return {};
    }
    return key;
}

}  // namespace BackEnd
