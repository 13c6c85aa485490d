/*
 * Runs the prize wheel popup from opening to claim, together with the e-mail form for players who
 * have no address on record. InitializeRoulette stores the offer, hides the wheel behind the
 * loading screen and starts the image downloads; BecomeReady reveals it once each image has
 * settled. When the wheel stops, the claim goes to the server, and when the game reports its
 * finish the reward panel appears, whose button either claims or opens the form. m_opening numbers
 * the openings: it changes on opening, closing and disabling, and a late image or claim answer
 * carrying an older number is dropped.
 */
#include "Code/Offers/LoyaltyRoulette.h"

#include <algorithm>
#include <cctype>

#include "Code/Analytics/AdController.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/Offers/PlainArt.h"
#include "Code/Offers/RouletteWheel.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/MailAddress.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so each byte goes through unsigned
    // char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Text of spaces alone gives an empty string: begin reaches end and the second loop has nothing
// left to do.
std::string TrimSpace(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Award types whose claim ends with coins flying to the coins bar; the other types skip that step
// and the roulette check that follows it.
bool Flies(const std::string& type) {
    return type == "ST" || type == "B" || type == "F";
}

void RequestBalance(DataManager* data) {
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

}  // namespace

// ---------------------------------------------------------------- e-mail form

bool RouletteForm::IsSendableMail(const std::string& text) {
    const std::string trimmed = TrimSpace(text);
    if (trimmed.empty() || trimmed.back() == '.') return false;
    const std::optional<MailAddress> parsed = MailAddress::Parse(text);
    // The parsed address has to equal the whole trimmed text, so input from which the parser picks
    // out just a part is refused; the comparison ignores spaces around the text.
    return parsed && parsed->address == trimmed;
}

void RouletteForm::OnEnable() {
    if (Engine::InputField* mail = _mail.Get()) {
        // Clearing before adding keeps one listener per event however often the form is enabled.
        mail->onValueChanged.Clear();
        mail->onValueChanged.Add(this, &RouletteForm::CheckMail);
        // The field may already hold text from an earlier showing, so the submit button is set
        // from it now and not at the next keystroke.
        CheckMail(mail->text());
    }
    if (Engine::Button* close = _close.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &RouletteForm::CloseForm);
    }
    if (Engine::Button* submit = _submit.Get()) {
        submit->onClick.Clear();
        submit->onClick.Add(this, &RouletteForm::Submit);
    }
}

void RouletteForm::OnDisable() {
    if (Engine::InputField* mail = _mail.Get()) mail->onValueChanged.Clear();
    if (Engine::Button* close = _close.Get()) close->onClick.Clear();
    if (Engine::Button* submit = _submit.Get()) submit->onClick.Clear();
}

void RouletteForm::CheckMail(const std::string& text) {
    // The prize's id comes with the claim reply; an address sent without it would lose the prize.
    if (Engine::Button* submit = _submit.Get()) submit->SetInteractable(m_prizeKnown && IsSendableMail(text));
}

// Checks the typed address again, so the button can turn on when the claim reply arrives without
// another keystroke.
void RouletteForm::SetPrizeKnown(bool known) {
    m_prizeKnown = known;
    CheckMail(_mail ? _mail->text() : std::string());
}

void RouletteForm::Submit() {
    const std::string text = _mail ? _mail->text() : std::string();
    // The same test as for the button, repeated so that a call by another route cannot send a
    // refused address or one without a prize.
    if (!m_prizeKnown || !IsSendableMail(text)) return;
    // The action is copied before the call, so it stays alive even if running it replaces
    // _submitAction.
    if (auto action = _submitAction) action(text);
}

void RouletteForm::CloseForm() {
    if (auto action = _closeAction) action();
}

// ---------------------------------------------------------------- roulette

Roulette::~Roulette() = default;

std::string Roulette::Localized(const std::string& key) const {
    return localizationManager ? localizationManager->GetLocalizedText(key) : key;
}

