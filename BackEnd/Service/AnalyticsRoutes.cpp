// What the app reports: the server copy of its events ("analytics-events"), the platform's events
// ("player/events", and "player/events/public" before a sign-in) and the install-attribution record
// ("auth/vederire/set-initial-data", signed with the app's own key pair), kept in the store.
#include <string>
#include <string_view>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Codec/JsonRecord.h"

namespace BackEnd {
namespace {

// An event's body: far more than any event the app sends, little enough to keep many.
constexpr std::size_t MAX_BODY = 16 * 1024;
constexpr std::size_t MAX_NAME = 200;

std::optional<HttpReply> RefuseBody(const std::string& body) {
    if (body.size() > MAX_BODY)
        return HttpReply::JsonError(413, "the body is larger than " + std::to_string(MAX_BODY) + " bytes");
    return std::nullopt;
}

// The object's text member `key`; none when it is missing, not a text, empty or too long.
std::optional<std::string> Name(const Engine::Json::Value& object, std::string_view key) {
    std::string_view text;
    if (!object.Find(key).GetString(text) || text.empty() || text.size() > MAX_NAME) return std::nullopt;
    return std::string(text);
}

}  // namespace

HttpReply ApiRoutes::AnalyticsEvent(const Call& call) {
    if (std::optional<HttpReply> refusal = RefuseBody(call.request.body)) return *refusal;
    Engine::Json::Document doc;
    if (!doc.Parse(call.request.body) || !doc.Root().IsObject())
        return HttpReply::JsonError(400, "the event is not a JSON object");
    const Engine::Json::Value root = doc.Root();
    std::optional<std::string> name = Name(root, "evtName");
    if (!name) return HttpReply::JsonError(400, "\"evtName\" must be a text of 1 to 200 characters");
    if (Engine::Json::Value data = root.Find("evtData"); data && !data.IsObject())
        return HttpReply::JsonError(400, "\"evtData\" must be an object");
    std::string_view identity;
    if (root.Find("identity").GetString(identity) && !identity.empty() && identity != call.playerId)
        return HttpReply::JsonError(403, "the event names another player");
    if (!m_analytics.AddEvent({call.playerId, call.route, *name, call.request.body, m_clock()}))
        return HttpReply::JsonError(500, "the event could not be stored");
    return HttpReply::Json(200, "{}");
}

HttpReply ApiRoutes::PlayerEvent(const Call& call) {
    if (std::optional<HttpReply> refusal = RefuseBody(call.request.body)) return *refusal;
    Engine::Json::Document doc;
    if (!doc.Parse(call.request.body) || !doc.Root().IsObject())
        return HttpReply::JsonError(400, "the event is not a JSON object");
    std::optional<std::string> name = Name(doc.Root(), "eventName");
    if (!name) return HttpReply::JsonError(400, "\"eventName\" must be a text of 1 to 200 characters");
    if (!doc.Root().Find("deviceId").IsObject())
        return HttpReply::JsonError(400, "\"deviceId\" must be an object");
    if (!m_analytics.AddEvent({call.playerId, call.route, *name, call.request.body, m_clock()}))
        return HttpReply::JsonError(500, "the event could not be stored");
    return HttpReply::Json(200, "{}");
}

HttpReply ApiRoutes::InitialData(const Call& call) {
    if (std::optional<HttpReply> refusal = RefuseBody(call.request.body)) return *refusal;
    Engine::Json::Document doc;
    if (!doc.Parse(call.request.body) || !doc.Root().IsObject())
        return HttpReply::JsonError(400, "the record is not a JSON object");
    // Every member the app sends is a text.
    for (Engine::Json::Value member = doc.Root().FirstChild(); member; member = member.Next()) {
        std::string_view text;
        if (!member.GetString(text)) return HttpReply::JsonError(400, "the record's members must be texts");
    }
    std::string_view playerId;
    doc.Root().Find("playerId").GetString(playerId);
    if (!playerId.empty() && !m_players.FindPlayer(std::string(playerId)))
        return HttpReply::JsonError(404, "the record names no player of this back end");
    const std::string id = m_analytics.KeepAttribution(std::string(playerId), call.request.body, m_clock());
    if (id.empty()) return HttpReply::JsonError(500, "the record could not be stored");
    // The app keeps the reply's text as its analytics id.
    return HttpReply{200, {{"Content-Type", "text/plain"}}, id};
}

}  // namespace BackEnd
