/*
 * Sends a recording's video and decides from the try count whether to repeat, hand back or give
 * up. Upload moves the Movie under this object and starts a routine that loops over SendVideo;
 * SendVideo reports through callbacks, and the loop turns the report into onFinish, for a
 * recording that is over, or onFail, for one that goes back to the caller. The try count lives in
 * the recording's info, so it carries on when the same recording is handed in again.
 */
#include "Code/Recording/Rig/Uploader.h"

#include <memory>

#include "Code/Recording/Rig/Constants.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Storage/DataFolder.h"

namespace VEDErire::RecordScreen {

using namespace Constants;

void Uploader::Upload(Movie* movie, std::function<void()> onFinish, std::function<void(Movie*)> onFail) {
    if (!movie) return;
    movie->transform()->SetParent(transform(), false);
    StartRoutine(SendVideoRoutine(Engine::Ref<Movie>(movie), std::move(onFinish), std::move(onFail)));
}

Engine::Routine Uploader::SendVideoRoutine(Engine::Ref<Movie> ref, std::function<void()> onFinish,
                                           std::function<void(Movie*)> onFail) {
    // Each turn of the loop is one try; a failed one below 10 tries goes round again in place.
    for (;;) {
        if (!ref.Get() || ref.Get()->IsDestroyed()) co_return;
        if (ref.Get()->GetInfo()->uploadTries > 0) co_await Engine::WaitSeconds(5);
        // Fetched again, since the recording can be destroyed during the pause.
        Movie* movie = ref.Get();
        if (!movie || movie->IsDestroyed()) co_return;
        // Counted before the network check, so an offline attempt uses up a try too.
        ++movie->GetInfo()->uploadTries;
        movie->SaveJson();
        if (Engine::Reachability::Current() == Engine::NetworkReachability::NotReachable) {
            movie->AddLog(ErrorCodes::ERS005, ErrorMessages::ERS005, "");
            movie->SetHighPriority();
            movie->SetWaitStep(5);
            if (onFail) onFail(movie);
            co_return;
        }
        enum class Outcome { None, Sent, Failed, NoFile };
        // Stays None when SendVideo finds the recording gone and calls nothing back.
        auto outcome = std::make_shared<Outcome>(Outcome::None);
        // Bound to a local first: GCC 12 may destroy temporaries of a co_await expression twice.
        Engine::Routine send = SendVideo(
            ref, [outcome] { *outcome = Outcome::Sent; }, [outcome] { *outcome = Outcome::Failed; },
            [outcome] { *outcome = Outcome::NoFile; });
        co_await std::move(send);
        movie = ref.Get();
        // Tested before the recording itself, which SendVideo has destroyed by then; the other
        // order would skip onFinish.
        if (*outcome == Outcome::NoFile) {
            if (onFinish) onFinish();
            co_return;
        }
        if (!movie || movie->IsDestroyed()) co_return;
        if (*outcome == Outcome::Sent) {
            movie->SetFinished();
            if (m_dealer) m_dealer->VideoSentToServer(movie->GetInfo()->matchId);
            movie->Destroy();
            if (onFinish) onFinish();
            co_return;
        }
        const int tries = movie->GetInfo()->uploadTries;
        // Failed sends 1 and 2 repeat here and 3 hands back; 4 and 5 repeat and 6 hands back; 7 to
        // 9 repeat, and from 10 on a failure leaves the loop.
        if (tries == 3 || tries == 6) {
            movie->AddLog(ErrorCodes::ERS003Q, ErrorMessages::ERS003Q, "");
            movie->SetHighPriority();
            movie->SetWaitStep(5);
            if (onFail) onFail(movie);
            co_return;
        }
        if (tries < 10) {
            movie->AddLog(ErrorCodes::ERS003T, ErrorMessages::ERS003T, "");
            movie->SetWaitStep(5);
            continue;
        }
        movie->SetLowriority();
        const double hours =
            static_cast<double>((Engine::DateTime::UtcNow().ticks - movie->GetBirthDateUtc().ticks)) /
            static_cast<double>(Engine::DateTime::TICKS_PER_HOUR);
        // Giving up takes both an age of 25 hours and 13 tries: a recording 30 hours old goes back
        // after try 12 and is destroyed after try 13, while one 20 hours old goes back whatever
        // its count.
        if (hours < 25 || tries < 13) {
            movie->SetWaitStep(120);
            if (onFail) onFail(movie);
        } else {
            movie->AddLog(ErrorCodes::FERS003, ErrorMessages::FERS003, "");
            movie->Destroy();
            if (onFinish) onFinish();
        }
        co_return;
    }
}

Engine::Routine Uploader::SendVideo(Engine::Ref<Movie> ref, std::function<void()> sucess,
                                    std::function<void()> failUpload, std::function<void()> failFile) {
    Movie* movie = ref.Get();
    if (!movie) co_return;
    const std::string path = movie->GetInfo()->filePath;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!path.empty() && RigFiles::Exists(path)) bytes = Engine::DataFolder::ReadFile(path);
    // An empty path, a missing file and a failed read end alike: the recording is destroyed and
    // not tried again.
    if (!bytes) {
        movie->AddLog(ErrorCodes::ERS007,
                      StringUtilities::FormatPlaceholders(ErrorMessages::ERS007, {movie->GetInfo()->matchId}),
                      "");
        movie->Destroy();
        if (failFile) failFile();
        co_return;
    }
    // Starts as the error text, so a missing dealer, or a put that ends without an answer, counts
    // as a failed upload.
    auto reply = std::make_shared<std::string>(ServerDataManager::ERROR);
    if (m_dealer) {
        // The bytes are moved out, so another try reads the file again.
        Engine::Routine put = m_dealer->AWSPutBytes(movie->GetInfo()->videoURL, std::move(*bytes),
                                                    [reply](const std::string& text) { *reply = text; });
        co_await std::move(put);
    }
    if (*reply != ServerDataManager::ERROR) {
        if (sucess) sucess();
    } else if (failUpload) {
        failUpload();
    }
}

}  // namespace VEDErire::RecordScreen