// A group wired on the popup wins; otherwise the one on the game object is used, and null means
// there is nothing to fade.
Engine::CanvasGroup* Roulette::Group() const {
    if (Engine::CanvasGroup* group = _rouletteCanvasGroup.Get()) return group;
    RouletteGame* game = _game.Get();
    return game ? game->GetComponent<Engine::CanvasGroup>() : nullptr;
}

void Roulette::Init() {
    PopUp::Init();
    Localize();
    spriteAwards.clear();
    if (Engine::Button* video = _watchVideoButton.Get()) {
        video->onClick.Clear();
        video->onClick.Add(this, &Roulette::ClickWatchVideo);
    }
}

void Roulette::Localize() {
    // Both reward panels have a claim caption, hence the list; upper-casing follows translation
    // because the keys themselves are looked up unchanged.
    for (auto& caption : localizedClaimButtons)
        if (Engine::Text* text = caption.Get()) text->SetText(Upper(Localized(RouletteReward::CLAIM)));
    if (Engine::Text* text = localizedFormTextHeader.Get())
        text->SetText(Upper(Localized("#CONGRATULATIONS")));
    if (Engine::Text* text = localizedFormTextUp.Get()) text->SetText(Localized("#ROULETTE_FORM_UP"));
    if (Engine::Text* text = localizedFormTextDown.Get()) text->SetText(Localized("#ROULETTE_FORM_DOWN"));
    if (Engine::Text* text = localizedFormButton.Get()) text->SetText(Localized(PopsManager::ACCEPT));
    if (Engine::Text* text = _title.Get()) text->SetText(Localized(ROLL_AND_WIN));
}

void Roulette::InitializeRoulette(const LoyaltyData& data) {
    // From here on, answers requested by an earlier opening no longer match and are ignored.
    ++m_opening;
    _rewardsData = data;
    const std::string email = dataManager ? dataManager->GetPlayerData().email : std::string();
    std::vector<std::string> quantities;
    quantities.reserve(data.awards.size());
    for (const Awards& award : data.awards) quantities.push_back(award.quantityText);

    m_isVisible = true;
    m_ready = false;
    _playerSpecieId.clear();
    m_balanceBeforeClaim.reset();
    if (Engine::CanvasGroup* group = Group()) group->SetAlpha(0);
    // m_loading lets each show be matched by one hide, so reopening during a load does not ask for
    // the loading screen a second time.
    if (!m_loading) {
        UIEvents::Trigger_ShowLoading();
        m_loading = true;
    }
    if (RouletteGame* game = _game.Get()) {
        auto* popupRect = dynamic_cast<Engine::RectTransform*>(transform());
        auto* wheelRect = game->_rouletteWheel
                              ? dynamic_cast<Engine::RectTransform*>(game->_rouletteWheel->transform())
                              : nullptr;
        // The wheel is scaled to the popup's width: 1080 over a wheel of 900 gives 1.2. A zero
        // width skips this, which also avoids dividing by zero.
        if (popupRect && wheelRect && wheelRect->rect().width > 0 && popupRect->rect().width > 0) {
            const float ratio = popupRect->rect().width / wheelRect->rect().width;
            game->transform()->SetLocalScale({ratio, ratio, 1});
        }
    }
    _selectedReward = data.selected;
    const bool selectedValid = _selectedReward >= 0 && _selectedReward < static_cast<int>(data.awards.size());
    const std::string selectedText =
        selectedValid ? data.awards[static_cast<std::size_t>(_selectedReward)].quantityText : std::string();
    // A quantity text on the selected award decides which reward panel is used; an index out of
    // range leaves the text empty and so takes the other panel.
    _isDefaultReward = !selectedText.empty();
    _currentReward = _isDefaultReward ? _rewardQuantity : _reward;
    _isRegisteredUser = !email.empty();

    if (RouletteReward* reward = _currentReward.Get()) {
        // A player without an e-mail address who wins an award with no quantity has to leave an
        // address, so the claim button opens the form. In the other cases it claims directly.
        if (!_isRegisteredUser && !_isDefaultReward) {
            if (RouletteForm* form = _form.Get()) {
                // Locked until ResponseClaimReward brings the prize's id.
                form->SetPrizeKnown(false);
                form->SetCloseAction([this] { GoBack(); });
                form->SetSubmitAction([this](const std::string& mail) { SendMail(mail); });
            }
            reward->SetClaimAction([this] {
                if (RouletteForm* form = _form.Get()) form->Show();
            });
        } else {
            reward->SetClaimAction([this] { ClickClaimButton(); });
        }
        reward->SetQuantity(selectedText);
    }
    if (Engine::Button* video = _watchVideoButton.Get())
        video->gameObject()->SetActive(data.availabilityStatus == LoyaltyData::AVAILABLE_WITH_VIDEO);
    if (RouletteGame* game = _game.Get()) {
        game->SetQuantities(quantities);
        game->SetSelected(_selectedReward);
        game->SetonClose([this] { CloseRoulette(); });
        // Stopping and finishing are separate events: the stop sends the claim and the finish
        // shows the reward, so the server's answer may come before or after the reward panel.
        game->SetAfterStopAction([this] { RouletteSpinStopped(); });
        game->SetonFinish([this] { OnFinishedRoulette(); });
    }
    StartRoutine(LoadImages());
}

