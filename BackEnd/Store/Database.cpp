/*
 * Runs SQL texts on one SQLite connection and hands the results back as rows of variants. Query is
 * the path of every statement: Prepare finds or compiles it and binds the values, the step loop
 * copies the rows out, and Done resets or finalizes it. Begin, Commit and Rollback send their own
 * SQL down the same path and share m_depth, which decides between a real transaction and a
 * savepoint. A statement that fails leaves SQLite's message in m_error.
 */
#include "BackEnd/Store/Database.h"

#include <sqlite3.h>

namespace BackEnd {

namespace {

// The texts of the code are few; a bound keeps a run of generated ones from growing the cache.
constexpr std::size_t MAX_CACHED_STATEMENTS = 512;

}  // namespace

// Reading never fails: an index past the end, a NULL and a text all give 0. A text is not parsed,
// so a stored "12" reads as 0 here, while a real is cut toward zero, 2.9 to 2.
std::int64_t SqlRow::Int(std::size_t i) const {
    if (i >= columns.size()) return 0;
    if (auto* v = std::get_if<std::int64_t>(&columns[i])) return *v;
    if (auto* d = std::get_if<double>(&columns[i])) return static_cast<std::int64_t>(*d);
    return 0;
}

double SqlRow::Real(std::size_t i) const {
    if (i >= columns.size()) return 0;
    if (auto* d = std::get_if<double>(&columns[i])) return *d;
    if (auto* v = std::get_if<std::int64_t>(&columns[i])) return static_cast<double>(*v);
    return 0;
}

// Integers are written in decimal, but a real gives an empty string, just as NULL does.
std::string SqlRow::Text(std::size_t i) const {
    if (i >= columns.size()) return {};
    if (auto* s = std::get_if<std::string>(&columns[i])) return *s;
    if (auto* v = std::get_if<std::int64_t>(&columns[i])) return std::to_string(*v);
    return {};
}

bool SqlRow::IsNull(std::size_t i) const {
    return i >= columns.size() || std::holds_alternative<std::nullptr_t>(columns[i]);
}

std::unique_ptr<Database> Database::Open(const std::string& path, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when the open fails; it carries the message and
        // still has to be closed. Only without memory is it null, and closing null does nothing.
        error = raw ? sqlite3_errmsg(raw) : "out of memory";
        sqlite3_close(raw);
        return nullptr;
    }
    // From here the object owns the connection, so the early returns below close it through the
    // destructor.
    std::unique_ptr<Database> db(new Database(raw));
    // A lock held by another connection is waited for up to 5000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(raw, 5000);
    // WAL keeps every committed change through a kill; FULL syncs each commit to the disk.
    auto mode = db->QueryOne("PRAGMA journal_mode=WAL");
    // SQLite reports a refused switch by answering with the mode still in force, not with an
    // error, so the answer itself is compared.
    if (!mode || mode->Text(0) != "wal") {
        error = "the database cannot use WAL mode: " + db->LastError();
        return nullptr;
    }
    // SQLite keeps foreign_keys per connection and ignores a change to it inside a transaction, so
    // it is set on each open, before any Begin.
    if (!db->Execute("PRAGMA synchronous=FULL") || !db->Execute("PRAGMA foreign_keys=ON")) {
        error = db->LastError();
        return nullptr;
    }
    return db;
}

