/*
 * Loads, changes and writes the catalogue of recordings, and sends rig errors to the console and
 * the crash reporter. The login event runs LoadSession, which fills m_device and sets m_loaded;
 * until then SaveJson writes nothing. ShareRecords and FileForm convert between the by-value lists
 * in the file and the shared records used in memory. Those records are found by pointer, so a
 * freshly read catalogue must take back the objects that other stages still hold. The add and
 * finish methods change memory only, and the caller saves afterwards.
 */
#include "Code/Recording/Rig/JsonSaver.h"

#include <algorithm>

#include "Code/Account/LoginGoogleView.h"
#include "Code/Recording/Rig/Constants.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/CrashReporter.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire::RecordScreen {

namespace JsonStructure::Local {
int64_t FileTimeUtcNow() {
    // Both clocks count in 100 ns steps and differ only in their start. One second after the
    // epoch, ticks are 504'911'232'010'000'000 and the result is 10'000'000.
    return Engine::DateTime::UtcNow().ticks - FILE_TIME_EPOCH_TICKS;
}
}  // namespace JsonStructure::Local

using namespace Constants;
using JsonStructure::Local::FileTimeUtcNow;

namespace {

std::string Home(const char* format) {
    return StringUtilities::FormatPlaceholders(format, {Engine::DataFolder::Path()});
}

// The lists the file holds, filled from the shared records for a write.
JsonSaver::Device FileForm(const JsonSaver::Device& device) {
    // This copies the shared pointers, not the records behind them. The value lists are filled in
    // the copy alone, so those in m_device stay empty.
    JsonSaver::Device copy = device;
    for (JsonSaver::User& user : copy.users)
        for (JsonSaver::Game& game : user.games) {
            game.pendingMovies.clear();
            game.lostMovies.clear();
            for (const auto& info : game.pending) game.pendingMovies.push_back(*info);
            for (const auto& info : game.lost) game.lostMovies.push_back(*info);
        }
    return copy;
}

// The read lists turned into shared records.
void ShareRecords(JsonSaver::Device& device) {
    for (JsonSaver::User& user : device.users)
        for (JsonSaver::Game& game : user.games) {
            game.pending.clear();
            game.lost.clear();
            for (auto& info : game.pendingMovies)
                game.pending.push_back(std::make_shared<JsonSaver::MovieInfo>(std::move(info)));
            for (auto& info : game.lostMovies)
                game.lost.push_back(std::make_shared<JsonSaver::MovieInfo>(std::move(info)));
            // The loops above moved the contents out and left hollow records behind, which must
            // not stay in the lists.
            game.pendingMovies.clear();
            game.lostMovies.clear();
        }
}

// Shared pointers compare by address: a different record with the same match id stays in the list.
void RemoveRecord(std::vector<JsonSaver::MovieRef>& list, const JsonSaver::MovieRef& info) {
    std::erase(list, info);
}

}  // namespace

std::string JsonSaver::HomePath() {
    return Home(Paths::HOME_PATH_FORMAT);
}
std::string JsonSaver::InfoPath() {
    return Home(Paths::HOME_INFO_PATH_FORMAT);
}

void JsonSaver::Start() {
    // Queue registers CheckBackups for the same event, and LoadUnfinishedMovies finds records only
    // once LoadSession has filled m_device.
    if (m_dealer) m_dealer->AddUserLoggedListener([this] { LoadSession(); });
}

JsonSaver::User JsonSaver::NewUser() const {
    User user;
    user.id = m_userId;
    if (m_dealer) {
        user.name = m_dealer->GetUserNickname();
        user.mail = m_dealer->GetUserEmail();
    }
    return user;
}