Engine::Routine Roulette::LoadImages() {
    spriteAwards.clear();
    _numberLoadedImages = 0;
    // The total is fixed before a download starts, so an answer that comes at once cannot make the
    // wheel ready early; with 3 awards only the third settled image does.
    _numberImagesToLoad = static_cast<int>(_rewardsData.awards.size());
    if (_numberImagesToLoad == 0) {
        // Nothing to show on the wheel: no download would ever answer, so leave at once.
        Engine::Debug::LogWarning("Roulette: the loyalty record has no awards");
        if (m_loading) {
            m_loading = false;
            UIEvents::Trigger_HideLoading(false);
        }
        GoBack();
        if (popupsManager) popupsManager->ShowDefaultError();
        co_return;
    }
    m_loaders.clear();
    const int opening = m_opening;
    // The callbacks may outlive the popup or this opening, so they hold a reference that can be
    // empty and compare the opening number before touching it.
    Engine::Ref<Roulette> self(this);
    for (int i = 0; i < _numberImagesToLoad; ++i) {
        m_loaders.push_back(std::make_unique<ImageLoader>());
        m_loaders.back()->LoadImageByCache(
            _rewardsData.awards[static_cast<std::size_t>(i)].image,
            [self, opening, i](const Engine::Sprite& sprite) {
                if (Roulette* popup = self.Get(); popup && popup->m_opening == opening)
                    popup->ImageSettled(i, sprite);
            },
            [self, opening, i] {
                // A failed download counts as settled with the default image, so one missing
                // picture does not hold the wheel back.
                if (Roulette* popup = self.Get(); popup && popup->m_opening == opening)
                    popup->ImageSettled(i, popup->_defaultRewardImage);
            });
    }
    co_return;
}

void Roulette::ImageSettled(int index, const Engine::Sprite& sprite) {
    spriteAwards[index] = sprite;
    ++_numberLoadedImages;
    if (_numberLoadedImages == _numberImagesToLoad) BecomeReady();
}

