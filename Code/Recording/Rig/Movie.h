#pragma once

#include <string>
#include <vector>

#include "Code/Recording/Rig/JsonStructure.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire::RecordScreen {

class JsonSaver;

// One recording in the making: its catalogue record, its folder of frame files and its
// "video.mp4". Handed from stage to stage; its object lies under the stage that holds it.
class Movie : public Engine::Behaviour {
public:
    using MovieInfo = JsonStructure::Local::MovieInfo;
    using MovieRef = JsonStructure::Local::MovieRef;

    // A match id as one folder name: percent-encoded, so that no id leaves "movies".
    static std::string FolderName(const std::string& matchId);
    static std::string FramePath(const std::string& matchId, int index);

    MovieRef movie;
    std::string homePath, dirPath, videoPath, framesPath, infoPath;
    std::vector<std::string> frames;
    JsonSaver* jsonSaver = nullptr;
    float waitStep = 0;
    bool finished = false;
    std::vector<float> ChangeFramesPerSecond;

    void Create(JsonSaver* saver, MovieRef info);
    void Load(JsonSaver* saver, MovieRef info);
    void GeneratePaths();
    void CheckPaths();

    // The index of the next frame to store. Each call gives a new one, so two frames in flight
    // never share a file.
    int TakeFrameIndex();
    void AddFrame(const std::string& path);
    bool Finish();
    void Destroy();
    void AddLog(const std::string& code, const std::string& message, const std::string& stackTrace);
    void SetHighPriority();
    void SetLowriority();
    Engine::DateTime GetBirthDateUtc() const;

    MovieInfo* GetInfo() const { return movie.get(); }
    int GetPriority() const { return movie ? movie->priority : 0; }
    const std::vector<std::string>& GetFrames() const { return frames; }
    const std::string& GetDirPath() const { return dirPath; }
    const std::string& GetDesiredVideoPath() const { return videoPath; }
    void SaveJson();
    void SetWaitStep(float seconds) { waitStep = seconds; }
    float GetWaitStep();
    void SetFinished() { finished = true; }

    void CalculateFramesPerSecond();
    void MoveAndRenameVideo(const std::string& path);
    void DestroyPathOfFrames();

    // Set while a queue pass has chosen this recording and not yet handed it on.
    bool chosen = false;
    // Set by Destroy: the object goes at the end of the frame, the recording at once.
    bool IsDestroyed() const { return m_destroyed; }

private:
    int m_nextFrame = 0;
    bool m_destroyed = false;
};

}  // namespace VEDErire::RecordScreen
