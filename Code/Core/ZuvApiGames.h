#pragma once

#include <string>

namespace VEDErire {

class ZUVManager;

// The facade the mini-games call. Holds the scene operations for a game and its tutorials.
class ZuvApiGames {
public:
    explicit ZuvApiGames(ZUVManager* zuvManager) : _zuvManager(zuvManager) {}

    // By name when the game is part of the build, else as downloadable content by address.
    void LoadScene(const std::string& game, const std::string& scene, bool showDefaultLoading,
                   bool isAdditive);
    // Unloads it the same way it was loaded.
    void UnloadScene(const std::string& game, const std::string& scene);
    // "Games/<game>/Scenes/QuickTutorial" for the scene "QuickTutorial", else the scene unchanged.
    static std::string CheckQuickTutorial(const std::string& game, const std::string& scene);

private:
    bool ByName(const std::string& game) const;

    ZUVManager* _zuvManager;
};

}  // namespace VEDErire
