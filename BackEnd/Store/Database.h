#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace BackEnd {

// A value bound to a statement or read from a row.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

struct SqlRow {
    std::vector<SqlValue> columns;

    std::int64_t Int(std::size_t i) const;
    double Real(std::size_t i) const;
    std::string Text(std::size_t i) const;  // empty for NULL
    bool IsNull(std::size_t i) const;
};

// One SQLite file in WAL mode. Every statement is prepared and takes its values as bound
// parameters; no SQL is ever built from input. A statement is prepared once and kept for the
// next run of the same text. Used from one thread at a time.
class Database {
public:
    // Empty, with `error` set, when the file cannot be opened or its schema not made.
    static std::unique_ptr<Database> Open(const std::string& path, std::string& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs a statement with its parameters ("?1", "?2" ...); false, with LastError, on failure.
    bool Execute(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    // The rows of a query; nullopt on failure.
    std::optional<std::vector<SqlRow>> Query(const std::string& sql,
                                             const std::vector<SqlValue>& parameters = {});
    std::optional<SqlRow> QueryOne(const std::string& sql, const std::vector<SqlValue>& parameters = {});
    std::int64_t Changes() const;
    const std::string& LastError() const { return m_error; }

    // BEGIN IMMEDIATE, the write lock taken at once; inside an open transaction a savepoint, so
    // that an inner change can fail alone while the outer one goes on.
    bool Begin();
    bool Commit();  // RELEASE of the innermost savepoint, or COMMIT of the outermost transaction
    void Rollback();
    // Open transactions and savepoints.
    int Depth() const { return m_depth; }
    // SQLite ends a transaction by itself on some errors (a full disk, an I/O error): true when a
    // transaction was open and is gone, and then the depth starts again from none.
    bool TransactionLost();

private:
    explicit Database(sqlite3* db) : m_db(db) {}
    // The statement of `sql` with its parameters bound, from the cache when it was run before;
    // `cached` tells whether it goes back there (reset) or is finalized after its run.
    sqlite3_stmt* Prepare(const std::string& sql, const std::vector<SqlValue>& parameters, bool& cached);
    void Done(sqlite3_stmt* statement, bool cached);

    sqlite3* m_db = nullptr;
    std::string m_error;
    int m_depth = 0;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

// Commits when Commit is called, rolls back otherwise: a change is all there or not at all.
class Transaction {
public:
    explicit Transaction(Database& db) : m_db(db), m_open(db.Begin()) {}
    ~Transaction() {
        if (m_open) m_db.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool Ok() const { return m_open; }
    bool Commit() {
        if (!m_open) return false;
        m_open = false;
        return m_db.Commit();
    }

private:
    Database& m_db;
    bool m_open;
};

}  // namespace BackEnd
