/*
 * Holds the recordings that wait for work and hands them on one per pass. RunQueue picks one and
 * gives it to the assembler while it has no video path, otherwise to the uploader. Both get
 * callbacks that start the next pass, with or without putting the recording back. Passes are
 * routines and can overlap during a wait, so a chosen recording is marked and checked again
 * afterwards. Sign-in sets Checking and loads unfinished recordings; sign-out clears it, and
 * passes then end without handing anything on.
 */
#include "Code/Recording/Rig/Queue.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "Code/Recording/Rig/Assembler.h"
#include "Code/Recording/Rig/JsonSaver.h"
#include "Code/Recording/Rig/Movie.h"
#include "Code/Recording/Rig/RigFiles.h"
#include "Code/Recording/Rig/Uploader.h"
#include "Code/Recording/Rig/ZuvDealer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace VEDErire::RecordScreen {

namespace fs = std::filesystem;

void Queue::Start() {
    if (!zuvDealer) return;
    zuvDealer->AddUserLoggedListener([this] { CheckBackups(); });
    zuvDealer->AddUserLoggedOutListener([this] { UnCheckBackups(); });
}

void Queue::CheckBackups() {
    // Must be set before the routine starts, since RunQueue gives up while it is false.
    Checking = true;
    StartRoutine(LoadBrokenMovies());
}

void Queue::UnCheckBackups() {
    Checking = false;
}

void Queue::Continue() {
    StartRoutine(RunQueue());
}

void Queue::Continue(Movie* movie) {
    AddToLast(movie);
    Continue();
}

void Queue::AddToLast(Movie* movie) {
    // Holds prevents a second entry for the same recording, which would otherwise be handed on
    // twice.
    if (!movie || movie->IsDestroyed() || Holds(movie)) return;
    movie->chosen = false;
    movie->transform()->SetParent(transform(), false);
    m_movies.emplace_back(movie);
}

std::vector<Movie*> Queue::Waiting() const {
    std::vector<Movie*> waiting;
    // A destroyed recording's object lasts until the end of the frame, so a non-null reference
    // alone is not enough.
    for (const auto& ref : m_movies)
        if (Movie* movie = ref.Get(); movie && !movie->IsDestroyed()) waiting.push_back(movie);
    return waiting;
}

void Queue::Prune() {
    std::erase_if(m_movies,
                  [](const Engine::Ref<Movie>& ref) { return !ref.Get() || ref.Get()->IsDestroyed(); });
}

bool Queue::Holds(const Movie* movie) const {
    return std::any_of(m_movies.begin(), m_movies.end(),
                       [movie](const Engine::Ref<Movie>& ref) { return ref.Get() == movie; });
}

Engine::Routine Queue::LoadBrokenMovies() {
    if (jsonSaver) {
        // A second sign-in reads the catalogue again: a recording some stage already holds is
        // not taken up twice.
        std::set<std::string> held;
        if (zuvDealer)
            for (Movie* movie : zuvDealer->GetAllMovies())
                if (movie->GetInfo()) held.insert(movie->GetInfo()->matchId);
        for (const auto& info : jsonSaver->LoadUnfinishedMovies()) {
            // insert reports false for an id already in the set, which also drops a second record
            // with the same id within the catalogue.
            if (!held.insert(info->matchId).second) continue;
            // The name is a placeholder that Load replaces with the match id.
            Engine::GameObject* object = Engine::GameObject::Create("[loading]", transform());
            Movie* movie = object->AddComponent<Movie>();
            movie->Load(jsonSaver, info);
            AddToLast(movie);
        }
    }
    co_await RunQueue();
}