Database::~Database() {
    // The cache owns its statements; one left unfinalized would keep the connection alive after
    // sqlite3_close_v2.
    for (auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

sqlite3_stmt* Database::Prepare(const std::string& sql, const std::vector<SqlValue>& parameters,
                                bool& cached) {
    sqlite3_stmt* statement = nullptr;
    auto known = m_statements.find(sql);
    cached = known != m_statements.end();
    if (cached) {
        statement = known->second;
    } else {
        // On a miss the flag turns from "was found" into "will be kept". With 512 texts held, the
        // next new one is compiled for a single run and Done finalizes it; nothing is evicted.
        cached = m_statements.size() < MAX_CACHED_STATEMENTS;
        if (sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()),
                               cached ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr) != SQLITE_OK) {
            m_error = sqlite3_errmsg(m_db);
            sqlite3_finalize(statement);
            return nullptr;
        }
        // An empty text compiles to no statement: nothing to keep.
        if (!statement) {
            cached = false;
        } else if (cached) {
            m_statements.emplace(sql, statement);
        }
    }
    if (!statement) {
        m_error = "no statement in the text";
        return nullptr;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite counts parameters from 1, so parameters[0] fills ?1.
        int index = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        const SqlValue& value = parameters[i];
        if (std::holds_alternative<std::nullptr_t>(value))
            rc = sqlite3_bind_null(statement, index);
        else if (auto* v = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(statement, index, *v);
        else if (auto* d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(statement, index, *d);
        else {
            const std::string& s = std::get<std::string>(value);
            // The parameters outlive the run, and the bindings are cleared after it.
            rc = sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) {
            // The message is copied before Done, whose calls may replace it.
            m_error = sqlite3_errmsg(m_db);
            Done(statement, cached);
            return nullptr;
        }
    }
    return statement;
}

void Database::Done(sqlite3_stmt* statement, bool cached) {
    if (!cached) {
        sqlite3_finalize(statement);
        return;
    }
    // Without the reset SQLite would refuse new bindings on a statement stopped halfway, and an
    // unfinished read would stay open. Clearing drops the pointers into the caller's strings,
    // which are about to go.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// All rows are copied before the return, so the caller can run other statements while walking
// them. A statement that yields no rows gives an empty vector; nullopt means failure alone, and a
// failure midway drops the rows already read.
std::optional<std::vector<SqlRow>> Database::Query(const std::string& sql,
                                                   const std::vector<SqlValue>& parameters) {
    bool cached = false;
    sqlite3_stmt* statement = Prepare(sql, parameters, cached);
    if (!statement) return std::nullopt;
    std::vector<SqlRow> rows;
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            m_error = sqlite3_errmsg(m_db);
            Done(statement, cached);
            return std::nullopt;
        }
        SqlRow row;
        int count = sqlite3_column_count(statement);
        for (int c = 0; c < count; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row.columns.emplace_back(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_NULL:
                    row.columns.emplace_back(nullptr);
                    break;
                // Texts and blobs both land here. The text is fetched before its size because the
                // fetch may convert the value; taking the size explicitly keeps zero bytes inside
                // it.
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    int size = sqlite3_column_bytes(statement, c);
                    row.columns.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(size)));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    Done(statement, cached);
    return rows;
}

// No row and a failed query both give nullopt; a caller that must tell them apart uses Query.
std::optional<SqlRow> Database::QueryOne(const std::string& sql, const std::vector<SqlValue>& parameters) {
    auto rows = Query(sql, parameters);
    if (!rows || rows->empty()) return std::nullopt;
    return std::move(rows->front());
}

bool Database::Execute(const std::string& sql, const std::vector<SqlValue>& parameters) {
    return Query(sql, parameters).has_value();
}

bool Database::TransactionLost() {
    // SQLite is in autocommit mode exactly when no transaction is open, so a depth above 0
    // together with autocommit means the transaction is gone.
    if (m_depth == 0 || !sqlite3_get_autocommit(m_db)) return false;
    m_depth = 0;
    return true;
}

// Counts the rows of the latest INSERT, UPDATE or DELETE. A SELECT does not reset it, so it is
// read right after the statement it concerns.
std::int64_t Database::Changes() const {
    return sqlite3_changes64(m_db);
}

namespace {

// The number is the depth before the savepoint was opened: the second Begin runs at depth 1 and
// makes level1, and Commit at depth 2 releases level1.
std::string SavepointName(int depth) {
    return "level" + std::to_string(depth);
}

}  // namespace

bool Database::Begin() {
    if (!Execute(m_depth == 0 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT " + SavepointName(m_depth)))
        return false;
    // The depth grows only on success, so a failed Begin must not be paired with a Commit or
    // Rollback.
    ++m_depth;
    return true;
}

bool Database::Commit() {
    if (m_depth == 0) return false;
    if (m_depth == 1) {
        if (!Execute("COMMIT")) {
            // A failed COMMIT leaves the transaction open: end it so the next Begin starts clean.
            std::string error = m_error;
            Execute("ROLLBACK");
            m_error = std::move(error);
            m_depth = 0;
            return false;
        }
        m_depth = 0;
        return true;
    }
    // Releasing an inner level only hands its changes to the level around it, which can still undo
    // them.
    if (Execute("RELEASE " + SavepointName(m_depth - 1))) {
        --m_depth;
        return true;
    }
    // Rollback lowers the depth itself, so the level is closed on this path too.
    Rollback();
    return false;
}

void Database::Rollback() {
    if (m_depth == 0) return;
    --m_depth;
    if (m_depth == 0) {
        Execute("ROLLBACK");
        return;
    }
    const std::string name = SavepointName(m_depth);
    // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE after it takes it
    // off the stack, in step with m_depth.
    Execute("ROLLBACK TO " + name);
    Execute("RELEASE " + name);
}

}  // namespace BackEnd
