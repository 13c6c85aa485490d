/*
 * Offers inviting friends and joining the community as one wallet section with two alternative
 * layouts. CheckSectionExistence decides whether the section is shown, and SetUpPanelSection picks
 * the layout from the configuration, keeps the community address in _url and wires the buttons. A
 * click on a community button later opens the address kept by the last set-up, so that has to run
 * before the buttons are of use. CleanBeforeErasing ends the section by detaching the buttons and
 * destroying its object.
 */
#include "Code/Offers/SharePanel.h"

#include <any>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Shown when there are no missions, when ShowSharePanel is set or when the missions bullet is off;
// without a DataManager it is shown too. With three missions, ShowSharePanel false and
// showMissionsBullet true it is hidden, and changing any one of these brings it back.
bool SharePanel::CheckSectionExistence(const WalletData& /*walletData*/) {
    DataManager* data = AppAccess::Data();
    bool shown = true;
    if (data) {
        const Missions& missions = data->GetPlayerData().missions;
        shown = missions.missionsData.empty() || data->ShowSharePanel || !missions.showMissionsBullet;
    }
    // The object's state and the returned answer must agree, so both come from the same value.
    gameObject()->SetActive(shown);
    return shown;
}

void SharePanel::SetUpPanelSection(const WalletData& /*walletData*/) {
    DataManager* data = AppAccess::Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    _url = config ? config->joinCommunityURL : std::string();
    // The referral button needs a configured popup image. The two layouts get opposite values, so
    // one of them is active at a time.
    const bool withReferral = config && !config->referralPopup.imgUrl.empty();
    if (Engine::GameObject* both = _bothObjects.Get()) both->SetActive(withReferral);
    if (Engine::GameObject* only = _onlyJoinObject.Get()) only->SetActive(!withReferral);

    // A repeated set-up would otherwise stack listeners, and one click would open the popup or the
    // link several times.
    RemoveListeners();
    if (Engine::Button* b = _referralButton.Get()) b->onClick.Add(this, &SharePanel::OpenReferral);
    if (Engine::Button* b = _communityButton.Get()) b->onClick.Add(this, &SharePanel::OpenCommunityLink);
    if (Engine::Button* b = _onlyCommunityButton.Get()) b->onClick.Add(this, &SharePanel::OpenCommunityLink);

    // Labels that are not bound are skipped. Both layouts get their texts, whichever of them is
    // active.
    auto write = [](const Engine::Ref<Engine::Text>& label, const char* key) {
        if (Engine::Text* t = label.Get()) t->SetText(MissionRewards::Localized(key, false));
    };
    write(_textReferralTop, "#INVITE_FRIENDS_PANEL");
    write(_textReferralBottom, "#INVITE_FRIENDS_SUB_BUTTON");
    write(_textCommunityTop, "#JOIN_COMMUNITY");
    write(_textCommunityBottom, "#ENJOY_FREE_GIFTS");
    write(_textOnlyCommunityTop, "#JOIN_COMMUNITY");
    write(_textOnlyCommunityBottom, "#ENJOY_FREE_GIFTS");
}

// Clear drops every listener of these buttons, including any added from elsewhere.
void SharePanel::RemoveListeners() {
    for (Engine::Button* b : {_referralButton.Get(), _communityButton.Get(), _onlyCommunityButton.Get()})
        if (b) b->onClick.Clear();
}

// Destroys the whole section object, not just this component.
void SharePanel::CleanBeforeErasing() {
    RemoveListeners();
    Engine::Destroy(gameObject());
}

void SharePanel::OpenReferral() {
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    // Populate names no popup, so it follows OpenPopup; the list is empty because no data is
    // passed on.
    pops->OpenPopup(PopupTypes::REFERRAL, true, true);
    pops->Populate(std::vector<std::any>{});
}

// The address is checked at the click, right before it is opened, so whatever the configuration
// supplied has to pass here.
void SharePanel::OpenCommunityLink() {
    if (!IsSecurePageAddress(_url)) {
        Log::Show("SharePanel: the community address is not https and was not opened", Log::LogType::WARNING);
        return;
    }
    ExternalLinkOpener::Open(_url);
}

Engine::Template SharePanel::PlaceholderTemplate() {
    return Engine::Template(
        "SharePanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Kept inactive while it is built, so the panel does not become active with some
            // references still unset; it is switched on as the last step.
            root.SetActive(false);
            if (Engine::RectTransform* rt = RectOf(&root)) rt->SetSizeDelta({1000, 260});
            auto* panel = root.AddComponent<SharePanel>();
            Engine::Transform* t = root.transform();
            // Replaces a button's single caption with two labels and stores them through the
            // references passed in. The caption is looked up before Top and Bottom exist, so the
            // search cannot return one of them.
            auto twoLines = [](Engine::Button* button, Engine::Ref<Engine::Text>& top,
                               Engine::Ref<Engine::Text>& bottom) {
                if (Engine::Text* caption = button->GetComponentInChildren<Engine::Text>(true))
                    caption->gameObject()->SetActive(false);
                top =
                    FitLabel("Top", button->transform(), {440, 70}, {0, 35}, 34, "", Engine::Color::White());
                bottom = FitLabel("Bottom", button->transform(), {440, 60}, {0, -40}, 26, "",
                                  Engine::Color::White());
            };
            Engine::GameObject* both = Element("BothObjects", t, {1000, 260});
            panel->_referralButton =
                LabelledButton("ReferralButton", both->transform(), {470, 220}, {-250, 0},
                               {0.85f, 0.4f, 0.2f, 1}, "INVITE FRIENDS", 30, std::nullopt);
            twoLines(panel->_referralButton.Get(), panel->_textReferralTop, panel->_textReferralBottom);
            panel->_communityButton =
                LabelledButton("CommunityButton", both->transform(), {470, 220}, {250, 0},
                               {0.3f, 0.35f, 0.85f, 1}, "COMMUNITY", 30, std::nullopt);
            twoLines(panel->_communityButton.Get(), panel->_textCommunityTop, panel->_textCommunityBottom);
            panel->_bothObjects = both;
            Engine::GameObject* only = Element("OnlyJoinObject", t, {1000, 260});
            panel->_onlyCommunityButton =
                LabelledButton("OnlyCommunityButton", only->transform(), {960, 220}, {0, 0},
                               {0.3f, 0.35f, 0.85f, 1}, "COMMUNITY", 30, std::nullopt);
            twoLines(panel->_onlyCommunityButton.Get(), panel->_textOnlyCommunityTop,
                     panel->_textOnlyCommunityBottom);
            panel->_onlyJoinObject = only;
            // Starts with the two-button layout; SetUpPanelSection makes the real choice.
            only->SetActive(false);
            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
