/*
 * Turns camera images into numbered blocks of frames and sends them through DataManager while a
 * recording runs. Events raise one of three flags, and Update works only while one of them is set:
 * CaptureFrame adds to m_frames, and SendImages puts them into m_message and advances
 * m_blockNumber. StartRecording has to run first, as it makes the texture and the message that
 * those two need. Match, live and first-time recordings share these members, so a new start
 * replaces what the last one left. The backup file holds one line per block; acknowledgements
 * overwrite lines with OK_LINE, and the upload goes ahead only if another line remains.
 */
#include "Code/Recording/FrameRecorder/RecordScreenZUV.h"

#include <cctype>
#include <fstream>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Recording/Resolution.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/SerializationUtils.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Media/Graphics.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire {

namespace {

constexpr const char* START_FIRST_TIME = "startRecordFirstTime";
constexpr const char* STOP_FIRST_TIME = "stopRecordFirstTime";
constexpr const char* CONFIG_ARRIVED = "ongets3config";
// The storage path keeps the player id without its first characters.
constexpr std::size_t PLAYER_PREFIX_LENGTH = 10;

// Returns a reference, so the fallback is a static that outlives the call. Callers get default
// settings, not a null, until the configuration is there.
const ScreenRecordingSettings& RecordingSettingsOf(const DataManager* data) {
    static const ScreenRecordingSettings none;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? config->screenRecordingSettings : none;
}

// A closing newline adds no empty line: "a\nb\n" gives "a" and "b", while "a\n\nb" gives three
// lines with an empty one between. Writing each line back with "\n", as RemoveLineFromGame does,
// therefore keeps the number of lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// "\"blockNumber\":" followed by exactly this number, no further digit, within the text.
bool NamesBlock(std::string_view text, int blockNumber) {
    constexpr std::string_view KEY = "\"blockNumber\":";
    const std::string number = std::to_string(blockNumber);
    for (std::size_t at = text.find(KEY); at != std::string_view::npos; at = text.find(KEY, at + 1)) {
        std::string_view rest = text.substr(at + KEY.size());
        // The character after the number decides: looking for 1 in "blockNumber":12 finds the
        // prefix "1", but the "2" behind it is a digit, so the search goes on.
        if (rest.starts_with(number) &&
            (rest.size() == number.size() || !std::isdigit(static_cast<unsigned char>(rest[number.size()]))))
            return true;
    }
    return false;
}

}  // namespace

RecordScreenZUV::RecordScreenZUV() = default;
RecordScreenZUV::~RecordScreenZUV() = default;

std::string RecordScreenZUV::BackupPath() {
    return Engine::DataFolder::Path() + FILE_NAME;
}

// Looked up at each call and null when there is no manager, so callers test the result each time.
DataManager* RecordScreenZUV::Data() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

// Each handler added here has its counterpart in OnDestroy; keep the two in step. The dispatcher
// is remembered so that OnDestroy can tell whether it is still the current one.
void RecordScreenZUV::Awake() {
    ZuvEvents::OnBeginVideoRecording.Add(this, &RecordScreenZUV::OnBeginVideoRecording);
    ZuvEvents::OnEndVideoRecording.Add(this, &RecordScreenZUV::OnEndVideoRecording);
    ZuvEvents::OnVideoPauseRecording.Add(this, &RecordScreenZUV::OnVideoPauseRecording);
    ZuvEvents::OnVideoResumeRecording.Add(this, &RecordScreenZUV::OnVideoResumeRecording);
    ZuvEvents::OnBeginLiveVideoRecording.Add(this, &RecordScreenZUV::OnBeginLiveVideoRecording);
    ZuvEvents::OnEndLiveVideoRecording.Add(this, &RecordScreenZUV::OnEndLiveVideoRecording);
    EventsManager::OnUserLogged.Add(this, &RecordScreenZUV::OnUserLogged);
    EventsManager::OnPlayerDataLoaded.Add(this, &RecordScreenZUV::OnPlayerDataLoaded);
    ZUVManager* manager = ZUVManager::Instance();
    m_dispatcher = manager ? manager->GetDispatcher() : nullptr;
    if (m_dispatcher) {
        m_dispatcher->AddListener(CONFIG_ARRIVED, this, &RecordScreenZUV::SetDataForFirstTimePlayer);
        // This listener takes itself off at its first call, and the flag keeps OnDestroy from
        // removing it a second time.
        m_configListening = true;
        m_dispatcher->AddListener(START_FIRST_TIME, this, &RecordScreenZUV::StartRecordFirstTime);
        m_dispatcher->AddListener(STOP_FIRST_TIME, this, &RecordScreenZUV::StopRecordFirsTime);
    }
}

