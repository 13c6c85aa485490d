/*
 * Manages one recording on disk and its record in the catalogue. Create lists a new recording as
 * pending, while Load takes up a listed one and rebuilds its frame list from the files found. Both
 * set the paths and make the folders before anything else uses them. During recording,
 * TakeFrameIndex gives out a file number and AddFrame counts the frame once its file exists.
 * Destroy ends the recording: it moves or removes the record, saves, and deletes the folder.
 */
#include "Code/Recording/Rig/Movie.h"

#include <cmath>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "Code/Recording/Rig/Constants.h"
#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/Server/EndpointReply.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire::RecordScreen {

using namespace Constants;
namespace fs = std::filesystem;

namespace {
using RigFiles::Exists;
using RigFiles::MakeFolder;
using RigFiles::RemoveAll;
using RigFiles::Utf8Path;
std::string Fill(const char* format, const std::string& folder, const std::string& index = {}) {
    return StringUtilities::FormatPlaceholders(format, {Engine::DataFolder::Path(), folder, index});
}
}  // namespace

std::string Movie::FolderName(const std::string& matchId) {
    std::string name = Endpoint::Escape(matchId);
    // "." and ".." are unreserved, yet name no folder of their own.
    if (name.find_first_not_of('.') == std::string::npos) {
        // An empty name lands here too, since the search finds no other character in it. Thus "."
        // becomes "%2E", ".." becomes "%2E%2E" and an empty id becomes "%00".
        std::string dots;
        for (std::size_t i = 0; i < name.size(); ++i) dots += "%2E";
        name = dots.empty() ? "%00" : dots;
    }
    return name;
}

std::string Movie::FramePath(const std::string& matchId, int index) {
    return Fill(Paths::FILE_FRAME_PATH_FORMAT, FolderName(matchId), std::to_string(index));
}

// Not a pure computation: the closing CheckPaths creates folders on disk. Without a record the id
// counts as empty.
void Movie::GeneratePaths() {
    const std::string folder = FolderName(movie ? movie->matchId : std::string());
    homePath = Fill(Paths::HOME_PATH_FORMAT, folder);
    dirPath = Fill(Paths::DIR_PATH_FORMAT, folder);
    videoPath = Fill(Paths::FILE_VIDEO_PATH_FORMAT, folder);
    framesPath = Fill(Paths::DIR_FRAMES_PATH_FORMAT, folder);
    infoPath = Fill(Paths::FILE_INFO_PATH_FORMAT, folder);
    CheckPaths();
}

void Movie::CheckPaths() {
    // Parents come before children in this list. The video and info paths name files, so no folder
    // is made for them.
    for (const std::string* path : {&homePath, &dirPath, &framesPath})
        if (!Exists(*path)) MakeFolder(*path);
}

void Movie::Create(JsonSaver* saver, MovieRef info) {
    frames.clear();
    jsonSaver = saver;
    movie = std::move(info);
    GeneratePaths();
    // info must not be null here. Numbering goes on after the frames the record already counts.
    m_nextFrame = movie->frameCount;
    if (jsonSaver) {
        jsonSaver->AddPendingMovie(movie);
        jsonSaver->SaveJson();
    }
    gameObject()->SetName(movie->matchId);
}

void Movie::Load(JsonSaver* saver, MovieRef info) {
    frames.clear();
    jsonSaver = saver;
    movie = std::move(info);
    GeneratePaths();
    // Stops at the first gap: with files 0, 1, 2 and 4 the list gets three frames, frameCount
    // becomes 3 and the next index is 3.
    for (int index = 0;; ++index) {
        std::string path = FramePath(movie->matchId, index);
        if (!Exists(path)) break;
        frames.push_back(std::move(path));
    }
    movie->frameCount = static_cast<int32_t>(frames.size());
    m_nextFrame = movie->frameCount;
    gameObject()->SetName(movie->matchId);
}

