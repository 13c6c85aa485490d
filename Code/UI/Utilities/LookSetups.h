#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The colours, gradients and outline materials of the ranking rows: the first three places, the
// others, the player's own row ("green") and a waiting row.
struct CellColorSetup {
    static constexpr const char* ASSET_PATH = "Looks/CellColorSetup.json";

    Engine::Color FirstName, FirstCircle, SecondName, SecondCircle, ThirdName, ThirdCircle;
    Engine::Color DefaultName, DefaultCircle, GreenName, GreenCircle, WaitingName, WaitingCircle;
    // Colour-gradient presets and materials, by name.
    std::string BlueGradient, GreenGradient, PinkGradient;
    std::string FirstNameStroke, SecondNameStroke, ThirdNameStroke, DefaultNameStrokeResults,
        GreenNameStrokeResults, StrokeBlue, StrokeGreen, StrokePink;

    // From a JSON asset below Assets/ (colours as #RRGGBBAA); defaults, with an error line, when
    // the file cannot be read.
    static std::shared_ptr<CellColorSetup> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<CellColorSetup> Shared();
};

// The left and right band sprites of the league ranking rows.
struct LeagueBandSetup {
    static constexpr const char* ASSET_PATH = "Looks/LeagueBandSetup.json";
    static constexpr Engine::Vector2 BAND_SIZE = {64, 128};

    Engine::Sprite _firstLeft, _firstRight, _secondLeft, _secondRight, _thirdLeft, _thirdRight, _defaultLeft,
        _defaultRight, _playerLeft, _playertRight;

    static std::shared_ptr<LeagueBandSetup> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<LeagueBandSetup> Shared();
};

// One section of the play tab: its kind, its title key and the cells shown collapsed.
struct PlaySectionSetup {
    PlaySectionType playSection = PlaySectionType::Events;
    std::string localizableTitle;
    std::vector<int32_t> indexColapsedItems;
    ZUV_RECORD(PlaySectionSetup, playSection, localizableTitle, indexColapsedItems)
};

// The play tab's layout: its header and footer items, the section template, the sections in
// order and the gaps between them.
class PlaySetup : public SO::DynamicDataAsset {
public:
    static constexpr const char* ASSET_PATH = "Looks/PlaySetup.json";

    Engine::Template Header;
    Engine::Template Footer;
    Engine::Template playSectionTemplate;
    std::vector<PlaySectionSetup> playSectionSetup;
    float GapBetweenSections = 0;
    float GapInitial = 0;

    // The templates are named in the file and made as labelled placeholders until the play tab
    // sets its own.
    static std::shared_ptr<PlaySetup> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<PlaySetup> Shared();
};

// One section of the my-games tab.
struct GameSectionSetup {
    GameSectionType SectionType = GameSectionType::yourTurn;
    std::string LocalizableTitle;
    ZUV_RECORD(GameSectionSetup, SectionType, LocalizableTitle)
};

// The my-games tab's layout: the section template, the gap between sections and the sections.
class GameHistorySetup : public SO::DynamicDataAsset {
public:
    static constexpr const char* ASSET_PATH = "Looks/GameHistorySetup.json";

    Engine::Template GameSectionPrefab;
    float GapBetweenSections = 0;
    std::vector<GameSectionSetup> Setup;

    static std::shared_ptr<GameHistorySetup> LoadFromAsset(std::string_view relativePath);
    static std::shared_ptr<GameHistorySetup> Shared();
};

// Reading the look assets of Assets/Looks.
namespace LookSetups {

// Reads a JSON asset below Assets/ into `record`. A missing or unreadable file logs one error and
// leaves the record as it was.
template <class T>
bool ReadLookAsset(std::string_view relativePath, T& record) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(relativePath);
    if (!text) {
        Log::Show("Looks: the asset " + std::string(relativePath) + " cannot be read", Log::LogType::ERROR);
        return false;
    }
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(*text, record, &error)) {
        Log::Show("Looks: the asset " + std::string(relativePath) + " is not valid: " + error,
                  Log::LogType::ERROR);
        return false;
    }
    return true;
}

// A sprite known by its name alone (no art); the empty sprite for an empty name.
Engine::Sprite NamedSprite(const std::string& name, Engine::Vector2 size);
// An HTML colour (#RRGGBBAA, #RRGGBB or a colour name); white, logged with its owner, when
// it cannot be read.
Engine::Color ParseColor(std::string_view html, std::string_view owner);
// A template that makes a readable labelled box with that name; the empty template for an empty
// name.
Engine::Template PlaceholderTemplate(const std::string& name);

// Number and case texts of the looks. They live in LookSetupsTexts.cpp: the engine's text
// utilities and its label class cannot be declared in one file.
// The value as plain text, in the device's culture.
std::string PlainNumber(float value);
// A number inside a rich-text tag: the shortest text, always with a point.
std::string TagNumber(float value);
std::string ToLower(std::string_view text);

}  // namespace LookSetups

}  // namespace VEDErire