void Roulette::BecomeReady() {
    if (m_loading) {
        m_loading = false;
        UIEvents::Trigger_HideLoading(false);
    }
    if (Engine::CanvasGroup* group = Group()) group->SetAlpha(1);
    std::vector<Engine::Sprite> images;
    for (const auto& [index, sprite] : spriteAwards) images.push_back(sprite);
    std::vector<std::string> quantities;
    for (const Awards& award : _rewardsData.awards) quantities.push_back(award.quantityText);
    m_ready = true;
    if (RouletteGame* game = _game.Get()) {
        // In the video status the wheel is set not to react to the player; VideoFinished starts
        // the spin instead.
        game->SetInteractable(_rewardsData.availabilityStatus != LoyaltyData::AVAILABLE_WITH_VIDEO &&
                              _rewardsData.isAbleToClaim);
        game->Initialize(images, quantities);
    }
    const bool selectedValid = _selectedReward >= 0 && _selectedReward < static_cast<int>(images.size());
    // An award with a quantity shows its wheel picture again. One without shows its gift picture,
    // which is a separate download, and the default image stands in until it arrives or if it
    // fails.
    if (_isDefaultReward) {
        _imageRewardToShow =
            selectedValid ? images[static_cast<std::size_t>(_selectedReward)] : _defaultRewardImage;
        return;
    }
    _imageRewardToShow = _defaultRewardImage;
    if (!selectedValid) return;
    m_giftLoader = std::make_unique<ImageLoader>();
    const int opening = m_opening;
    Engine::Ref<Roulette> self(this);
    m_giftLoader->LoadImageByCache(
        _rewardsData.awards[static_cast<std::size_t>(_selectedReward)].imageGift,
        [self, opening](const Engine::Sprite& sprite) {
            if (Roulette* popup = self.Get(); popup && popup->m_opening == opening)
                popup->_imageRewardToShow = sprite;
        },
        [] {});
}

void Roulette::RouletteSpinStopped() {
    if (!dataManager) return;
    // The balance before the server credits the prize: the coins fly from it, so that the bar ends
    // at the server's balance even when the credited balance arrives before the claim button.
    const bool valid = _selectedReward >= 0 && _selectedReward < static_cast<int>(_rewardsData.awards.size());
    m_balanceBeforeClaim = valid ? dataManager->GetBalanceByCurrency(
                                       _rewardsData.awards[static_cast<std::size_t>(_selectedReward)].type)
                                 : std::optional<float>();
    ServerLoyaltyCalls::RouletteData claim;
    // The server is told the position chosen by the loyalty record, the same one the wheel was
    // given through SetSelected.
    claim.position = _selectedReward;
    claim.availabilityStatus = _rewardsData.availabilityStatus;
    const int opening = m_opening;
    Engine::Ref<Roulette> self(this);
    dataManager->SendClaimReward(
        [self, opening](const std::optional<ResponseClaimData>& reply) {
            if (Roulette* popup = self.Get(); popup && popup->m_opening == opening)
                popup->ResponseClaimReward(reply);
        },
        true, claim);
}

void Roulette::ResponseClaimReward(const std::optional<ResponseClaimData>& reply) {
    // A missing reply counts as a failure. GoBack, which calls ForceClose on the same popups
    // manager, runs before the error is shown.
    if (!reply || reply->message != ResponseClaimData::SUCCESS) {
        GoBack();
        if (popupsManager) popupsManager->ShowDefaultError();
        return;
    }
    // Without an id the form stays locked; with one, an address already typed can be submitted at
    // once.
    if (!reply->playerSpecieId.empty()) {
        _playerSpecieId = reply->playerSpecieId;
        if (RouletteForm* form = _form.Get()) form->SetPrizeKnown(true);
    }
}

void Roulette::OnFinishedRoulette() {
    // If the popup closed in the meantime, a finishing wheel shows no reward.
    if (!m_isVisible) return;
    if (RouletteReward* reward = _currentReward.Get()) reward->ShowReward(&_imageRewardToShow);
}

