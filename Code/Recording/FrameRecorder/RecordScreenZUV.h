#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Recording/FrameRecorder/RecorderSettings.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class GameObject;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class Dispatcher;

// Records what the player sees as small JPEG frames, grouped into numbered blocks sent to the back
// end while it records: a match (when the video recorder is off), a live match, and a new player's
// first lobby visits up to the configured time. Match blocks can be kept in a backup file, marked
// as the server acknowledges them and uploaded after the match when one was not. One instance for
// the app's run, made after the app manager.
class RecordScreenZUV : public Engine::Behaviour {
public:
    static constexpr const char* FILE_NAME = "/backup.txt";
    static constexpr const char* OK_LINE = "{ok}";
    // The part of a backup line searched for its block number.
    static constexpr std::size_t BLOCK_NUMBER_SPAN = 400;
    static constexpr float BACKUP_WAIT_SECONDS = 3;

    RecorderSettings settings;
    // Shown while a first-time recording runs, in BETA and DEVELOPMENT only.
    Engine::GameObject* recordPoint = nullptr;

    RecordScreenZUV();
    ~RecordScreenZUV() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartRecording(bool isLive, bool isFirstTime);
    void SendImages();
    void SetDataForFirstTimePlayer();
    void CheckIfStartRecordingFirstTime();
    void StartRecordFirstTime();
    void StopRecordFirsTime();
    void OnUserLogged();
    void OnPlayerDataLoaded();
    void RemoveLineFromGame(int blockNumber);
    bool CheckFileToSend() const;
    Engine::Routine SendFramesFile(std::string match);
    // The upload of `match`, sent while `recording` recordings had started.
    void OnSendFramesFile(int result, const std::string& match, int recording);
    void ResetRecordVideoFile();
    void WriteString(const std::string& line);
    // The latest camera image, kept as the capture source; the destination is not touched.
    void OnRenderImageFromCamera(Engine::RenderTexture* source, Engine::RenderTexture* destination);

    // What a test watches.
    bool isRecordingMatch() const { return m_recordingMatch; }
    bool isRecordingLive() const { return m_recordingLive; }
    bool isRecordingFirstTime() const { return m_recordingFirstTime; }
    int nextBlockNumber() const { return m_blockNumber; }
    std::size_t pendingFrames() const { return m_frames.size(); }
    int firstTimeBlockLimit() const { return m_maxFirstTimeBlocks; }
    bool backupUploadWaiting() const { return static_cast<bool>(m_backupRoutine); }
    static std::string BackupPath();

private:
    void OnBeginVideoRecording();
    void OnEndVideoRecording();
    void OnVideoPauseRecording();
    void OnVideoResumeRecording();
    void OnBeginLiveVideoRecording();
    void OnEndLiveVideoRecording();
    // No friend challenge being set up, an onboarding match only when the configuration records
    // those, and the video recorder off.
    bool ConditionA();
    std::string CaptureFrame();
    void ReadSize();
    std::string EnsureRecordingGuid();
    void StartBackupUpload();
    void ShowRecordPoint(bool shown);
    DataManager* Data() const;

    std::vector<std::string> m_frames;
    float m_timeSinceLastBlock = 0;
    float m_timeSinceLastCapture = 0;
    int m_width = 0;
    int m_height = 0;
    int m_blockNumber = 0;
    bool m_recordingMatch = false;
    bool m_recordingLive = false;
    bool m_recordingFirstTime = false;
    std::optional<ReplayMessage> m_message;
    std::unique_ptr<Engine::Texture2D> m_captureTexture;
    Engine::RenderTexture* m_source = nullptr;  // the engine's, valid for the app's run
    Engine::RoutineHandle m_backupRoutine;
    int m_recordingsStarted = 0;
    int m_maxFirstTimeBlocks = 0;
    bool m_configArrived = false;
    std::string m_recordingGuid;
    Dispatcher* m_dispatcher = nullptr;
    bool m_configListening = false;
};

}  // namespace VEDErire