int Movie::TakeFrameIndex() {
    // Keeps the index from falling behind the count, so that a new frame does not take the number
    // of a counted one.
    if (movie && m_nextFrame < movie->frameCount) m_nextFrame = movie->frameCount;
    return m_nextFrame++;
}

void Movie::AddFrame(const std::string& path) {
    // Expects the file to be stored already. If it is not, the frame is logged and left uncounted,
    // and the folders are made again in case they were removed.
    if (!Exists(path)) {
        AddLog(ErrorCodes::ERS001, StringUtilities::FormatPlaceholders(ErrorMessages::ERS001, {path}), "");
        CheckPaths();
        return;
    }
    frames.push_back(path);
    ++movie->frameCount;
}

bool Movie::Finish() {
    if (Exists(videoPath)) {
        movie->filePath = videoPath;
        SaveJson();
        frames.clear();
        return true;
    }
    CheckPaths();
    return false;
}

void Movie::Destroy() {
    if (m_destroyed) return;
    // Set first, because the object lives on until the end of the frame and a second call must not
    // move the record again.
    m_destroyed = true;
    if (!Exists(dirPath)) AddLog(ErrorCodes::ERS004, ErrorMessages::ERS004, "");
    // The finished flag decides whether the record is dropped or goes to the lost list. The
    // catalogue is saved before the folder is deleted.
    if (jsonSaver) {
        if (finished)
            jsonSaver->FinishMovie(movie);
        else
            jsonSaver->AddLostMovie(movie);
        jsonSaver->SaveJson();
    }
    if (Exists(dirPath)) RemoveAll(dirPath);
    Engine::Destroy(gameObject());
}

void Movie::AddLog(const std::string& code, const std::string& message, const std::string& stackTrace) {
    if (jsonSaver)
        jsonSaver->AddLog(code, message, stackTrace, movie.get());
    else
        JsonSaver::PrintLogOnConsole({code, JsonStructure::Local::FileTimeUtcNow(), message, stackTrace});
}

void Movie::SetHighPriority() {
    ++movie->priority;
    SaveJson();
}

void Movie::SetLowriority() {
    --movie->priority;
    SaveJson();
}

Engine::DateTime Movie::GetBirthDateUtc() const {
    // Reverses the subtraction in FileTimeUtcNow; without a record the result is 1601-01-01.
    return {(movie ? movie->date : 0) + JsonStructure::Local::FILE_TIME_EPOCH_TICKS, Engine::DateTimeKind::Utc};
}

void Movie::SaveJson() {
    if (jsonSaver) jsonSaver->SaveJson();
}

float Movie::GetWaitStep() {
    const float wait = waitStep;
    // The wait applies once: a second call returns 0 until SetWaitStep is called again.
    waitStep = 0;
    return wait;
}

void Movie::CalculateFramesPerSecond() {
    float average = 0;
    if (!ChangeFramesPerSecond.empty())
        average = std::accumulate(ChangeFramesPerSecond.begin(), ChangeFramesPerSecond.end(), 0.0f) /
                  static_cast<float>(ChangeFramesPerSecond.size());
    // Samples 24 and 25.4 average 24.7, which rounds to 25 and is stored as 26. With no samples
    // the average is 0, the floor lifts it to 1 and 2 is stored.
    movie->framesPerSecond = std::max(1.0f, std::nearbyint(average)) + 1.0f;
}

void Movie::MoveAndRenameVideo(const std::string& path) {
    std::error_code error;
    fs::remove(Utf8Path(videoPath), error);
    fs::rename(Utf8Path(path), Utf8Path(videoPath), error);
    // A filled filePath makes Queue::RunQueue pass the recording to the uploader instead of the
    // assembler.
    movie->filePath = videoPath;
    SaveJson();
    DestroyPathOfFrames();
    frames.clear();
}

void Movie::DestroyPathOfFrames() {
    RemoveAll(framesPath);
}

}  // namespace VEDErire::RecordScreen
