#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/Recording/Rig/JsonStructure.h"
#include "Engine/Core/Component.h"

namespace VEDErire::RecordScreen {

class ZuvDealer;

// The catalogue "movies/info.zuv": read at each sign-in, changed in memory for the other stages,
// written whole after each change. Also the rig's error sink (console and crash reporter).
class JsonSaver : public Engine::Behaviour {
public:
    using Device = JsonStructure::Local::Device;
    using User = JsonStructure::Local::User;
    using Game = JsonStructure::Local::Game;
    using MovieInfo = JsonStructure::Local::MovieInfo;
    using MovieRef = JsonStructure::Local::MovieRef;
    using Log = JsonStructure::Local::Log;

    void Start() override;

    void SetZuvDealer(ZuvDealer* dealer) { m_dealer = dealer; }

    void LoadSession();
    Device ReadJson();
    void SaveJson();

    void AddPendingMovie(const MovieRef& info);
    void AddLostMovie(const MovieRef& info);
    void FinishMovie(const MovieRef& info);
    void FindGameByMovieAndDo(const MovieRef& info, const std::function<void(Game&)>& action);
    std::vector<MovieRef> LoadUnfinishedMovies();

    void AddLog(const std::string& code, const std::string& message, const std::string& stackTrace,
                const MovieInfo* movieInfo);
    static void PrintLogOnConsole(const Log& log);
    void ReportToCrashReporter(const std::string& code, const std::string& message,
                               const std::string& stackTrace, const std::string& matchId);

    template <class T>
    static T& GetOrAddNew(const std::string& id, std::vector<T>& items, T newItem) {
        for (T& item : items)
            if (item.GetId() == id) return item;
        items.push_back(std::move(newItem));
        return items.back();
    }

    // Whether a catalogue is loaded (after the first sign-in).
    bool HasCatalogue() const { return m_loaded; }
    const Device& GetDevice() const { return m_device; }
    // The signed-in player's entry and its game entry, or null before the first sign-in.
    User* CurrentUser();
    Game* CurrentGame();
    // The folder names of every recording the catalogue lists, pending or lost.
    std::vector<std::string> ListedFolders() const;

    static std::string HomePath();
    static std::string InfoPath();

private:
    User NewUser() const;

    ZuvDealer* m_dealer = nullptr;
    Device m_device;
    bool m_loaded = false;
    std::string m_gameId;
    std::string m_userId;
};

}  // namespace VEDErire::RecordScreen