Engine::Routine Queue::RunQueue() {
    co_await Engine::EndOfFrame{};
    if (jsonSaver) jsonSaver->SaveJson();
    Prune();
    if (m_movies.empty() || !Checking) co_return;
    Movie* chosen = GetNextMovieToProccess();
    if (!chosen) co_return;
    // The recording can be destroyed during the wait below, so the routine keeps a reference it
    // can query instead of relying on the raw pointer.
    Engine::Ref<Movie> movie(chosen);
    // Set before the wait, so that another pass running meanwhile picks a different recording.
    chosen->chosen = true;
    const float wait = chosen->GetWaitStep();
    if (wait > 0) co_await Engine::WaitSeconds(wait);
    Movie* still = movie.Get();
    // Cleared before the sign-out check: the recording stays in the list and must be available
    // again after the next sign-in.
    if (still && !still->IsDestroyed()) still->chosen = false;
    if (!Checking) co_return;
    // The chosen recording is gone or was taken out during the wait, so a new pass chooses
    // another.
    if (!still || still->IsDestroyed() || !Holds(still)) {
        co_await RunQueue();
        co_return;
    }
    // Taken out before the hand-over, because AddToLast refuses a recording the list still holds
    // and the stage could not give it back.
    std::erase_if(m_movies, [still](const Engine::Ref<Movie>& ref) { return ref.Get() == still; });
    if (still->GetInfo()->filePath.empty()) {
        if (assembler)
            assembler->Assemby(
                still, [this](Movie* back) { Continue(back); }, [this] { Continue(); });
    } else if (uploader) {
        uploader->Upload(
            still, [this] { Continue(); }, [this](Movie* back) { Continue(back); });
    }
}

// Frees disk space first, as that can destroy waiting recordings. The first one never assembled
// then wins whatever its priority; otherwise the highest priority does, and the earlier entry on a
// tie. With A at 1 try and priority 5 and B at 0 tries and priority 0, B is chosen.
Movie* Queue::GetNextMovieToProccess() {
    CheckVideosToRemove();
    std::vector<Movie*> waiting = Waiting();
    std::erase_if(waiting, [](const Movie* movie) { return movie->chosen; });
    if (waiting.empty()) return nullptr;
    for (Movie* movie : waiting)
        if (movie->GetInfo()->assemblyTries == 0) return movie;
    Movie* best = waiting.front();
    for (Movie* movie : waiting)
        if (movie->GetPriority() > best->GetPriority()) best = movie;
    return best;
}

double Queue::GetDirSize(const std::string& path) {
    double total = 0;
    std::error_code error;
    fs::recursive_directory_iterator it(RigFiles::Utf8Path(path),
                                        fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Only videos count towards the total; raw frame files do not. An entry whose size cannot
        // be read adds nothing, and a missing folder gives 0.
        if (it->path().extension() != ".mp4") continue;
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError)) continue;
        const auto size = it->file_size(sizeError);
        if (!sizeError) total += static_cast<double>(size);
    }
    return total;
}

bool Queue::RemoveOrphanFolders() {
    std::set<std::string> known;
    if (jsonSaver)
        for (std::string& name : jsonSaver->ListedFolders()) known.insert(std::move(name));
    // Recordings in the hands of any stage are added to the listed ones, so their folders stay.
    if (zuvDealer)
        for (Movie* movie : zuvDealer->GetAllMovies())
            if (movie->GetInfo()) known.insert(Movie::FolderName(movie->GetInfo()->matchId));
    bool removed = false;
    std::error_code error;
    for (fs::directory_iterator it(RigFiles::Utf8Path(JsonSaver::HomePath()), error), end;
         !error && it != end; it.increment(error)) {
        // Separate from the loop's error, so that trouble with one entry does not end the walk.
        std::error_code kindError;
        // Plain files such as the catalogue itself lie beside the folders and are left alone.
        if (!it->is_directory(kindError)) continue;
        if (known.contains(RigFiles::Utf8Text(it->path().filename()))) continue;
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        Engine::Debug::LogWarning(
            "VEDErire.RecordScreen: a recording folder no catalogue record lists was removed");
        removed = true;
    }
    return removed;
}

void Queue::CheckVideosToRemove() {
    const std::string home = JsonSaver::HomePath();
    double total = GetDirSize(home);
    bool orphansChecked = false;
    // Ends because the folder check runs once and each later round destroys one waiting recording,
    // which Waiting then leaves out.
    while (total > GIGABYTE) {
        // Folders no record lists would otherwise stay for ever and cost every new recording.
        if (!orphansChecked) {
            orphansChecked = true;
            if (RemoveOrphanFolders()) {
                total = GetDirSize(home);
                continue;
            }
        }
        std::vector<Movie*> waiting = Waiting();
        // Recordings that a stage has taken off the list are not candidates, so the total may stay
        // above the limit.
        if (waiting.empty()) break;
        Movie* oldest = waiting.front();
        for (Movie* movie : waiting)
            if (movie->GetInfo()->date < oldest->GetInfo()->date) oldest = movie;
        // Destroy also files an unfinished recording's record under lost and deletes its folder,
        // so the total is measured again.
        oldest->Destroy();
        Prune();
        total = GetDirSize(home);
    }
}

}  // namespace VEDErire::RecordScreen