void JsonSaver::LoadSession() {
    // Both ids must be set before ReadJson, which uses m_userId to file a read error under the
    // right user.
    m_gameId = m_dealer ? m_dealer->GetGameID() : std::string();
    m_userId = m_dealer ? m_dealer->GetUserID() : std::string();
    m_device = ReadJson();
    m_loaded = true;
    // An entry that already has this id is returned as stored, with its old name and mail. The
    // reference points into m_device.users and would dangle if another user were added to that
    // list.
    User& user = GetOrAddNew(m_userId, m_device.users, NewUser());
    Game game;
    game.id = m_gameId;
    // The product name is looked up only when the game is new, since GetOrAddNew drops the passed
    // entry if the id is already listed.
    if (std::find_if(user.games.begin(), user.games.end(),
                     [this](const Game& g) { return g.id == m_gameId; }) == user.games.end())
        game.name = LoginGoogleView::ProductName();
    GetOrAddNew(m_gameId, user.games, std::move(game));
    // Recordings some stage still holds keep their own records: the catalogue takes those back
    // in place of the copies just read, so it goes on seeing their changes.
    if (!m_dealer) return;
    for (Movie* movie : m_dealer->GetAllMovies()) {
        // The copy just read is another object, so only the match id can pair it with the live
        // one. Without the swap, FinishMovie and AddLostMovie would search for a pointer the
        // catalogue does not contain.
        const MovieRef& live = movie->movie;
        if (!live) continue;
        for (User& each : m_device.users)
            for (Game& entry : each.games)
                for (MovieRef& record : entry.pending)
                    if (entry.id == m_gameId && record->matchId == live->matchId) record = live;
    }
}

// Returns the stored catalogue, or a new one for this device when there is no file or it cannot be
// read or parsed. A missing file counts as a normal first start and leaves no error entry.
// m_device is left alone; LoadSession assigns it.
JsonSaver::Device JsonSaver::ReadJson() {
    const std::string path = InfoPath();
    std::optional<Log> failure;
    if (Engine::DataFolder::Exists(path)) {
        std::optional<std::string> text = Engine::DataFolder::ReadText(path);
        std::string error = text ? std::string() : std::string("the file could not be read");
        std::optional<Device> read;
        if (text) read = Engine::Json::FromJson<Device>(*text, &error);
        if (read) {
            ShareRecords(*read);
            Engine::Debug::Log("VEDErire.RecordScreen: READ -> " + std::to_string(text->size()) + " bytes");
            return std::move(*read);
        }
        failure = Log{ErrorCodes::ERS006, FileTimeUtcNow(),
                      StringUtilities::FormatPlaceholders("{0} - {1}", {ErrorMessages::ERS006, error}), ""};
    }
    RigFiles::MakeFolder(HomePath());
    Device device;
    device.device = Engine::Device::UniqueIdentifier();
    if (failure) {
        // AddLog only prints and reports, whereas an entry placed in the user's logs reaches the
        // file with the next save. This also creates the user, which LoadSession then finds by id.
        GetOrAddNew(m_userId, device.users, NewUser()).logs.push_back(*failure);
        PrintLogOnConsole(*failure);
    }
    Engine::Debug::Log("VEDErire.RecordScreen: READ -> " +
                       std::to_string(Engine::Json::ToJson(FileForm(device)).size()) + " bytes");
    return device;
}

void JsonSaver::SaveJson() {
    // Before the first load m_device is empty, and writing it would replace the stored recordings
    // with nothing.
    if (!m_loaded) return;
    const std::string text = Engine::Json::ToJson(FileForm(m_device));
    // The size only: the catalogue names players and their e-mail addresses.
    Engine::Debug::Log("VEDErire.RecordScreen: WRITE -> " + std::to_string(text.size()) + " bytes");
    Engine::DataFolder::WriteFileAtomic(InfoPath(), std::string_view(text));
}

// The result points into m_device, so it must not be kept across a LoadSession, which replaces the
// whole device. The same holds for CurrentGame.
JsonSaver::User* JsonSaver::CurrentUser() {
    if (!m_loaded) return nullptr;
    for (User& user : m_device.users)
        if (user.id == m_userId) return &user;
    return nullptr;
}

JsonSaver::Game* JsonSaver::CurrentGame() {
    User* user = CurrentUser();
    if (!user) return nullptr;
    for (Game& game : user->games)
        if (game.id == m_gameId) return &game;
    return nullptr;
}

void JsonSaver::AddPendingMovie(const MovieRef& info) {
    // With no session loaded there is no current game and the record is not listed.
    if (Game* game = CurrentGame()) game->pending.push_back(info);
}

// Looks through all users, because recordings left by another player of this game are processed
// too. The action may change the lists inside its Game, but must not add or remove games or users
// while these loops walk them. If no pending list holds the record, the action does not run.
void JsonSaver::FindGameByMovieAndDo(const MovieRef& info, const std::function<void(Game&)>& action) {
    for (User& user : m_device.users)
        for (Game& game : user.games)
            if (game.id == m_gameId &&
                std::find(game.pending.begin(), game.pending.end(), info) != game.pending.end())
                action(game);
}

