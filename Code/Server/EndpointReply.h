#pragma once

// What every endpoint family needs: escaping ids and texts for a request, the address of a
// path, starting a routine on the app, and reading a reply into a record without logging it.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;

namespace Endpoint {

// A path segment or query value from typed or server-sent text, percent-encoded.
std::string Escape(std::string_view value);

// Form escaping, as the server reads these texts back: UTF-8 percent-encoding, a space as "+".
std::string FormEscape(std::string_view value);

// The server's address for a path; empty while the server has none (or there is no server).
std::string Url(const ServerDataManager* server, std::string_view path);

// The family's data manager, else the app's one (which may come later than the family).
DataManager* Data(DataManager* known);

// Runs a family's routine on the app; false, with an error line, when no app runs it.
bool StartOnApp(std::string_view family, const char* name, Engine::Routine routine);

// Whether a reply is the transport's "ERROR" text.
bool IsErrorReply(const std::string& reply);

// Runs a routine on the family's own app host, which needs a server too; an error line names what
// is dropped when either is missing.
void StartOnHost(ZUVManager* host, bool hasServer, std::string_view family, const char* name,
                 Engine::Routine routine);

// One error line for a reply that could not be read: by its family, what it is and, where the
// family counts them, its size; never by its content.
void LogUnreadable(std::string_view family, std::string_view what, std::optional<std::size_t> bytes,
                   std::string_view note);

// Reads a reply into a new record; nullopt (logged with its size) when it cannot be. The note ends
// the log line, e.g. "; nothing is kept".
template <class T>
std::optional<T> ReadRecord(const std::string& reply, std::string_view family, std::string_view what,
                            std::string_view note = {}) {
    std::optional<T> record = Engine::Json::FromJson<T>(reply);
    if (!record) LogUnreadable(family, what, reply.size(), note);
    return record;
}

// The same for a reply that may be the transport's "ERROR", which the transport has logged already.
template <class T>
std::optional<T> ReadRecordUnlessError(const std::string& reply, std::string_view family,
                                       std::string_view what) {
    if (IsErrorReply(reply)) return std::nullopt;
    std::optional<T> record = Engine::Json::FromJson<T>(reply);
    if (!record) LogUnreadable(family, what, std::nullopt, {});
    return record;
}

}  // namespace Endpoint
}  // namespace VEDErire
