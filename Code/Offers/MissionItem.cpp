/*
 * Shows one mission as a row with one of four looks (blocked, completed, claimable or in progress)
 * and handles its play and claim buttons. Initialize keeps a copy of the mission, starts the
 * picture download, binds the buttons and picks the look; clicks read that copy and do nothing
 * before it exists. A claim goes to the data manager, and its answer comes back to one of two
 * response methods, which either enable the button again or carry on with the reward. Inside a
 * popup the row claims nothing and just goes back.
 */
#include "Code/Offers/MissionItem.h"

#include <algorithm>
#include <cctype>

#include "Code/Analytics/RewardData.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Offers/MissionItemSupport.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

constexpr int PLAY_PAGE = 2;

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(Engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

Engine::GameObject* ObjectOf(Engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

std::string Progress(int current, int total) {
    return std::to_string(current) + "/" + std::to_string(total);
}

}  // namespace

MissionItem::~MissionItem() = default;

// Removes the click handlers and stops a running download, so that neither reaches a row that is
// being destroyed.
void MissionItem::OnDestroy() {
    *m_alive = false;
    Unbind();
    if (m_imageLoader) m_imageLoader->StopImageLoader();
}

// Clears the whole click list of both buttons, including handlers that were added elsewhere.
void MissionItem::Unbind() {
    if (Engine::Button* b = _actionButton.Get()) b->onClick.Clear();
    if (Engine::Button* b = _claimButton.Get()) b->onClick.Clear();
}

// Unbinding first keeps one handler per button when Initialize runs again on the same row;
// otherwise a single press would send two claims.
void MissionItem::Bind() {
    Unbind();
    if (Engine::Button* b = _actionButton.Get()) b->onClick.Add(this, &MissionItem::PlayNow);
    if (Engine::Button* b = _claimButton.Get()) {
        b->onClick.Add(this, &MissionItem::Claim);
        // Claim switches the button off, so a row given new data has to switch it on again.
        b->SetInteractable(true);
    }
}

// May be called again with new data. The looks are tested in a fixed order: blocked, then
// completed with nothing left to claim, then claimable, then in progress. A mission with completed
// and isAbleToClaim both true is therefore claimable, not completed.
void MissionItem::Initialize(const MissionData& missionData, bool isInPopUp) {
    m_missionData = missionData;
    m_isInPopUp = isInPopUp;

    // The loader is made on first use and kept for later calls, which also lets OnDestroy stop it.
    if (!m_imageLoader) m_imageLoader = std::make_unique<ImageLoader>();
    if (!missionData.imageUrl.empty()) {
        // The picture can arrive after the row has gone, so the callback holds a reference it can
        // test instead of a bare this.
        Engine::Ref<MissionItem> self(this);
        m_imageLoader->LoadImageByCache(
            missionData.imageUrl,
            [self](const Engine::Sprite& sprite) {
                MissionItem* item = self.Get();
                if (!item) return;
                if (Engine::Image* image = item->_unlockRewardImage.Get()) image->SetSprite(sprite);
                if (Engine::Image* image = item->_blockedRewardImage.Get()) image->SetSprite(sprite);
            },
            [] {});
    }
    Bind();

    m_tooltipWanted = false;
    const std::string description = MissionRewards::InLanguage(missionData.description);
    Engine::Button* claim = _claimButton.Get();
    Engine::Button* action = _actionButton.Get();

    // Blocked wins over the other flags. The early return leaves the contents of the hidden
    // unlocked cell as they were.
    if (missionData.blocked) {
        m_look = Look::Blocked;
        Show(_blockedCell.Get(), true);
        Show(_unlockedCell.Get(), false);
        Show(_completedCell.Get(), false);
        Write(_blockedText, description);
        return;
    }
    if (missionData.completed && !missionData.isAbleToClaim) {
        m_look = Look::Completed;
        Show(_blockedCell.Get(), false);
        Show(_unlockedCell.Get(), false);
        Show(_completedCell.Get(), true);
        Write(_completedText, description);
        // The total is written on both sides, so a finished mission reads as full whatever
        // currentProgress says: a total of 5 gives "5/5" even if the current value is 3.
        Write(_progressText, Progress(missionData.totalProgress, missionData.totalProgress));
        // The buttons and the bar are switched off individually as well. If the row is later
        // reused for an open mission, the code below must switch them on again, as showing the
        // unlocked cell alone would not.
        Show(ObjectOf(claim), false);
        Show(ObjectOf(action), false);
        Show(ObjectOf(_progressBarSlider.Get()), false);
        return;
    }

    // Reached by missions that are not blocked and are either unfinished or finished with a reward
    // still to claim.
    Show(_blockedCell.Get(), false);
    Show(_unlockedCell.Get(), true);
    Show(_completedCell.Get(), false);
    Show(ObjectOf(_progressBarSlider.Get()), true);
    Write(_descriptionText, description);
    if (missionData.isAbleToClaim) {
        m_look = Look::Claimable;
        // The claim and play buttons exclude each other: each branch shows one and hides the
        // other, so a reused row cannot end up with both.
        Show(ObjectOf(claim), true);
        Show(ObjectOf(action), false);
        if (Engine::Slider* bar = _progressBarSlider.Get()) {
            // The fill rectangle and its image are both optional; without them the bar keeps its
            // ordinary look.
            if (Engine::RectTransform* fill = bar->fillRect())
                if (auto* image = fill->gameObject()->GetComponent<Engine::Image>())
                    image->SetSprite(_completedProgressBarSprite);
            if (auto* back = bar->GetComponentInChildren<Engine::Image>(true)) {
                // Only the alpha is set to zero, which makes the image invisible but keeps its
                // tint.
                Engine::Color c = back->color();
                c.a = 0;
                back->SetColor(c);
            }
        }
        if (Engine::Text* text = _progressText.Get()) text->SetColor({0, 0, 0, 1});
    } else {
        m_look = Look::InProgress;
        Show(ObjectOf(claim), false);
        Show(ObjectOf(action), true);
    }
    Write(_claimButtonText, MissionRewards::Localized("#ACHIEVEMENT_AFTER_CLAIM", true));
    Write(_actionButtonText, MissionRewards::Localized("#PLAY_NOW", true));

    // Guards the division below: with a total of 0 the bar and the progress text are left
    // untouched.
    if (missionData.totalProgress >= 1) {
        // Both numbers are converted first, because integer division would give 0 for any
        // unfinished mission.
        const float ratio =
            static_cast<float>(missionData.currentProgress) / static_cast<float>(missionData.totalProgress);
        if (Engine::Slider* bar = _progressBarSlider.Get()) bar->SetValueWithoutNotify(ratio);
        // The tooltip belongs to the second half of a mission, with the full mark excluded. With a
        // total of 4, a progress of 1 gives 0.25 and no tooltip, 2 gives 0.5 and shows it, and 4
        // gives 1 and does not.
        if (ratio >= 0.5f && ratio < 1) {
            if (Tooltip* tooltip = _tooltip.Get()) {
                tooltip->SetMessage(MissionRewards::InLanguage(missionData.tooltip));
                tooltip->Show();
                // A tooltip hides itself when it first starts: shown again once it has.
                m_tooltipWanted = true;
                // The routine is started only on an active row; an inactive one has just the Show
                // call above.
                if (isActiveAndEnabled()) StartRoutine(KeepTooltipShown());
            }
        }
        Write(_progressText, Progress(missionData.currentProgress, missionData.totalProgress));
    }
}

// Waits one frame and then looks at everything afresh. Initialize clears m_tooltipWanted, so a row
// that was given another mission in the meantime does not bring back a tooltip it no longer wants.
Engine::Routine MissionItem::KeepTooltipShown() {
    co_await Engine::NextFrame{};
    if (Tooltip* tooltip = _tooltip.Get(); tooltip && m_tooltipWanted && !tooltip->IsShown()) tooltip->Show();
}

// In a popup it is enough to go back; elsewhere the row asks for the play page and then reports it
// as shown. The analytics event is sent in both cases, for example "Challenge3" for the mission
// with order 3.
void MissionItem::PlayNow() {
    if (!m_missionData) return;
    if (m_isInPopUp) {
        if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
    } else {
        UIEvents::Trigger_GoLayout(PLAY_PAGE);
        UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
    }
    MissionRewards::SendEvent("Challenge" + std::to_string(m_missionData->order), "button_play_now");
}

void MissionItem::Claim() {
    if (!m_missionData) return;
    // A local copy keeps the type and order steady to the end of the method, even if going back or
    // sending the claim leads to m_missionData being replaced.
    const MissionData mission = *m_missionData;
    if (m_isInPopUp) {
        // The popup only shows the missions: the claim is made in the missions section.
        if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
    } else {
        RewardData reward;
        reward.rewardType = RewardData::MISSION;
        reward.type = mission.type;
        reward.order = mission.order;
        DataManager* data = AppAccess::Data();
        std::weak_ptr<bool> alive = m_alive;
        Engine::Ref<MissionItem> self(this);
        // SendClaimLevelReward takes two callbacks, the first for an amount and the second for an
        // offer. Each mission type fills its own and leaves the other empty.
        if (mission.type == MissionData::OFFER && data) {
            data->SendClaimLevelReward(
                reward, {}, [self, alive](bool ok, const std::optional<WalletData::Payments>& offer) {
                    if (alive.expired() || !self) return;
                    self->ResponseClaimOfferReward(ok, offer);
                });
        } else if (mission.type == MissionData::BALANCE && data) {
            data->SendClaimLevelReward(reward,
                                       [self, alive](bool ok, const std::optional<AmountType>& amount) {
                                           if (alive.expired() || !self) return;
                                           self->ResponseClaimReward(ok, amount);
                                       },
                                       {});
        } else if (mission.type != MissionData::OFFER && mission.type != MissionData::BALANCE) {
            Log::Show("MissionItem: mission " + std::to_string(mission.order) + " has the unknown type '" +
                          mission.type + "'; nothing is claimed",
                      Log::LogType::WARNING);
        }
        // Stops a second press from sending the same claim while the first is under way. A failed
        // answer enables the button again; after a success it stays off until Bind runs.
        if (Engine::Button* b = _claimButton.Get()) b->SetInteractable(false);
    }
    MissionRewards::SendEvent("Challenge" + std::to_string(mission.order), "claim");
}

void MissionItem::ResponseClaimOfferReward(bool success, const std::optional<WalletData::Payments>& offer) {
    // A success without an offer is treated as a failure, because the code below dereferences the
    // offer and has nothing to show without it.
    if (!success || !offer) {
        MissionRewards::Alert("#ERROR", "#ERROR_GENERAL");
        if (Engine::Button* b = _claimButton.Get()) b->SetInteractable(true);
        return;
    }
    if (DataManager* data = AppAccess::Data()) {
        // The data manager receives the claimed state and the offer before the popup opens, so
        // they are already in place when the popup appears.
        data->SetMissionOfferClaimed();
        data->SetSpecialOffer(&*offer);
    }
    if (PopsManager* pops = AppAccess::Popups()) {
        pops->OpenPopup(PopupTypes::MISSIONS_OFFER, true, true);
        pops->Populate({std::any(*offer)});
    }
}

// The amount in the answer is not used: the balance is loaded again instead.
void MissionItem::ResponseClaimReward(bool success, const std::optional<AmountType>& /*reward*/) {
    if (!success) {
        MissionRewards::Alert("#ERROR", "#ERROR_GENERAL");
        if (Engine::Button* b = _claimButton.Get()) b->SetInteractable(true);
        return;
    }
    // Has to come before the reload, so that the balance saved is the one from before the new
    // figures arrive.
    MissionRewards::SaveBalance();
    // The missions come again with the balance: the rows are rebuilt through "updateMissions".
    MissionRewards::ReloadBalanceThenFly({}, [] {
        // The callback captures nothing from the row, so it can still run after the row has been
        // destroyed.
        if (DataManager* data = AppAccess::Data()) data->GetMissions();
    });
}

// Builds a simple row from code. The three cells have the same size and position and lie on top of
// each other, so Initialize must keep exactly one of them visible.
Engine::Template MissionItem::PlaceholderTemplate() {
    return Engine::Template(
        "MissionItem",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // The row stays inactive while it is put together and is activated at the end, so its
            // components do not come to life with half of their references unset.
            root.SetActive(false);
            if (Engine::RectTransform* rt = RectOf(&root)) rt->SetSizeDelta({600, 150});
            auto* item = root.AddComponent<MissionItem>();
            Engine::Transform* t = root.transform();

            Engine::GameObject* blocked =
                TintedBox("BlockedCell", t, {600, 150}, {0, 0}, {0.3f, 0.3f, 0.35f, 1});
            item->_blockedRewardImage = Picture("BlockedReward", blocked->transform(), {110, 110}, {-230, 0});
            FitLabel("RewardLabel", item->_blockedRewardImage->transform(), {100, 40}, {0, 0}, 22, "REWARD",
                     {0.2f, 0.2f, 0.2f, 1});
            item->_blockedText = FitLabel("BlockedText", blocked->transform(), {420, 120}, {60, 0}, 30,
                                          "LOCKED MISSION", {0.8f, 0.8f, 0.8f, 1});
            item->_blockedCell = blocked;

            Engine::GameObject* unlocked =
                TintedBox("UnlockedCell", t, {600, 150}, {0, 0}, {0.22f, 0.16f, 0.42f, 1});
            Engine::Transform* u = unlocked->transform();
            item->_unlockRewardImage = Picture("UnlockReward", u, {110, 110}, {-230, 0});
            FitLabel("RewardLabel", item->_unlockRewardImage->transform(), {100, 40}, {0, 0}, 22, "REWARD",
                     {0.2f, 0.2f, 0.2f, 1});
            // Fits between its neighbours: 300 wide around -10 it covers -160 to 140, while the
            // picture ends at -175 and the buttons begin at 145.
            item->_descriptionText = FitLabel("Description", u, {300, 70}, {-10, 30}, 30, "MISSION");
            Engine::GameObject* bar =
                TintedBox("ProgressBar", u, {300, 24}, {-10, -35}, {0.1f, 0.1f, 0.1f, 1});
            Engine::Image* fill = Picture("Fill", bar->transform(), {300, 24});
            fill->SetColor({0.95f, 0.75f, 0.15f, 1});
            auto* slider = bar->AddComponent<Engine::Slider>();
            slider->SetFillRect(RectOf(fill->gameObject()));
            // The slider sizes the fill by its anchors.
            RectOf(fill->gameObject())->SetSizeDelta({0, 0});
            item->_progressBarSlider = slider;
            item->_progressText = FitLabel("ProgressText", bar->transform(), {300, 24}, {0, 0}, 20, "0/0");
            // Shares its place with the claim button below, which works because Initialize shows
            // one of the two at a time. No click action is passed here, since Bind adds it.
            item->_actionButton =
                LabelledButton("PlayNowButton", u, {140, 70}, {215, 0}, {0.2f, 0.5f, 0.9f, 1}, "PLAY NOW", 26,
                               Engine::Color::White(), nullptr);
            // The row is still inactive at this point, so the search has to include inactive
            // objects to find the label.
            item->_actionButtonText = item->_actionButton->GetComponentInChildren<Engine::Text>(true);
            item->_claimButton = LabelledButton("ClaimButton", u, {140, 70}, {215, 0}, {0.2f, 0.7f, 0.35f, 1},
                                                "CLAIM", 26, Engine::Color::White(), nullptr);
            item->_claimButtonText = item->_claimButton->GetComponentInChildren<Engine::Text>(true);
            Engine::GameObject* tip = TintedBox("Tooltip", u, {320, 70}, {-10, 100}, {1, 1, 0.85f, 1});
            auto* tooltip = tip->AddComponent<Tooltip>();
            tooltip->_message = Label("TooltipMessage", tip->transform(), {300, 60});
            // The button sits on the tooltip's own box, so a press anywhere on the box counts, not
            // just on a small cross.
            tooltip->_closeButton = tip->AddComponent<Engine::Button>();
            item->_tooltip = tooltip;
            tip->SetActive(false);
            item->_unlockedCell = unlocked;

            Engine::GameObject* completed =
                TintedBox("CompletedCell", t, {600, 150}, {0, 0}, {0.15f, 0.45f, 0.25f, 1});
            item->_completedRewardImage =
                Picture("CompletedReward", completed->transform(), {110, 110}, {-230, 0});
            FitLabel("RewardLabel", item->_completedRewardImage->transform(), {100, 40}, {0, 0}, 22, "DONE",
                     {0.2f, 0.2f, 0.2f, 1});
            item->_completedText =
                FitLabel("CompletedText", completed->transform(), {420, 120}, {60, 0}, 30, "MISSION DONE");
            item->_completedCell = completed;
            // Leaves the unlocked cell as the one showing until Initialize picks a look.
            blocked->SetActive(false);
            completed->SetActive(false);
            root.SetActive(true);
        },
        true);
}

}  // namespace VEDErire
