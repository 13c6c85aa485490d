/*
 * Reads look assets, which hold colours, sprites, templates and spacings, and turns their plain
 * text into ready objects. Each loader fills a local record from the asset, then converts it field
 * by field into a new setup: names become sprites or templates, and cell colours are parsed. A
 * failed read returns the setup with its default values, so a loader's result is never null. Each
 * Shared method loads its asset once and hands the same object to every caller.
 */
#include "Code/UI/Utilities/LookSetups.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The asset files' forms: colours as HTML text, sprites and templates by name.
struct CellColorSetupRecord {
    std::string FirstName, FirstCircle, SecondName, SecondCircle, ThirdName, ThirdCircle;
    std::string DefaultName, DefaultCircle, GreenName, GreenCircle, WaitingName, WaitingCircle;
    // Gradients and strokes reach the setup as the same text; only the names and circles above go
    // through ParseColor.
    std::string BlueGradient, GreenGradient, PinkGradient;
    std::string FirstNameStroke, SecondNameStroke, ThirdNameStroke, DefaultNameStrokeResults,
        GreenNameStrokeResults, StrokeBlue, StrokeGreen, StrokePink;
    // A new field has to be added to this list as well as above, and copied in LoadFromAsset, or
    // it never reaches the setup.
    ZUV_RECORD(CellColorSetupRecord, FirstName, FirstCircle, SecondName, SecondCircle, ThirdName, ThirdCircle,
               DefaultName, DefaultCircle, GreenName, GreenCircle, WaitingName, WaitingCircle, BlueGradient,
               GreenGradient, PinkGradient, FirstNameStroke, SecondNameStroke, ThirdNameStroke,
               DefaultNameStrokeResults, GreenNameStrokeResults, StrokeBlue, StrokeGreen, StrokePink)
};

struct LeagueBandSetupRecord {
    std::string _firstLeft, _firstRight, _secondLeft, _secondRight, _thirdLeft, _thirdRight, _defaultLeft,
        _defaultRight, _playerLeft, _playertRight;
    ZUV_RECORD(LeagueBandSetupRecord, _firstLeft, _firstRight, _secondLeft, _secondRight, _thirdLeft,
               _thirdRight, _defaultLeft, _defaultRight, _playerLeft, _playertRight)
};

struct PlaySetupRecord {
    // Header, Footer and playSectionPrefab hold template names, not text to show.
    std::string Header;
    std::string Footer;
    std::string playSectionPrefab;
    // Already in its final type, so the loader moves the list across without converting it.
    std::vector<PlaySectionSetup> playSectionSetup;
    float GapBetweenSections = 0;
    float GapInitial = 0;
    ZUV_RECORD(PlaySetupRecord, Header, Footer, playSectionPrefab, playSectionSetup, GapBetweenSections,
               GapInitial)
};

struct GameHistorySetupRecord {
    std::string GameSectionPrefab;
    float GapBetweenSections = 0;
    std::vector<GameSectionSetup> Setup;
    ZUV_RECORD(GameHistorySetupRecord, GameSectionPrefab, GapBetweenSections, Setup)
};

}  // namespace

// ---------------------------------------------------------------- reading helpers

namespace LookSetups {

// An empty name gives a default-constructed sprite and never reaches Create.
Engine::Sprite NamedSprite(const std::string& name, Engine::Vector2 size) {
    if (name.empty()) return {};
    return Engine::Sprite::Create(name, size);
}

// A bad colour is logged and becomes white, so one wrong field doesn't stop the rest of the setup
// from loading. owner is used only in the log message.
Engine::Color ParseColor(std::string_view html, std::string_view owner) {
    Engine::Color color = Engine::Color::White();
    if (!Engine::ColorUtility::TryParseHtmlString(html, &color)) {
        Log::Show(
            "Looks: the colour \"" + std::string(html) + "\" of " + std::string(owner) + " is not a colour",
            Log::LogType::ERROR);
        // A fresh white is returned, so the result doesn't depend on what the failed parse left in
        // color.
        return Engine::Color::White();
    }
    return color;
}

Engine::Template PlaceholderTemplate(const std::string& name) {
    // An empty name yields a default template with no builder, not a coloured panel.
    if (name.empty()) return {};
    return Engine::Template(
        name,
        [name](Engine::GameObject& root) {
            // A root whose transform is not a RectTransform is left unstretched. With anchors at
            // the parent's opposite corners and no size delta, the panel takes its parent's size:
            // in a 400 by 300 parent it is 400 by 300.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            // A plain panel: the look's name is no text for a person.
            root.AddComponent<Engine::Image>()->SetColor({0.2f, 0.25f, 0.35f, 1});
        },
        true);
}

}  // namespace LookSetups

// ---------------------------------------------------------------- assets

