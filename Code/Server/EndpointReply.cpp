#include "Code/Server/EndpointReply.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire::Endpoint {

std::string Escape(std::string_view value) {
    return ServerDataManager::EscapeQueryValue(value);
}

std::string FormEscape(std::string_view value) {
    std::string escaped = Escape(value);
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped.compare(i, 3, "%20") == 0) {
            out += '+';
            i += 2;
        } else {
            out += escaped[i];
        }
    }
    return out;
}

std::string Url(const ServerDataManager* server, std::string_view path) {
    const std::string base = server ? server->BASE_API_URL() : std::string();
    return base.empty() ? std::string() : base + std::string(path);
}

DataManager* Data(DataManager* known) {
    if (known) return known;
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

bool StartOnApp(std::string_view family, const char* name, Engine::Routine routine) {
    ZUVManager* host = ZUVManager::Instance();
    if (!host) {
        Engine::Debug::LogError(std::string(family) + ": no app manager runs " + name + "; it is dropped");
        return false;
    }
    host->StartRoutine(name, std::move(routine));
    return true;
}

void StartOnHost(ZUVManager* host, bool hasServer, std::string_view family, const char* name,
                 Engine::Routine routine) {
    if (!host || !hasServer) {
        Log::Show(std::string(family) + ": no app manager runs " + name + "; it is dropped",
                  Log::LogType::ERROR);
        return;
    }
    host->StartRoutine(name, std::move(routine));
}

bool IsErrorReply(const std::string& reply) {
    return reply == ServerDataManager::ERROR;
}

void LogUnreadable(std::string_view family, std::string_view what, std::optional<std::size_t> bytes,
                   std::string_view note) {
    std::string line = std::string(family) + ": the " + std::string(what) + " reply could not be read";
    if (bytes) line += " (" + std::to_string(*bytes) + " bytes)";
    line += note;
    Log::Show(line, Log::LogType::ERROR);
}

}  // namespace VEDErire::Endpoint
