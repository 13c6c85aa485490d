#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire::RecordScreen {

class Assembler;
class JsonSaver;
class Movie;
class Uploader;
class ZuvDealer;

// The recordings waiting for assembly or upload. Each pass hands one of them to the assembler
// (no video yet) or the uploader; it comes back at the end of the queue or ends. Active from a
// sign-in to the next sign-out; keeps the stored videos under 1 GiB.
class Queue : public Engine::Behaviour {
public:
    static constexpr double GIGABYTE = 1073741824.0;

    bool Checking = false;

    void Start() override;

    void CheckBackups();
    void UnCheckBackups();
    void Continue();
    void Continue(Movie* movie);
    void AddToLast(Movie* movie);

    Movie* GetNextMovieToProccess();
    void CheckVideosToRemove();
    // The bytes of every "*.mp4" under the folder; a file whose size cannot be read counts nothing.
    static double GetDirSize(const std::string& path);

    void SetUploader(Uploader* stage) { uploader = stage; }
    void SetZuvDealer(ZuvDealer* dealer) { zuvDealer = dealer; }
    void SetAssembler(Assembler* stage) { assembler = stage; }
    void SetJsonSaver(JsonSaver* saver) { jsonSaver = saver; }

    // The recordings waiting, in queue order.
    std::vector<Movie*> Waiting() const;

private:
    Engine::Routine LoadBrokenMovies();
    Engine::Routine RunQueue();
    void Prune();
    bool Holds(const Movie* movie) const;
    // Folders under "movies" that no catalogue record and no recording of the rig names.
    bool RemoveOrphanFolders();

    std::vector<Engine::Ref<Movie>> m_movies;
    ZuvDealer* zuvDealer = nullptr;
    Uploader* uploader = nullptr;
    Assembler* assembler = nullptr;
    JsonSaver* jsonSaver = nullptr;
};

}  // namespace VEDErire::RecordScreen