void RecordScreenZUV::Start() {
    ReadSize();
}

// Turns the setting into pixels, _240x428 into 240 and 428. StartRecording calls it again if a
// side is still 0, which covers a recording begun before Start.
void RecordScreenZUV::ReadSize() {
    const RecordScreen::Resolution size(settings.Resolution);
    m_width = size.Width;
    m_height = size.Height;
}

void RecordScreenZUV::OnDestroy() {
    // Subscribed for the app's run; a recorder that goes (a test's) takes its handlers with it.
    ZuvEvents::OnBeginVideoRecording.Remove(this, &RecordScreenZUV::OnBeginVideoRecording);
    ZuvEvents::OnEndVideoRecording.Remove(this, &RecordScreenZUV::OnEndVideoRecording);
    ZuvEvents::OnVideoPauseRecording.Remove(this, &RecordScreenZUV::OnVideoPauseRecording);
    ZuvEvents::OnVideoResumeRecording.Remove(this, &RecordScreenZUV::OnVideoResumeRecording);
    ZuvEvents::OnBeginLiveVideoRecording.Remove(this, &RecordScreenZUV::OnBeginLiveVideoRecording);
    ZuvEvents::OnEndLiveVideoRecording.Remove(this, &RecordScreenZUV::OnEndLiveVideoRecording);
    EventsManager::OnUserLogged.Remove(this, &RecordScreenZUV::OnUserLogged);
    EventsManager::OnPlayerDataLoaded.Remove(this, &RecordScreenZUV::OnPlayerDataLoaded);
    ZUVManager* manager = ZUVManager::Instance();
    // A dispatcher that has been replaced, or whose manager is gone, is left alone: the stored
    // pointer is only compared here, not followed, until it proves to be the current one.
    if (m_dispatcher && manager && manager->GetDispatcher() == m_dispatcher) {
        if (m_configListening)
            m_dispatcher->RemoveListener(CONFIG_ARRIVED, this, &RecordScreenZUV::SetDataForFirstTimePlayer);
        m_dispatcher->RemoveListener(START_FIRST_TIME, this, &RecordScreenZUV::StartRecordFirstTime);
        m_dispatcher->RemoveListener(STOP_FIRST_TIME, this, &RecordScreenZUV::StopRecordFirsTime);
    }
    m_dispatcher = nullptr;
}

// ---------------------------------------------------------------- events

bool RecordScreenZUV::ConditionA() {
    DataManager* data = Data();
    // No data manager means no recording. Missing play data, however, passes the onboarding test
    // below.
    if (!data || data->IsChallengingFriend()) return false;
    const PlayBaseModeData* play = data->PlayData();
    if (play && play->isOnBoarding && !RecordingSettingsOf(data).isOnBoardingEnabled) return false;
    return !data->GetPlayerData().isVideoEncoderActive;
}

void RecordScreenZUV::OnBeginVideoRecording() {
    if (!ConditionA()) return;
    StartRecording(false, false);
    m_recordingMatch = true;
}

void RecordScreenZUV::OnEndVideoRecording() {
    if (!ConditionA()) return;
    // The partly filled block goes out first. The upload started below waits before it looks at
    // the file, which gives this last block time to be acknowledged.
    SendImages();
    m_recordingMatch = false;
    StartBackupUpload();
}

// Only the flag changes. Frames, message, block number and timers stay as they are, so a resumed
// match goes on in the same block.
void RecordScreenZUV::OnVideoPauseRecording() {
    if (ConditionA()) m_recordingMatch = false;
}