void Roulette::ClickClaimButton() {
    // Read before closing: GoBack leaves the record in place, but keep the order of the flow plain.
    const bool valid = _selectedReward >= 0 && _selectedReward < static_cast<int>(_rewardsData.awards.size());
    const Awards award = valid ? _rewardsData.awards[static_cast<std::size_t>(_selectedReward)] : Awards{};
    PopsManager* pops = popupsManager;
    DataManager* data = dataManager;
    UIManager* ui = uiManager;
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    GoBack();
    // A registered player's award without a quantity ends with the message alone: no claimed
    // event, no coins and no balance request.
    if (_isRegisteredUser && !_isDefaultReward) {
        if (pops)
            pops->ShowAlertPopup("#POP_GIFT_SHOP_INFORMATION", "#SUCCESS_CLAIM_SPECIE_AWARD",
                                 PopsManager::ACCEPT, false);
        return;
    }
    ZUVManager* app = ZUVManager::Instance();
    if (Dispatcher* dispatcher = app ? app->GetDispatcher() : nullptr) dispatcher->Invoke(CLAIMED_ROULETTE);
    if (Flies(award.type)) {
        // The bar is given "R" for type "B", while the balance below is still looked up under "B".
        const std::string shown = award.type == "B" ? "R" : award.type;
        LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
        CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
        // With 100 noted at the stop and an award of 50, the animation starts from 100 even if the
        // data manager already reports 150.
        const float current = m_balanceBeforeClaim ? *m_balanceBeforeClaim
                              : data               ? data->GetBalanceByCurrency(award.type)
                                                   : 0;
        // Captures nothing, because it can run after this popup has closed; it finds the managers
        // anew and offers the roulette again if the loyalty status still allows one.
        auto followUp = [] {
            ZUVManager* manager = ZUVManager::Instance();
            LoyaltyVisualization* loyalty = manager ? manager->GetLoyalty() : nullptr;
            if (!loyalty) return;
            const std::string status = loyalty->AvailabilityStatus();
            if (status != LoyaltyData::AVAILABLE && status != LoyaltyData::AVAILABLE_WITH_VIDEO) return;
            loyalty->ShowRoulette(&Roulette::LoadedDataRoulette);
        };
        // Without a coins bar there is no animation to wait for, so the follow-up runs directly.
        if (bar)
            bar->LaunchCoinsAnimation(shown, rect, award.quantity, current, followUp, nullptr, true);
        else
            followUp();
    }
    // Reached for awards that do not fly too, so the balance is requested after each claim except
    // the gift message above.
    RequestBalance(data);
}

void Roulette::LoadedDataRoulette(bool isAbleToClaim, int32_t minutes) {
    if (isAbleToClaim) return;
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) return;
    // app cannot be null here, because pops was reached through it.
    LocalizationManager* localization = app->GetLocalizationManager();
    const std::string title = localization
                                  ? localization->GetLocalizedText("#TITLE_ROULETTE_PRIZE_HAS_BEEN_CLAIMED")
                                  : std::string("#TITLE_ROULETTE_PRIZE_HAS_BEEN_CLAIMED");
    const std::string text =
        StringUtilities::GetTimeRemainingMessage("#ROULETTE_PRIZE_HAS_BEEN_CLAIMED", minutes);
    const std::string accept =
        localization ? localization->GetLocalizedText(PopsManager::ACCEPT) : std::string(PopsManager::ACCEPT);
    // Title and button text are already translated, or are the bare keys without a localization
    // manager, hence the variant for localized text.
    pops->ShowAlertPopupLocalized(title, text, accept, false);
}

void Roulette::SendMail(const std::string& mail) {
    if (!dataManager) return;
    // _playerSpecieId was filled by ResponseClaimReward; the form refuses to submit before that.
    UnregisteredClaimData claim(mail, dataManager->GetPlayerData().language, _playerSpecieId);
    Engine::Ref<Roulette> self(this);
    // The address is personal: it goes to the server only, never to the log.
    dataManager->SendClaimNoRegisteredUser(claim, [](bool success) {
        if (success) return;
        ZUVManager* app = ZUVManager::Instance();
        UIManager* ui = app ? app->GetUIManager() : nullptr;
        if (PopsManager* pops = ui ? ui->popsManager() : nullptr)
            pops->ShowAlertPopup("#ERROR", "#ERROR_CLAIM_SPECIE_AWARD", PopsManager::ACCEPT, false);
    });
    // Closes without waiting for the answer; the callback needs nothing from the popup and reports
    // a failure through the managers.
    GoBack();
}

