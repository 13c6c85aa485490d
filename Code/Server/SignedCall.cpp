/*
 * Runs one GET through the server manager and waits for it; both callbacks co-own the answer, so
 * it lives as long as they might write to it.
 */
#include "Code/Server/SignedCall.h"

#include "Code/Server/ServerDataManager.h"

namespace VEDErire::Endpoint {

Engine::Routine Get(ServerDataManager* server, std::string url, std::string query,
                    std::shared_ptr<Answer> answer) {
    Engine::Routine get = server->AWSGet(
        std::move(url), [answer](const std::string& reply) { answer->reply = reply; }, std::move(query),
        [answer](const FullLocalizedError& error) { answer->error = error; });
    co_await std::move(get);
}

}  // namespace VEDErire::Endpoint