void RecordScreenZUV::OnVideoResumeRecording() {
    if (ConditionA()) m_recordingMatch = true;
}

void RecordScreenZUV::OnBeginLiveVideoRecording() {
    DataManager* data = Data();
    // Live recording hangs on its own player flag and does not go through ConditionA.
    if (!data || !data->GetPlayerData().isLiveMatchRecordingActive) return;
    StartRecording(true, false);
    m_recordingLive = true;
}

void RecordScreenZUV::OnEndLiveVideoRecording() {
    DataManager* data = Data();
    if (!m_recordingLive || !data || !data->GetPlayerData().isLiveMatchRecordingActive) return;
    SendImages();
    m_recordingLive = false;
}

void RecordScreenZUV::OnUserLogged() {
    DataManager* data = Data();
    if (!data) return;
    // A stored match id means there is a match the backup file can be uploaded for; SendFramesFile
    // falls back on that same id.
    if (const PlayerMatchScore* score = data->StoredScore(); score && !score->MatchId.empty())
        StartBackupUpload();
    // Without a stored player id this counts as a first session. The event comes back to
    // StartRecordFirstTime, which refuses until the configuration has arrived, so login and
    // configuration may come in either order.
    if (!data->GetLocalData()->hasPlayerID() && m_dispatcher) m_dispatcher->Invoke(START_FIRST_TIME);
}

void RecordScreenZUV::OnPlayerDataLoaded() {
    DataManager* data = Data();
    const bool stop = data && data->GetPlayerData().stopScreenRecordingForFirstSession;
    Log::ShowColor(std::string("OnPlayerDataLoaded - stopScreenRecording : ") + (stop ? "True" : "False"),
                   Log::Orange, Log::LogType::MESSAGE);
    if (stop && m_dispatcher) m_dispatcher->Invoke(STOP_FIRST_TIME);
}

// ---------------------------------------------------------------- recording

void RecordScreenZUV::OnRenderImageFromCamera(Engine::RenderTexture* source, Engine::RenderTexture*) {
    // Only the pointer is kept; the pixels are read later, when Update finds a frame due.
    m_source = source;
}

// Capture comes before sending, so a frame taken in this update still joins the block that closes
// in it. With 7 frames per second the interval is about 0.143 s; at 60 updates per second it is
// passed at the ninth update, 0.15 s, and the excess is not carried over. A block of 5 s then
// holds about 33 frames.
void RecordScreenZUV::Update() {
    if (!m_recordingMatch && !m_recordingLive && !m_recordingFirstTime) return;
    // Real time: a game's pause or slow motion does not change the cadence.
    const float elapsed = Engine::Time::unscaledDeltaTime();
    // An Fps of 0 or less captures nothing, and testing it first avoids dividing by zero.
    if (settings.Fps > 0 && m_timeSinceLastCapture >= 1.0f / static_cast<float>(settings.Fps)) {
        std::string frame = CaptureFrame();
        if (!frame.empty()) {
            m_frames.push_back(std::move(frame));
            // Reset only once a frame was obtained, so a capture that failed is tried again at the
            // next update.
            m_timeSinceLastCapture = 0;
        }
    }
    m_timeSinceLastCapture += elapsed;
    if (m_timeSinceLastBlock >= settings.TimeToSend) {
        SendImages();
        m_timeSinceLastBlock = 0;
    }
    m_timeSinceLastBlock += elapsed;
}

// Gives an empty string until the camera has delivered an image and StartRecording has made the
// texture. The blit scales the image to the recording's size.
std::string RecordScreenZUV::CaptureFrame() {
    if (!m_source || !m_captureTexture) return {};
    Engine::RenderTexture* target = Engine::RenderTexture::GetTemporary(m_width, m_height, 24);
    if (!target) return {};
    target->wrapMode = Engine::TextureWrapMode::Clamp;
    target->filterMode = Engine::FilterMode::Bilinear;
    target->anisoLevel = 0;
    Engine::Graphics::Blit(*m_source, *target);
    // ReadPixels is given no source, so the blit into the target has to come before it, and the
    // target may be released only afterwards.
    m_captureTexture->ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}, 0, 0);
    m_captureTexture->Apply();
    std::string frame = SerializationUtils::SerializeSprite(*m_captureTexture);
    Engine::RenderTexture::ReleaseTemporary(target);
    Engine::RenderTexture::SetActive(nullptr);
    return frame;
}