std::shared_ptr<CellColorSetup> CellColorSetup::LoadFromAsset(std::string_view relativePath) {
    auto setup = std::make_shared<CellColorSetup>();
    CellColorSetupRecord r;
    // Nothing is copied from r until the read succeeds, so a failed read cannot leave the setup
    // half filled.
    if (!LookSetups::ReadLookAsset(relativePath, r)) return setup;
    // The field name goes along so that the log tells which colour is wrong, for example
    // ThirdCircle.
    auto color = [](const std::string& html, const char* field) {
        return LookSetups::ParseColor(html, field);
    };
    setup->FirstName = color(r.FirstName, "FirstName");
    setup->FirstCircle = color(r.FirstCircle, "FirstCircle");
    setup->SecondName = color(r.SecondName, "SecondName");
    setup->SecondCircle = color(r.SecondCircle, "SecondCircle");
    setup->ThirdName = color(r.ThirdName, "ThirdName");
    setup->ThirdCircle = color(r.ThirdCircle, "ThirdCircle");
    setup->DefaultName = color(r.DefaultName, "DefaultName");
    setup->DefaultCircle = color(r.DefaultCircle, "DefaultCircle");
    setup->GreenName = color(r.GreenName, "GreenName");
    setup->GreenCircle = color(r.GreenCircle, "GreenCircle");
    setup->WaitingName = color(r.WaitingName, "WaitingName");
    setup->WaitingCircle = color(r.WaitingCircle, "WaitingCircle");
    setup->BlueGradient = r.BlueGradient;
    setup->GreenGradient = r.GreenGradient;
    setup->PinkGradient = r.PinkGradient;
    setup->FirstNameStroke = r.FirstNameStroke;
    setup->SecondNameStroke = r.SecondNameStroke;
    setup->ThirdNameStroke = r.ThirdNameStroke;
    setup->DefaultNameStrokeResults = r.DefaultNameStrokeResults;
    setup->GreenNameStrokeResults = r.GreenNameStrokeResults;
    setup->StrokeBlue = r.StrokeBlue;
    setup->StrokeGreen = r.StrokeGreen;
    setup->StrokePink = r.StrokePink;
    return setup;
}

// The static is set on the first call, and C++ makes other threads wait while one does it. The
// result of a failed load is kept too: later calls return the same default setup and don't read
// the asset again. The object isn't copied, so a change made through one pointer is seen by every
// holder.
std::shared_ptr<CellColorSetup> CellColorSetup::Shared() {
    static const std::shared_ptr<CellColorSetup> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

// Makes a new setup on each call, unlike Shared, so a change to it stays with the caller.
std::shared_ptr<LeagueBandSetup> LeagueBandSetup::LoadFromAsset(std::string_view relativePath) {
    auto setup = std::make_shared<LeagueBandSetup>();
    LeagueBandSetupRecord r;
    if (!LookSetups::ReadLookAsset(relativePath, r)) return setup;
    // Gives all ten bands the same size; an empty name passes through NamedSprite and leaves that
    // band with a default sprite.
    auto band = [](const std::string& name) { return LookSetups::NamedSprite(name, BAND_SIZE); };
    setup->_firstLeft = band(r._firstLeft);
    setup->_firstRight = band(r._firstRight);
    setup->_secondLeft = band(r._secondLeft);
    setup->_secondRight = band(r._secondRight);
    setup->_thirdLeft = band(r._thirdLeft);
    setup->_thirdRight = band(r._thirdRight);
    setup->_defaultLeft = band(r._defaultLeft);
    setup->_defaultRight = band(r._defaultRight);
    setup->_playerLeft = band(r._playerLeft);
    setup->_playertRight = band(r._playertRight);
    return setup;
}

// The static keeps its own reference, so the setup lives on when callers drop theirs.
std::shared_ptr<LeagueBandSetup> LeagueBandSetup::Shared() {
    static const std::shared_ptr<LeagueBandSetup> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

// The three names become placeholder panels, while the sections and gaps are taken as they are.
// After a failed read the gaps keep PlaySetup's own defaults, not the zeros of the record.
std::shared_ptr<PlaySetup> PlaySetup::LoadFromAsset(std::string_view relativePath) {
    auto setup = std::make_shared<PlaySetup>();
    PlaySetupRecord r;
    if (!LookSetups::ReadLookAsset(relativePath, r)) return setup;
    setup->Header = LookSetups::PlaceholderTemplate(r.Header);
    setup->Footer = LookSetups::PlaceholderTemplate(r.Footer);
    setup->playSectionTemplate = LookSetups::PlaceholderTemplate(r.playSectionPrefab);
    // r is local and this field isn't read again, so the list can be moved instead of copied.
    setup->playSectionSetup = std::move(r.playSectionSetup);
    setup->GapBetweenSections = r.GapBetweenSections;
    setup->GapInitial = r.GapInitial;
    return setup;
}

// Loads on the first call, so the asset must be readable by then; a later call doesn't retry.
std::shared_ptr<PlaySetup> PlaySetup::Shared() {
    static const std::shared_ptr<PlaySetup> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

// Goes through a record because the asset gives the template by name, while the setup needs a
// Template object.
std::shared_ptr<GameHistorySetup> GameHistorySetup::LoadFromAsset(std::string_view relativePath) {
    auto setup = std::make_shared<GameHistorySetup>();
    GameHistorySetupRecord r;
    if (!LookSetups::ReadLookAsset(relativePath, r)) return setup;
    setup->GameSectionPrefab = LookSetups::PlaceholderTemplate(r.GameSectionPrefab);
    setup->GapBetweenSections = r.GapBetweenSections;
    setup->Setup = std::move(r.Setup);
    return setup;
}

// A caller that wants a setup of its own to alter should use LoadFromAsset, as this object is
// shared.
std::shared_ptr<GameHistorySetup> GameHistorySetup::Shared() {
    static const std::shared_ptr<GameHistorySetup> shared = LoadFromAsset(ASSET_PATH);
    return shared;
}

}  // namespace VEDErire
