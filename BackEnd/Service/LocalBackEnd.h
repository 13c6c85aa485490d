#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Core/ServerCore.h"
#include "BackEnd/Store/ReplayStore.h"

namespace BackEnd {

// The back end `./zuv run` plays against: the server contract the app's endpoint families speak,
// on the HTTPS/WSS server core, with its state in one SQLite file of its data folder. The requests
// run on one store thread, the changes of many committed with one sync to the disk; a reply is sent
// once its change is stored.
class LocalBackEnd {
public:
    struct Options {
        std::filesystem::path dataFolder;    // the database, the authority, the app's settings file
        std::filesystem::path assetsFolder;  // the start-up files (Assets/BackEnd)
        std::uint16_t httpsPort = 0;         // 0: a free port
        std::uint16_t wssPort = 0;
        std::size_t bodyLimit = 1024 * 1024;  // a larger request body gets 413
        // Accounts (quick ones and sign-ups) one client address may make a minute; 0: no limit.
        int accountsPerMinute = 20;
        ServerCore::Limits connections;       // deadlines and the cap per client
        unsigned ioThreads = 0;               // TLS and HTTP threads; 0: one per core, at most 4
        // Unix seconds now; the system clock unless a test sets another.
        std::function<std::int64_t()> clock;
        // Failed sign-ins: once this many fell in the window, for one e-mail or from one client,
        // the next ones are refused until the oldest leaves the window.
        int signInFailuresPerEmail = 5;
        int signInFailuresPerClient = 20;
        std::int64_t signInWindowSeconds = 15 * 60;
        // What the uploads of recordings and the frame blocks may hold.
        RecordingLimits recording;
    };

    // Nothing with `error` set when the folder, the database, the authority or the ports fail.
    static std::unique_ptr<LocalBackEnd> Start(Options options, std::string& error);
    ~LocalBackEnd();
    LocalBackEnd(const LocalBackEnd&) = delete;
    LocalBackEnd& operator=(const LocalBackEnd&) = delete;

    std::string ApiHost() const;     // "https://127.0.0.1:PORT", the app's apiHost
    std::string BaseUrl() const;     // ApiHost() + "/"
    std::string WsUrl() const;       // "wss://127.0.0.1:PORT/"
    std::string ContentUrl() const;  // where the content-network files are served
    std::filesystem::path AuthorityFile() const;
    std::uint16_t HttpsPort() const;
    std::uint16_t WssPort() const;

    // The app's settings override (what ZUV_SETTINGS names): its API hosts of every environment,
    // its content network and its push channel on this back end, and its authority trusted.
    std::string AppSettingsJson() const;
    // Written into the data folder as "app-settings.json"; nullopt with `error` on failure.
    std::optional<std::filesystem::path> WriteAppSettings(std::string& error) const;

    // Closes the ports and joins the server's threads; what was committed stays in the database.
    void Stop();

    struct State;

private:
    explicit LocalBackEnd(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

}  // namespace BackEnd