// One id serves all recordings on the device: it is made at first need, stored at once and read
// back from then on. Without a data manager the last known id is returned, which may be empty.
std::string RecordScreenZUV::EnsureRecordingGuid() {
    DataManager* data = Data();
    if (!data) return m_recordingGuid;
    LocalDataManager* local = data->GetLocalData();
    m_recordingGuid = local->GetRecordingGuid();
    if (m_recordingGuid.empty()) {
        m_recordingGuid = Engine::Device::NewGuid();
        local->SetRecordingGuid(m_recordingGuid, true);
    }
    return m_recordingGuid;
}

void RecordScreenZUV::StartRecording(bool isLive, bool isFirstTime) {
    // The waiting upload is stopped before the backup file is emptied below, or it would wake
    // during the new recording and find that recording's lines.
    if (m_backupRoutine) StopRoutine(m_backupRoutine);
    m_backupRoutine = {};
    // OnSendFramesFile compares this count with the one noted when its upload was sent.
    ++m_recordingsStarted;
    ResetRecordVideoFile();
    if (m_width <= 0 || m_height <= 0) ReadSize();
    m_captureTexture = std::make_unique<Engine::Texture2D>(m_width, m_height);
    DataManager* data = Data();
    if (!data) return;
    LocalDataManager* local = data->GetLocalData();
    // First-time blocks are numbered on across app runs: with 4 stored, the next block is number
    // 4. Other recordings begin at 0.
    m_blockNumber = isFirstTime ? local->GetFirstTimeVideoBlocks() : 0;
    std::string playerId = data->GetPlayerData().playerId;
    // The player data may not hold the id yet, so the locally stored one stands in.
    if (playerId.empty()) playerId = local->GetPlayerId();
    std::string matchId;
    if (!isFirstTime) {
        const MatchBeginData* match = data->GetMatchData();
        // The turn's id goes before the match's. With neither, as in a first-time recording, the
        // id stays empty.
        matchId = !data->turnId.empty() ? data->turnId : match ? match->id : std::string();
    }
    const bool isOnboarding = !isFirstTime && local->GetTutorialStep() != "DONE";
    // Frames left by an earlier recording would otherwise open this one's first block.
    m_frames.clear();
    const std::string guid = EnsureRecordingGuid();
    ZUVManager* manager = ZUVManager::Instance();
    const std::string gameId =
        manager && manager->Settings() ? manager->Settings()->Value.GameID : std::string();
    // Holds what stays the same for the whole recording; SendImages fills in the block number and
    // images for each block.
    m_message.emplace(playerId, matchId, gameId, m_width, m_height, m_blockNumber, settings.Fps, isLive,
                      isFirstTime, isOnboarding, guid, std::vector<std::string>{});
}

// With no frames no block is made and the number does not move. Frames that cannot be sent for
// want of a message or data manager are dropped at the end.
void RecordScreenZUV::SendImages() {
    DataManager* data = Data();
    if (!m_frames.empty() && m_message && data) {
        m_message->SetImages(m_blockNumber, m_frames);
        // The message already carries the old number: after block 0 is filled in, m_blockNumber is
        // 1, the next one to use.
        ++m_blockNumber;
        const bool firstTime = m_message->isFirstTime;
        if (firstTime) {
            // Stored before the limit is tested, so the limit spans app runs. With a limit of 12,
            // block 11 raises the number to 12 and is sent; block 12 raises it to 13 and stops the
            // recording, and StartRecordFirstTime then refuses because 12 < 13.
            data->GetLocalData()->SetFirstTimeVideoBlocks(m_blockNumber, true);
            // The block that passes the limit stops the recording unsent; the next start clears it.
            if (m_blockNumber > m_maxFirstTimeBlocks) {
                StopRecordFirsTime();
                return;
            }
        }
        // Written before the block is sent, so the acknowledgement finds its line however soon it
        // comes. First-time blocks get neither a line nor a callback.
        if (!firstTime && data->GetPlayerData().isReplayBackupActive) WriteString(m_message->ToJson());
        ServerPlayerCalls::FramesCallback acknowledged;
        if (!firstTime) {
            // The answer may come after this recorder is gone, so the callback holds a Ref and
            // tests it.
            Engine::Ref<RecordScreenZUV> self(this);
            acknowledged = [self](int blockNumber) {
                if (self) self->RemoveLineFromGame(blockNumber);
            };
        }
        data->SendFrames(*m_message, std::move(acknowledged));
    }
    m_frames.clear();
}

