#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

// Friendships and the requests that lead to them, in the back end's database. A request goes
// from one player to another; accepted, it becomes a friendship both players see.
class FriendStore {
public:
    enum class RequestOutcome { Sent, AlreadyFriends, AlreadyAsked, AskedByOther, Failed };
    enum class AnswerOutcome { Done, NoRequest, Failed };

    explicit FriendStore(Database& db) : m_db(db) {}

    bool Prepare();
    RequestOutcome Request(const std::string& from, const std::string& to, std::int64_t now);
    // The answer of `to` to the request of `from`: an acceptance makes the friendship, a
    // refusal drops the request.
    AnswerOutcome Answer(const std::string& to, const std::string& from, bool accept);
    // Ends a friendship or a pending request between the two, either way; false when none.
    std::optional<bool> Remove(const std::string& player, const std::string& other);
    // Every friendship and request of the player, as when the account goes.
    bool RemoveAll(const std::string& player);

    // The ids of the player's friends, of the players asked by them, and of those asking them.
    std::optional<std::vector<std::string>> Friends(const std::string& player);
    std::optional<std::vector<std::string>> SentBy(const std::string& player);
    std::optional<std::vector<std::string>> ReceivedBy(const std::string& player);

private:
    std::optional<std::vector<std::string>> Ids(const std::string& sql, const std::string& player);

    Database& m_db;
};

}  // namespace BackEnd
