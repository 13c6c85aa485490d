// The placeholder art of the matching views: labelled boxes a person can read.
#include <memory>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/MatchingCarousel.h"
#include "Code/Lobby/Matching/PlayerMatch.h"
#include "Code/Lobby/Matching/PlayerMatchLive.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/AnimationClip.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Mask.h"

namespace VEDErire {
namespace {

using Engine::Color;
using Engine::Vector2;
using WidgetBuild::Element;
using WidgetBuild::Picture;

// Builds the matching screen in code: boxes, captions and buttons are created under the template's
// root, and pointers to them are stored in the fields that the view classes read later. Small
// helpers make single pieces, Players, Info and Header join them into sections, and
// PlaceholderTemplate wires the sections into a MatchView. PlayerMatch writes over the info
// panel's captions once a match is configured; it reaches them only through the fields set here.
constexpr Color SCREEN{0.1f, 0.13f, 0.22f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK{0.1f, 0.12f, 0.2f, 1};
constexpr Color PLAYER{0.2f, 0.55f, 0.35f, 1};
constexpr Color OPPONENT{0.7f, 0.25f, 0.3f, 1};
constexpr Color PANEL{0.84f, 0.86f, 0.92f, 1};
constexpr Color AVATAR{0.55f, 0.6f, 0.75f, 1};
constexpr Color GOLD{0.98f, 0.78f, 0.22f, 1};
constexpr Color BUTTON{0.25f, 0.45f, 0.85f, 1};

using WidgetBuild::RectOf;
using WidgetBuild::Stretch;

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& placeholder, Color color = INK) {
    return WidgetBuild::Caption(name, parent, size, position, fontSize, placeholder, color, 16);
}

// The label is white at size 44. A caller that wants another look passes caption and gets the
// label's Text back to change, as Info does.
Engine::Button* Press(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 position,
                      Color color, const std::string& label, Engine::Text** caption = nullptr) {
    return WidgetBuild::LabelledButton(name, parent, size, position, color, label, 44, WHITE, caption);
}

// A player's box: its label, the avatar, the flag and the name.
template <class Item>
Item* PlayerBox(const std::string& name, Engine::Transform* parent, Vector2 position, Color color,
                const std::string& label, bool carouselAvatar) {
    // Item needs the fields _avatarImage, _flagImage and _playerName. With carouselAvatar set, no
    // still avatar is made and _avatarImage is not assigned, which leaves the middle of the box
    // free for the strip.
    Engine::Image* box = Picture(name, parent, {440, 560}, position);
    box->SetColor(color);
    auto* item = box->gameObject()->template AddComponent<Item>();
    Caption("Label", box->transform(), {400, 70}, {0, 230}, 46, label, WHITE);
    if (!carouselAvatar) {
        Engine::Image* avatar = Picture("Avatar", box->transform(), {280, 280}, {0, 30});
        avatar->SetColor(AVATAR);
        item->_avatarImage = avatar;
    }
    Engine::Image* flag = Picture("Flag", box->transform(), {90, 60}, {150, 200});
    flag->SetColor(WHITE);
    item->_flagImage = flag;
    item->_playerName = Caption("Name", box->transform(), {420, 80}, {0, -200}, 44, "", WHITE);
    // Comes after the name caption is made because the avatar placeholder follows that caption; a
    // box without an avatar image skips it.
    if (Engine::Image* avatar = item->_avatarImage.Get())
        AvatarPlaceholder::Attach(*avatar->gameObject(), INK)->Follow(item->_playerName.Get());
    return item;
}

// The strip of avatars that spins while an opponent is sought; its looping clip stops on a slot.
MatchingCarousel* Carousel(Engine::Transform* parent) {
    // Same size and position as the still avatar in PlayerBox, so the two players' pictures line
    // up.
    Engine::GameObject* strip = Element("MatchingCarousel", parent, {280, 280}, {0, 30});
    strip->AddComponent<Engine::Image>()->SetColor({0.3f, 0.1f, 0.15f, 1});
    strip->AddComponent<Engine::Mask>();
    auto* carousel = strip->AddComponent<MatchingCarousel>();
    // Slots of 130 centred 70 from the middle reach 135, just inside the strip's half size of 140,
    // with a gap of 10 between them. Their order matters: the index in images is the slot number
    // that StopAt and stopPoint use.
    const Vector2 corners[4] = {{-70, 70}, {70, 70}, {-70, -70}, {70, -70}};
    for (int i = 0; i < 4; ++i) {
        Engine::Image* slot = Picture("Slot" + std::to_string(i), strip->transform(), {130, 130}, corners[i]);
        slot->SetColor(AVATAR);
        carousel->images.emplace_back(slot);
    }
    Caption("Searching", strip->transform(), {270, 50}, {0, 0}, 28, "?", WHITE);
    auto clip = std::make_shared<Engine::AnimationClip>("Spin", 1.2f, true);
    for (int slot = 1; slot <= 3; ++slot) {
        Engine::AnimationEvent stop;
        // The events fall at 0.3, 0.72 and 1.08 seconds of the 1.2 second turn. The fractions must
        // stay in step with the limits in SetFinalPlayer: slot 2 is chosen up to 0.5 and stops at
        // 0.6, slot 3 up to 0.75 and stops at 0.9, and slot 1 after that, stopping at 0.25 of the
        // next turn. An event moved before its limit could cost almost a full extra turn.
        stop.time = clip->length * (slot == 1 ? 0.25f : slot == 2 ? 0.6f : 0.9f);
        stop.functionName = MatchingCarousel::STOP_AT_EVENT;
        stop.intParameter = slot;
        clip->AddEvent(stop);
    }
    // Later than the last stop at 0.9, so a strip that halts on slot 3 is frozen before this
    // event. When slot 1 is awaited, the event puts the opponent into the last slot on the way.
    clip->AddEventAtNormalizedTime(0.99f, MatchingCarousel::END_ANIMATION_EVENT);
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->name = "MatchingCarousel";
    controller->AddLayer("Base Layer").AddState("Spin", clip);
    auto* animator = strip->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // Set by hand, so the carousel's Start has no need to search for the animator.
    carousel->animator = animator;
    return carousel;
}

PlayerMatchPanel* Players(Engine::Transform* parent, Vector2 position) {
    Engine::GameObject* area = Element("PlayerMatchPanel", parent, {1000, 600}, position);
    auto* panel = area->AddComponent<PlayerMatchPanel>();
    panel->_playerItem =
        PlayerBox<PlayerMatchItem>("PlayerItem", area->transform(), {-260, 0}, PLAYER, "YOU", false);
    PlayerMatchItem* opponent =
        PlayerBox<PlayerMatchItem>("OpponentItem", area->transform(), {260, 0}, OPPONENT, "OPPONENT", true);
    panel->_opponentItem = opponent;
    panel->_matchingCarousel = Carousel(opponent->transform());
    Engine::Image* multi = Picture("MultiplayerMatchIcon", area->transform(), {440, 560}, {260, 0});
    multi->SetColor(OPPONENT);
    Caption("Label", multi->transform(), {400, 120}, {0, 0}, 46, "MULTI-PLAYER", WHITE);
    // Hidden at first; ConfigurateMatchmaking shows either this or the opponent's box, this one
    // from three players up.
    multi->gameObject()->SetActive(false);
    panel->_multiplayerMatchIcon = multi;
    // Its text comes from the table when the view opens ("#MATCH_VS").
    Caption("VS", area->transform(), {160, 160}, {0, 0}, 96, "", GOLD);
    return panel;
}

InfoPanelMatch* Info(Engine::Transform* parent) {
    Engine::Image* box = Picture("InfoPanelMatch", parent, {1000, 640}, {0, -400});
    box->SetColor(PANEL);
    auto* info = box->gameObject()->AddComponent<InfoPanelMatch>();
    info->_backgroundPanel = box;
    Engine::Transform* t = box->transform();
    info->_garantedPrizeText = Caption("PrizeLabel", t, {900, 60}, {0, 270}, 40, "GUARANTEED PRIZE");
    info->_amountPrizeText = Caption("Prize", t, {900, 90}, {0, 195}, 72, "PRIZE");
    info->_entryFeeText = Caption("EntryLabel", t, {420, 60}, {-240, 100}, 38, "ENTRY FEE:");
    info->_entryFeeValueText = Caption("Entry", t, {420, 70}, {-240, 35}, 52, "FEE");
    info->_playersText = Caption("PlayersLabel", t, {420, 60}, {240, 100}, 38, "PLAYERS:");
    info->_numPlayersText = Caption("Players", t, {420, 70}, {240, 35}, 52, "2");
    Engine::Image* timer = Picture("TimerPanel", t, {360, 130}, {0, -90});
    timer->SetColor(INK);
    info->_timerPanel = timer->gameObject();
    info->_timerBackground = timer;
    // The countdown shows its number alone.
    info->_timerText = Caption("Timer", timer->transform(), {340, 120}, {0, 0}, 84, "03", WHITE);
    Engine::Text* playNow = nullptr;
    info->_playNowButton = Press("PlayNowButton", t, {640, 110}, {0, -240}, GOLD, "PLAY NOW", &playNow);
    // White would be hard to read on gold, so the label that Press hands back is turned dark.
    playNow->SetColor(INK);
    info->_playNowText = playNow;
    return info;
}

Engine::GameObject* Header(Engine::GameObject& root, Engine::Ref<Engine::Text>& title,
                           Engine::Ref<Engine::Button>& back, const std::string& placeholder) {
    // Centred at 885 and 150 high, the band ends at 960, the top edge of a 1920 high screen. The
    // title and back references are the view's own fields, filled in here.
    Engine::GameObject* band = Element("Header", root.transform(), {1080, 150}, {0, 885});
    band->AddComponent<Engine::Image>()->SetColor({0.07f, 0.09f, 0.16f, 1});
    title = Caption("Title", band->transform(), {760, 120}, {40, 0}, 60, placeholder, WHITE);
    back = Press("BackButton", band->transform(), {160, 100}, {-440, 0}, BUTTON, "<");
    return band;
}

}  // namespace

Engine::Template MatchView::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::MATCHING,
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(SCREEN);
            // The component is added before the sections because the pieces built below are stored
            // in its fields.
            auto* view = root.AddComponent<MatchView>();
            Engine::Image* background = Picture("Background", root.transform(), {1080, 1920});
            Stretch(background->gameObject());
            background->SetColor({0.14f, 0.18f, 0.3f, 1});
            view->_background = background->gameObject();
            Header(root, view->_headerText, view->_backButton, "MATCH");

            Engine::GameObject* normal = Element("PlayerMatch", root.transform(), {1080, 1920});
            Stretch(normal);
            auto* match = normal->AddComponent<PlayerMatch>();
            match->_playerMatchPanel = Players(normal->transform(), {0, 330});
            match->_infoPanelMatch = Info(normal->transform());
            view->_playerMatch = match;

            PlayerMatchLive* live = PlayerMatchLive::BuildPlaceholder(root.transform());
            view->_playerMatchLive = live;
        },
        true);
}

}  // namespace VEDErire