void Roulette::ClickWatchVideo() {
    ZUVManager* app = ZUVManager::Instance();
    AdController* adverts = app ? app->AdController() : nullptr;
    if (!adverts) return;
    // No refresh on regaining focus while the video plays; cleared again when it has answered.
    app->SetUpdateOnApplicationFocus(true);
    // Removing first keeps a second click from registering the handler twice.
    adverts->FinishedVideo.Remove(this, &Roulette::VideoFinished);
    adverts->FinishedVideo.Add(this, &Roulette::VideoFinished);
    // Set before the video is requested, so that an answer arriving during the call is still
    // cleaned up.
    m_videoListening = true;
    adverts->WatchVideoAd(false, VIDEO_PLACEMENT, "");
}

void Roulette::StopListeningToVideo() {
    // OnDisable calls this whether or not a video was started; the early return keeps it from
    // clearing the focus setting then.
    if (!m_videoListening) return;
    m_videoListening = false;
    ZUVManager* app = ZUVManager::Instance();
    if (!app) return;
    app->SetUpdateOnApplicationFocus(false);
    if (AdController* adverts = app->AdController())
        adverts->FinishedVideo.Remove(this, &Roulette::VideoFinished);
}

void Roulette::VideoFinished() {
    // Runs before the visibility test, so the listener and the focus setting are released even
    // when the popup is already closed.
    StopListeningToVideo();
    ZUVManager* app = ZUVManager::Instance();
    AdController* adverts = app ? app->AdController() : nullptr;
    if (!adverts || !m_isVisible) return;
    switch (adverts->GetShowAdResult()) {
        case ShowAdResult::Failed:
            if (popupsManager)
                popupsManager->ShowAlertPopup("#OPS", "#VIDEO_AD_NOT_AVAILABLE", PopsManager::ACCEPT, true);
            return;
        // A skipped video earns nothing, and as after a failure the button stays for another try.
        case ShowAdResult::Skipped:
            return;
        case ShowAdResult::Finished:
            if (Engine::Button* video = _watchVideoButton.Get()) video->gameObject()->SetActive(false);
            if (RouletteGame* game = _game.Get()) game->Spin();
            return;
    }
}

// Closing by refusal: the server is told, and the popup closes without waiting for its answer, so
// the callback finds the managers anew to report a failure.
void Roulette::CloseRoulette() {
    if (dataManager)
        dataManager->SendRefuseReward([](bool success) {
            if (success) return;
            ZUVManager* app = ZUVManager::Instance();
            UIManager* ui = app ? app->GetUIManager() : nullptr;
            if (PopsManager* pops = ui ? ui->popsManager() : nullptr) pops->ShowDefaultError();
        });
    GoBack();
}

void Roulette::GoBack() {
    if (m_loading) {
        m_loading = false;
        UIEvents::Trigger_HideLoading(false);
    }
    PopUp::GoBack();
    m_isVisible = false;
    // Pending image and claim callbacks become stale here, so a claim answer after closing shows
    // no error.
    ++m_opening;
    // Each part is turned off without asking which stage was reached; the loyalty record is left
    // as it is.
    if (RouletteGame* game = _game.Get()) game->gameObject()->SetActive(false);
    if (RouletteReward* reward = _rewardQuantity.Get()) reward->gameObject()->SetActive(false);
    if (RouletteReward* reward = _reward.Get()) reward->gameObject()->SetActive(false);
    if (RouletteForm* form = _form.Get()) form->gameObject()->SetActive(false);
    if (popupsManager) popupsManager->ForceClose(false);
}

// Covers a popup disabled without GoBack: it drops the video listener, ends the loading screen and
// makes pending answers stale. After a GoBack m_loading is already clear, so no second hide is
// sent.
void Roulette::OnDisable() {
    StopListeningToVideo();
    if (m_loading) {
        m_loading = false;
        UIEvents::Trigger_HideLoading(false);
    }
    m_isVisible = false;
    ++m_opening;
}