// ---------------------------------------------------------------- first-time recording

void RecordScreenZUV::SetDataForFirstTimePlayer() {
    if (m_dispatcher && m_configListening) {
        m_dispatcher->RemoveListener(CONFIG_ARRIVED, this, &RecordScreenZUV::SetDataForFirstTimePlayer);
        m_configListening = false;
    }
    const float seconds = static_cast<float>(RecordingSettingsOf(Data()).recordingTime);
    // Whole blocks only: 62 s at 5 s per block gives 12. A TimeToSend of 0 or less gives 0 instead
    // of a division by it.
    m_maxFirstTimeBlocks = settings.TimeToSend > 0 ? static_cast<int>(seconds / settings.TimeToSend) : 0;
    EnsureRecordingGuid();
    CheckIfStartRecordingFirstTime();
}

void RecordScreenZUV::CheckIfStartRecordingFirstTime() {
    // Must be set before the event goes out, as StartRecordFirstTime refuses without it.
    m_configArrived = true;
    if (m_dispatcher) m_dispatcher->Invoke(START_FIRST_TIME);
}

void RecordScreenZUV::StartRecordFirstTime() {
    DataManager* data = Data();
    if (!data) return;
    m_blockNumber = data->GetLocalData()->GetFirstTimeVideoBlocks();
    if (m_maxFirstTimeBlocks < m_blockNumber || !m_configArrived) {
        Log::ShowColor("Dont start recording : maxblocks or not recording first time", Log::Green,
                       Log::LogType::MESSAGE);
        // Also ends a first-time recording that is still running; with none running it only logs.
        StopRecordFirsTime();
        return;
    }
    Log::ShowColor("StartRecordFirstTime", Log::Orange, Log::LogType::MESSAGE);
    if (!RecordingSettingsOf(data).isEnabled) return;
    StartRecording(false, true);
    m_recordingFirstTime = true;
    ShowRecordPoint(true);
}

void RecordScreenZUV::StopRecordFirsTime() {
    Log::ShowColor("StopRecordFirstTime", Log::Orange, Log::LogType::MESSAGE);
    if (!m_recordingFirstTime) return;
    m_recordingFirstTime = false;
    ShowRecordPoint(false);
}

void RecordScreenZUV::ShowRecordPoint(bool shown) {
    ZUVManager* manager = ZUVManager::Instance();
    // Without a manager or settings the environment counts as SAND_BOX, so the dot stays as it is.
    const ENVIRONMENT environment =
        manager && manager->Settings() ? manager->Settings()->Value.Environment : ENVIRONMENT::SAND_BOX;
    if (environment != ENVIRONMENT::BETA && environment != ENVIRONMENT::DEVELOPMENT) return;
    if (recordPoint) recordPoint->SetActive(shown);
}

// ---------------------------------------------------------------- backup file

void RecordScreenZUV::RemoveLineFromGame(int blockNumber) {
    // The acknowledged line is overwritten, not taken out: acknowledging block 1 in a file of
    // blocks 0 and 1 leaves block 0's line followed by "{ok}".
    std::optional<std::string> text = Engine::DataFolder::ReadText(BackupPath());
    if (!text) return;
    std::vector<std::string> lines = Lines(*text);
    // Blocks are appended in order, so one just acknowledged is near the end.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (*line == OK_LINE) continue;
        if (NamesBlock(std::string_view(*line).substr(0, BLOCK_NUMBER_SPAN), blockNumber)) {
            *line = OK_LINE;
            break;
        }
    }
    std::string rewritten;
    for (const std::string& line : lines) rewritten += line + "\n";
    Engine::DataFolder::WriteFileAtomic(BackupPath(), rewritten);
}

