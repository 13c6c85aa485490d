#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

// The records of the recording catalogue "movies/info.zuv".
namespace VEDErire::RecordScreen::JsonStructure::Local {

class IIdentificable {
public:
    virtual ~IIdentificable() = default;
    virtual const std::string& GetId() const = 0;
};

struct Log {
    std::string code;
    int64_t date = 0;  // Windows file time, UTC
    std::string message;
    std::string stackTrace;
    ZUV_RECORD(Log, code, date, message, stackTrace)
};

struct MovieInfo {
    int64_t date = 0;  // Windows file time, UTC
    std::string matchId;
    std::string videoURL;
    std::string filePath;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameCount = 0;
    int32_t uploadTries = 0;
    int32_t assemblyTries = 0;
    float framesPerSecond = 0;
    int32_t priority = 0;
    std::vector<Log> log;
    ZUV_RECORD(MovieInfo, date, matchId, videoURL, filePath, width, height, frameCount, uploadTries,
               assemblyTries, framesPerSecond, priority, log)
};

using MovieRef = std::shared_ptr<MovieInfo>;

// The file holds the lists by value; in memory a recording's record is one shared object, which
// the stage holding the recording changes and the catalogue writes (`pending`, `lost`). The value
// lists are filled only for a write and emptied after a read.
struct Game : IIdentificable {
    std::string name;
    std::string id;
    std::vector<MovieInfo> pendingMovies;
    std::vector<MovieInfo> lostMovies;
    std::vector<MovieRef> pending;
    std::vector<MovieRef> lost;

    const std::string& GetId() const override { return id; }
    ZUV_RECORD(Game, name, id, pendingMovies, lostMovies)
};

struct User : IIdentificable {
    std::string id;
    std::string name;
    std::string mail;
    std::vector<Game> games;
    std::vector<Log> logs;

    const std::string& GetId() const override { return id; }
    ZUV_RECORD(User, id, name, mail, games, logs)
};

struct Device {
    std::string device;
    std::vector<User> users;
    ZUV_RECORD(Device, device, users)
};

// Windows file time (100 ns since 1601-01-01 UTC) of the engine's UTC clock now.
// .NET ticks of 1601-01-01, the start of a Windows file time.
inline constexpr int64_t FILE_TIME_EPOCH_TICKS = 504'911'232'000'000'000;
int64_t FileTimeUtcNow();

}  // namespace VEDErire::RecordScreen::JsonStructure::Local