Engine::Template Roulette::MakeTemplate() {
    return Engine::Template(
        "RoulettePopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<Roulette>();
            popup->_rouletteCanvasGroup = root.AddComponent<Engine::CanvasGroup>();
            popup->_defaultRewardImage = PlainSprite("DefaultReward", {120, 120});
            popup->_title = Label("Title", root.transform(), {900, 120}, {0, 700});
            popup->_title->SetFontSize(64);
            popup->_title->SetColor({1, 0.85f, 0.3f, 1});
            popup->_title->SetText("ROLL AND WIN");
            Engine::GameObject* gameObject = Element("Game", root.transform(), {900, 1100}, {0, 0});
            RouletteGame::Build(*gameObject);
            popup->_game = gameObject->GetComponent<RouletteGame>();
            // Relies on RouletteGame::Build having made children with exactly the names
            // RewardQuantity and Reward, which are looked up here and dereferenced at once.
            popup->_rewardQuantity =
                gameObject->transform()->Find("RewardQuantity")->gameObject()->GetComponent<RouletteReward>();
            popup->_reward =
                gameObject->transform()->Find("Reward")->gameObject()->GetComponent<RouletteReward>();
            // Both claim captions are collected for Localize, whichever panel an opening uses.
            for (RouletteReward* reward : {popup->_rewardQuantity.Get(), popup->_reward.Get()})
                popup->localizedClaimButtons.push_back(reward->_claimText);
            // TextButton hands back its caption through the last argument, so the same pointer
            // serves three buttons and is reset before the next one.
            Engine::Text* caption = nullptr;
            popup->_watchVideoButton =
                TextButton("WatchVideoButton", root.transform(), {420, 110}, {0, -640}, &caption);
            caption->SetText("SPIN WITH A VIDEO");
            caption->SetFontSize(36);
            // Hidden until InitializeRoulette finds the video status.
            popup->_watchVideoButton->gameObject()->SetActive(false);

            Engine::GameObject* formObject =
                TintedBox("Form", root.transform(), {860, 760}, {0, 0}, {0.08f, 0.1f, 0.18f, 0.97f});
            auto* form = formObject->AddComponent<RouletteForm>();
            popup->_form = form;
            popup->localizedFormTextHeader = Label("Header", formObject->transform(), {800, 90}, {0, 300});
            popup->localizedFormTextHeader->SetFontSize(52);
            popup->localizedFormTextHeader->SetColor({1, 0.85f, 0.3f, 1});
            popup->localizedFormTextUp = Label("TextUp", formObject->transform(), {780, 90}, {0, 190});
            popup->localizedFormTextUp->SetFontSize(32);
            popup->localizedFormTextUp->SetColor({1, 1, 1, 1});
            Engine::GameObject* field =
                TintedBox("Mail", formObject->transform(), {700, 100}, {0, 40}, {1, 1, 1, 1});
            auto* input = field->AddComponent<Engine::InputField>();
            input->SetCharacterLimit(FieldLimits::EMAIL);
            Engine::Text* fieldText = Label("Text", field->transform(), {680, 90});
            fieldText->SetColor({0, 0, 0, 1});
            fieldText->SetFontSize(36);
            input->SetTextComponent(fieldText);
            form->_mail = input;
            popup->localizedFormTextDown = Label("TextDown", formObject->transform(), {780, 90}, {0, -100});
            popup->localizedFormTextDown->SetFontSize(32);
            popup->localizedFormTextDown->SetColor({1, 1, 1, 1});
            caption = nullptr;
            form->_submit = TextButton("Submit", formObject->transform(), {320, 110}, {0, -260}, &caption);
            popup->localizedFormButton = caption;
            caption->SetFontSize(40);
            caption = nullptr;
            form->_close = TextButton("Close", formObject->transform(), {90, 90}, {380, 330}, &caption);
            caption->SetText("X");
            caption->SetFontSize(48);
            // Hidden until the claim action calls Show on it.
            formObject->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