// True means there is nothing to send: the file is missing or empty, or its lines are all blank or
// OK_LINE. One other line makes it false.
bool RecordScreenZUV::CheckFileToSend() const {
    std::optional<std::string> text = Engine::DataFolder::ReadText(BackupPath());
    if (!text) return true;
    for (const std::string& line : Lines(*text))
        if (!line.empty() && line != OK_LINE) return false;
    return true;
}

void RecordScreenZUV::StartBackupUpload() {
    // The empty match makes the routine wait and find the id itself. The handle is kept so that
    // StartRecording can stop it.
    m_backupRoutine = StartRoutine(SendFramesFile(""));
}

// The match is taken by value because the routine outlives the call that started it.
Engine::Routine RecordScreenZUV::SendFramesFile(std::string match) {
    DataManager* data = Data();
    if (!data || !data->GetPlayerData().isReplayBackupActive) co_return;
    if (match.empty()) co_await Engine::WaitSeconds{BACKUP_WAIT_SECONDS};
    if (CheckFileToSend()) co_return;
    // Fetched again, since the manager may have gone during the wait.
    data = Data();
    if (!data) co_return;
    if (match.empty()) {
        const MatchBeginData* current = data->GetMatchData();
        match = current ? current->id : std::string();
    }
    // Right after a restart the current match is not known yet: the stored score's is.
    if (match.empty())
        if (const PlayerMatchScore* score = data->StoredScore()) match = score->MatchId;
    const std::string playerId = data->GetPlayerData().playerId;
    ZUVManager* manager = ZUVManager::Instance();
    const std::string gameId =
        manager && manager->Settings() ? manager->Settings()->Value.GameID : std::string();
    const std::string base = data->ServerManager() ? data->ServerManager()->BASE_S3_URL() : std::string();
    // The parts are escaped one by one so that the slashes between them stay. A player id of 14
    // characters keeps its last 4; one of 10 or fewer leaves that part empty.
    const std::string address =
        base + "games/" + Endpoint::Escape(gameId) + "/matches/" + Endpoint::Escape(match) + "/players/" +
        Endpoint::Escape(playerId.size() > PLAYER_PREFIX_LENGTH ? playerId.substr(PLAYER_PREFIX_LENGTH)
                                                                : std::string()) +
        "/backup.txt";
    Engine::Ref<RecordScreenZUV> self(this);
    const int recording = m_recordingsStarted;
    data->SendFramesFile(address, BackupPath(), [self, match, recording](int result) {
        if (self) self->OnSendFramesFile(result, match, recording);
    });
}

void RecordScreenZUV::OnSendFramesFile(int, const std::string& match, int recording) {
    // The notice names the match uploaded, and a recording begun while the upload was on its way
    // keeps its own lines.
    if (DataManager* data = Data()) data->FileUpdated(match);
    // An upload sent at count 2 and answered at count 3 leaves the file alone, as it now belongs
    // to the third recording.
    if (recording == m_recordingsStarted) ResetRecordVideoFile();
}

void RecordScreenZUV::ResetRecordVideoFile() {
    // The file is emptied, not deleted; CheckFileToSend reads both as nothing to send.
    Engine::DataFolder::WriteFileAtomic(BackupPath(), std::string_view());
}

void RecordScreenZUV::WriteString(const std::string& line) {
    // Appended, not rewritten: a match's blocks add up to megabytes.
    std::ofstream out(Engine::DataFolder::Resolve(BackupPath()), std::ios::binary | std::ios::app);
    // One block must stay one line, as Lines and RemoveLineFromGame rely on it.
    out << line << '\n';
    // Flushing brings out errors still held back by buffering; a file that failed to open is
    // caught here too.
    if (!out.flush()) Log::Show("RecordScreenZUV: the backup file could not be written", Log::LogType::ERROR);
}

}  // namespace VEDErire
