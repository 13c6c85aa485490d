#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Lobby/Play/PlaySection.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

class CoinsBar;
class PlayFacade;
class PlayItemBase;
class PlaySetup;
struct FullLocalizedError;

// The view "Challenge": the play page's sections, each with only the play modes the server offers
// for challenges. A tapped cell runs the usual match road while the friend to challenge is
// recorded in the data layer; the view itself never calls the server.
class ChallengeView : public View, public IPlayContentParent {
public:
    std::shared_ptr<PlaySetup> _playSetup;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<CoinsBar> _coinsBar;
    Engine::Ref<Engine::Text> _tittleText;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void ClearListeners() override;
    void Localize() override;
    void OnDestroy() override;

    // IPlayContentParent: places every section again.
    void AdaptContent() override;
    Engine::RectTransform* Content() const override;
    // Keeps the given scroll view, or the view's own when none is given.
    void SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent);
    CoinsBar* GetCoinsBar() const { return _coinsBar.Get(); }

    const std::vector<Engine::Ref<PlayItemBase>>& PlayItems() const { return _playItems; }

private:
    void BuildList();
    void ResetList();
    void ListenToScreenEvents();
    void StopListeningToScreenEvents();
    void OnServerError(const FullLocalizedError& error);
    void AddGap();

    PlayFacade* _playFacade = nullptr;
    std::vector<Engine::Ref<PlayItemBase>> _playItems;
    Engine::Event<bool>::Id m_dataUpdatedId = 0;
    Engine::Event<const FullLocalizedError&>::Id m_errorId = 0;
    Engine::Event<const std::string&>::Id m_hiddenId = 0;
};

}  // namespace VEDErire
