#pragma once

#include <string>

#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Games/Kits/Presenter/IModel.h"

namespace Kits::Presenter {

// A game that shows its text keys as they stand when played alone, instead of "TEST".
template <class G>
concept StandaloneShowsKeys = requires { requires G::STANDALONE_SHOWS_KEYS; };

// A game whose texts share keys with other games' reads its own "<game>:<key>" rows first.
template <class G>
concept HasOwnTexts = requires { G::TEXTS_GAME; };

// The game's texts, from the platform's text service; a run without the platform reads "TEST"
// everywhere, so that a game scene played alone shows it is not a match.
template <class G>
class LocalizationData final : public IModel<G> {
public:
    static constexpr const char* DEBUG_TEXT = "TEST";

    LocalizationData(VEDErire::LocalizationManager* localization, bool isDebug)
        : _localization(localization), _isDebug(isDebug) {}

    typename G::ModelsId GetId() const override { return G::ModelsId::LocalizationData; }
    void SetData(VEDErire::Dispatcher*, DataModels<G>*) override {}

    // Keys are "#" texts such as "#titleBicolor".
    std::string GetText(const std::string& key, bool upper = false) const {
        if (_isDebug || !_localization) {
            if constexpr (StandaloneShowsKeys<G>) return key;
            return DEBUG_TEXT;
        }
        if constexpr (HasOwnTexts<G>) {
            const std::string own = std::string(G::TEXTS_GAME) + ":" + key;
            if (_localization->Localization && _localization->Localization->KeyValues.count(own))
                return _localization->GetLocalizedText(own, upper);
        }
        return _localization->GetLocalizedText(key, upper);
    }

    bool IsDebug() const { return _isDebug; }

private:
    VEDErire::LocalizationManager* _localization = nullptr;
    bool _isDebug = false;
};

}  // namespace Kits::Presenter