void JsonSaver::AddLostMovie(const MovieRef& info) {
    FindGameByMovieAndDo(info, [&info](Game& game) {
        game.lost.push_back(info);
        RemoveRecord(game.pending, info);
    });
}

void JsonSaver::FinishMovie(const MovieRef& info) {
    FindGameByMovieAndDo(info, [&info](Game& game) { RemoveRecord(game.pending, info); });
}

std::vector<JsonSaver::MovieRef> JsonSaver::LoadUnfinishedMovies() {
    std::vector<MovieRef> result;
    for (User& user : m_device.users)
        for (Game& game : user.games) {
            if (game.id != m_gameId) continue;
            for (const MovieRef& info : game.pending) {
                // Raises the signed-in player's own recordings above those of others in the
                // queue's choice. Two records stored with priority 0 come out as 1 for the player
                // and 0 for someone else, and the next sign-in makes it 2. The change is made on
                // the shared record, so the next save keeps it.
                if (user.id == m_userId) ++info->priority;
                result.push_back(info);
            }
        }
    return result;
}

// Covers other users and games as well, because Queue::RemoveOrphanFolders deletes folders whose
// names are not known. The names go through Movie::FolderName to match those on disk.
std::vector<std::string> JsonSaver::ListedFolders() const {
    std::vector<std::string> names;
    for (const User& user : m_device.users)
        for (const Game& game : user.games) {
            for (const MovieRef& info : game.pending) names.push_back(Movie::FolderName(info->matchId));
            for (const MovieRef& info : game.lost) names.push_back(Movie::FolderName(info->matchId));
        }
    return names;
}

void JsonSaver::AddLog(const std::string& code, const std::string& message, const std::string& stackTrace,
                       const MovieInfo* movieInfo) {
    const Log log{code, FileTimeUtcNow(), message, stackTrace};
    PrintLogOnConsole(log);
    // A null movieInfo is allowed and gives an empty match id.
    ReportToCrashReporter(code, message, stackTrace, movieInfo ? movieInfo->matchId : std::string());
}

void JsonSaver::PrintLogOnConsole(const Log& log) {
    Engine::Debug::LogError(StringUtilities::FormatPlaceholders(
        "VEDErire.RecordScreen: ERROR -> code ={0}\n message={1}\n stacktrace={2}",
        {log.code, log.message, log.stackTrace}));
}

void JsonSaver::ReportToCrashReporter(const std::string& code, const std::string& message,
                                      const std::string& stackTrace, const std::string& matchId) {
    // Null before the first sign-in; the report then goes out with an empty user id.
    const User* user = CurrentUser();
    const std::string userId = user ? user->id : std::string();
    // Reports carry ids only: the nickname and the e-mail address stay out, their keys empty.
    const std::string nickname, email;
    Engine::CrashReporter::Log(message);
    Engine::CrashReporter::SetCustomKey(AnalyticsKeys::DEVICE_ID, m_device.device);
    Engine::CrashReporter::SetCustomKey(AnalyticsKeys::USER_ID, userId);
    Engine::CrashReporter::SetCustomKey(AnalyticsKeys::USER_NICKNAME, nickname);
    Engine::CrashReporter::SetCustomKey(AnalyticsKeys::USER_EMAIL, email);
    // The placeholders run in pairs of label and value, eight pairs for {0} to {15}, so the list
    // below must keep that order.
    Engine::CrashReporter::RecordException(StringUtilities::FormatPlaceholders(
        "VEDErire.RecordScreen:\n{0}:{1}  \n{2}:{3} \n{4}:{5} \n{6}:{7} \n{8}:{9} \n{10}:{11} \n{12}:{13} "
        "\n{14}:{15}",
        {AnalyticsKeys::ERROR_CODE, code, AnalyticsKeys::MESSAGE, message, AnalyticsKeys::DEVICE_ID,
         m_device.device, AnalyticsKeys::MATCH_ID, matchId, AnalyticsKeys::USER_ID, userId,
         AnalyticsKeys::USER_NICKNAME, nickname, AnalyticsKeys::USER_EMAIL, email, AnalyticsKeys::STACK_TRACE,
         stackTrace}));
}

}  // namespace VEDErire::RecordScreen
