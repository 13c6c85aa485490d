/*
 * Runs a prize shop screen, a panel explaining player levels and a small information popup.
 * Opening the shop hides its body and requests the prize data; the reply is flattened into one
 * prize list, a picture is requested for each prize that has a URL, and the items are built once
 * every prize has been accounted for. A build number ties replies and picture callbacks to the
 * request that started them, so those of an older request are ignored. The time left on the first
 * tier drives a countdown whose end reloads the shop. Tapping an item passes its index and status
 * back to the shop, which opens the buy popup or the wallet popup, and their callbacks then update
 * that item or the balance shown.
 */
#include "Code/Offers/Prizes/PrizesView.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LevelsPanel.h"
#include "Code/Offers/Prizes/BuyPopup.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Works byte by byte, so a letter that takes several bytes in UTF-8 keeps its case. The lambda
// takes an unsigned char because std::toupper is undefined for negative values other than EOF,
// which a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A label that resolves to null is skipped, so callers need not check their references first.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

using AppAccess::Localized;

// "2 #DAYS" localized, singular when exactly 1.
std::string Amount(int64_t value, const char* singular, const char* plural) {
    return std::to_string(value) + " " + Localized(value == 1 ? singular : plural, false);
}

}  // namespace

// ================================================================ one prize

PrizesItem::~PrizesItem() = default;

// Fills the item from one prize. The status, index and picture URLs are stored first because
// ShowReedemed, ShowToReedem and LoadImage read or replace them. A category outside _bgsTier
// leaves the background colour as it was.
void PrizesItem::SetPrizeItem(const std::string& name, const std::string& price, const Engine::Sprite* image,
                              int index, ShowProduct callback, int category, bool isProduct,
                              const std::string& status, const std::vector<ImgUrl>& imgUrls) {
    _status = status;
    _isProduct = isProduct;
    _index = index;
    _showProduct = std::move(callback);
    _imgUrls = imgUrls;
    if (Engine::Image* picture = _image.Get()) picture->SetSprite(image);
    if (Engine::Button* button = _button.Get()) {
        // Removing before adding keeps a single binding when the same item is filled twice;
        // otherwise one tap would report the prize more than once.
        button->onClick.Remove(this, &PrizesItem::ShowProductInfo);
        button->onClick.Add(this, &PrizesItem::ShowProductInfo);
    }
    Write(_price, AppTextStyles::GetEmoji("gg", 100, false) + price);
    Write(_title, name);
    if (Engine::Image* background = _background.Get())
        if (category >= 0 && category < static_cast<int>(_bgsTier.size()))
            background->SetColor(_bgsTier[category]);
    // Products keep the price label written above. For other prizes the two later statuses replace
    // the price with a localized word, while a prize still to be purchased stays as it is.
    if (isProduct) return;
    if (status == REDEEMED)
        ShowReedemed();
    else if (status == TO_REDEEM)
        ShowToReedem(true);
}

// Moves an item from purchasable to redeemable. The guard stops an item that is already redeemed
// from stepping back. isInitialize bypasses it for SetPrizeItem, where _status is already
// TO_REDEEM and the guard would otherwise skip the repaint.
void PrizesItem::ShowToReedem(bool isInitialize) {
    if (_status != TO_PURCHASE && !isInitialize) return;
    _status = TO_REDEEM;
    LoadImage();
    Write(_price, Localized("#REDEEM", false));
    if (Engine::Button* button = _button.Get())
        if (auto* look = button->gameObject()->GetComponent<Engine::Image>())
            look->SetColor(_bgButtonNotReedemed);
}

void PrizesItem::ShowReedemed() {
    // Must be set before LoadImage, which picks the picture URL from _status. From here on
    // ShowProductInfo answers taps with an alert instead of calling the shop.
    _status = REDEEMED;
    LoadImage();
    if (Engine::Button* button = _button.Get())
        if (auto* look = button->gameObject()->GetComponent<Engine::Image>())
            look->SetColor(_bgButtonNotReedemed);
    Write(_price, Localized("#REDEEMED", false));
    if (Engine::Text* title = _title.Get()) title->SetColor(GREY);
    // The material goes on every image found under the item, so the picture, button and background
    // grey out together. Nothing here puts the old material back; a reload builds new items
    // instead.
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true))
        image->SetMaterial(_greyMaterial);
}

void PrizesItem::ShowProductInfo() {
    if (_status == REDEEMED) {
        if (PopsManager* pops = AppAccess::Popups())
            pops->ShowAlertPopup("#WARNING", "#WAIT_TO_BUY", "#ACCEPT", false);
        return;
    }
    if (_showProduct) _showProduct(_index, _isProduct, _status);
}

// Swaps in the picture that belongs to the current status. With no URL for that status the sprite
// already shown stays. The loader is created on first use and kept in the item for later status
// changes.
void PrizesItem::LoadImage() {
    const std::string url = GeneralUtilities::GetUrlByStatus(_status, _imgUrls);
    Engine::Image* picture = _image.Get();
    if (url.empty() || !picture) return;
    if (!_imageLoader) _imageLoader = std::make_unique<ImageLoader>();
    _imageLoader->LoadImage(picture, url, false, "", this);
}

// ================================================================ level details

std::optional<LevelItem> LevelDetails::GetLevel(const std::string& type) const {
    for (const LevelItem& level : _data.levels)
        if (level.type == type) return level;
    return std::nullopt;
}

// Stores the details before anything else, because GetLevel searches _data and is used below for
// both the current level and the rungs.
void LevelDetails::InitData(const PrizeDetails& data, const std::string& currentLevel) {
    _data = data;
    Write(_title, data.title);
    if (Engine::Text* current = _currentLevel.Get()) {
        const std::optional<LevelItem> level = GetLevel(currentLevel);
        const std::string name = level ? level->name : std::string();
        // The top level keeps the capitals it came with, while the other names are put in upper
        // case. An unknown level gives an empty name.
        current->SetText(currentLevel == LEVEL_ZUVGAMER ? name : Upper(name));
        if (UIManager* ui = AppAccess::Ui())
            if (AppTextStyles* styles = ui->AppTextStyles())
                styles->StylingTextByLevel(current, currentLevel, true);
    }
    Write(_youAreInLevel, Upper(data.header.currentLevel.title));
    Write(_youHaveWon, Upper(data.header.earnedTitle));
    Write(_nextLevelInfo, data.header.infoTitle);
    if (LevelsPanel* panel = _levelsPanel.Get()) {
        if (Engine::Text* t = panel->LevelTitle()) t->SetText(data.levelsTitle.level);
        if (Engine::Text* t = panel->MultiplierTitle()) t->SetText(data.levelsTitle.multiplier);
        if (Engine::Text* t = panel->ScoreTitle()) t->SetText(data.levelsTitle.score);
        panel->ConfigurateLevelSlider(currentLevel);
        const std::pair<LevelSubPanel*, const char*> rungs[] = {{panel->BronzeLevel(), LEVEL_BRONZE},
                                                                {panel->SilverLevel(), LEVEL_SILVER},
                                                                {panel->GoldLevel(), LEVEL_GOLD},
                                                                {panel->ZuvGamerLevel(), LEVEL_ZUVGAMER}};
        // A rung whose level is absent from the data is configured with a default LevelItem rather
        // than skipped, so it does not keep values from an earlier call.
        for (const auto& [rung, type] : rungs)
            if (rung) rung->ConfigurateLevelPanel(GetLevel(type).value_or(LevelItem{}), currentLevel);
    }
    Write(_starsDescription, data.info.starsDescription);
    Write(_levelDescription, data.info.levelDescription);
    Write(_multiplierDescription, data.info.multiplierDescription);
}

// Rebinds the back button on each showing and drops any earlier binding first. Close removes it
// again, so the button acts only while the panel is open.
void LevelDetails::Show(int totalStars) {
    Write(_totalStars, std::to_string(totalStars) + AppTextStyles::GetEmoji("star", 100, true));
    gameObject()->SetActive(true);
    if (Engine::Button* back = _backButton.Get()) {
        back->onClick.Remove(this, &LevelDetails::Close);
        back->onClick.Add(this, &LevelDetails::Close);
    }
}

void LevelDetails::Close() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &LevelDetails::Close);
    gameObject()->SetActive(false);
}

// ================================================================ the shop

PrizesView::~PrizesView() = default;

std::string PrizesView::Text(const std::string& key, bool upper) const {
    return Localized(key, upper);
}

// Prepares the screen and starts the first request. The body stays inactive until InitializeData
// turns it on, and the loading sign raised here is lowered by CreatePrizes or by the failure
// branch of PrizesDataLoaded. ClearListeners runs before the back button is bound, so a second
// Init does not bind it twice.
void PrizesView::Init() {
    View::Init();
    Localize();
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &PrizesView::GoBack);
    if (uiManager) uiManager->HideAllUI();
    Engine::Ref<PrizesView> self(this);
    m_shopUnSubscribe.Listen([self] {
        if (PrizesView* view = self.Get()) {
            view->m_shopUnSubscribe.Stop();
            view->ClearListeners();
        }
    });
    UIEvents::Trigger_ShowLoading();
    if (Engine::GameObject* body = _body.Get()) body->SetActive(false);
    // Gives each opening its own single reload for a tier that has already run out; see
    // StartCountdown.
    m_expiredReload = false;
    ApplyCellSize();
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr)
        SetExtendTopNavigationBar(true, background->defaultBottomColor);
    AskForPrizes();
}

void PrizesView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
}

void PrizesView::Localize() {
    Write(_titleText, Text("#AWARDS", true));
}

void PrizesView::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &PrizesView::GoBack);
    // The see-details button carries no action in this build: nothing binds it.
    if (Engine::Button* details = _seeDetailsButton.Get()) details->onClick.Clear();
}

// Makes the grid cells square, with sides equal to the height of the first list's content minus
// its vertical padding. For example, a height of 400 with a padding of 40 gives cells of 360 by
// 360. The result is clamped at zero and applied to every list; without a first list to measure,
// no list is changed.
void PrizesView::ApplyCellSize() {
    Engine::ScrollRect* first = _scrollRects.empty() ? nullptr : _scrollRects.front().Get();
    Engine::RectTransform* content = first ? first->content() : nullptr;
    if (!content) return;
    auto* grid = content->gameObject()->GetComponent<Engine::GridLayoutGroup>();
    const float padding = grid ? static_cast<float>(grid->padding().vertical()) : 0.f;
    _newScale = std::max(0.f, content->rect().height - padding);
    for (auto& ref : _scrollRects)
        if (Engine::ScrollRect* list = ref.Get())
            if (Engine::RectTransform* c = list->content())
                if (auto* g = c->gameObject()->GetComponent<Engine::GridLayoutGroup>())
                    g->SetCellSize({_newScale, _newScale});
}

void PrizesView::AskForPrizes() {
    // Numbers this request. If a reload raises m_build from 4 to 5 while request 4 is pending, the
    // reply to 4 finds a different number and is dropped, so it cannot overwrite newer data.
    const int build = ++m_build;
    DataManager* data = AppAccess::Data();
    if (!data) {
        Engine::Debug::LogError("PrizesView: no data manager; the shop stays empty");
        return;
    }
    Engine::Ref<PrizesView> self(this);
    data->GetPrizesSectionData([self, build](const std::optional<PrizesSectionData>& reply) {
        PrizesView* view = self.Get();
        if (view && view->m_build == build) view->PrizesDataLoaded(reply);
    });
}

void PrizesView::PrizesDataLoaded(const std::optional<PrizesSectionData>& data) {
    if (!data) {
        // The view stays hidden; the shop's own loading request is let go so the alert can be read.
        UIEvents::Trigger_HideLoading(false);
        if (PopsManager* pops = AppAccess::Popups()) pops->ShowDefaultError();
        return;
    }
    // The reply is copied into the view because later steps change it: tiers are stamped on the
    // prizes here and countdown ticks rewrite the first tier's time.
    _data = data;
    // The position of the tier becomes each prize's tier. CreatePrizes relies on it to choose the
    // scroll list and the background colour once the prizes are merged into one flat list.
    for (std::size_t i = 0; i < _data->tiers.size(); ++i)
        for (Prize& prize : _data->tiers[i].marketItems) prize.tier = static_cast<int32_t>(i);
    StartCountdown();
    if (ZUVManager* app = AppAccess::App()) {
        app->StartRoutine(CollectPrizes());
    } else {
        Engine::Debug::LogError("PrizesView: no app manager; the shop is not built");
    }
}

// Flattens the tiers into _prizes and requests the pictures. Only tiers that have a matching
// scroll list are taken, and lists without a tier are hidden. Prize indexes used elsewhere in the
// shop are positions in this flat list.
Engine::Routine PrizesView::CollectPrizes() {
    const int build = m_build;
    Engine::Ref<PrizesView> self(this);
    std::vector<Prize> collected;
    float pictures = 0;
    for (std::size_t i = 0; i < _scrollRects.size(); ++i) {
        const bool hasTier = _data && i < _data->tiers.size();
        if (Engine::ScrollRect* list = _scrollRects[i].Get()) list->gameObject()->SetActive(hasTier);
        if (!hasTier) continue;
        const std::vector<Prize>& items = _data->tiers[i].marketItems;
        pictures += static_cast<float>(items.size());
        collected.insert(collected.end(), items.begin(), items.end());
    }
    _prizes = std::move(collected);
    // The full count is set before any picture is requested, so it cannot reach zero until the
    // last prize has been handled, even if a callback runs at once.
    _numberImages = pictures;
    m_sprites.clear();
    co_await Engine::NextFrame{};
    // The view may have been closed or reloaded during the wait. After this point members are
    // reached through the rechecked pointer, not through this.
    PrizesView* view = self.Get();
    if (!view || view->m_build != build) co_return;
    // With no prizes no picture would ever answer, so the empty shop is built directly; otherwise
    // the body would stay hidden and the loading sign would remain.
    if (view->_prizes.empty()) {
        view->InitializeData();
        co_return;
    }
    if (!view->m_imageLoader) view->m_imageLoader = std::make_unique<ImageLoader>();
    // Iterates over a copy, so replacing _prizes while callbacks run cannot invalidate the loop.
    for (const Prize& prize : std::vector<Prize>(view->_prizes)) {
        const std::string url = prize.imgUrls.empty() ? std::string() : prize.imgUrls[0].url;
        if (url.empty()) {
            // A prize without a URL was counted too, so it has to be counted off here.
            view->PictureAnswered();
            continue;
        }
        // Each prize has its own loader: one loader runs a single download at a time.
        auto loader = std::make_shared<ImageLoader>();
        // Both callbacks carry the shared pointer, which keeps the loader alive after this pass of
        // the loop ends. The URL is captured as well because it is the key PrizeSprite searches
        // by.
        loader->LoadImageByCache(
            url,
            [self, build, url, loader](const Engine::Sprite& sprite) {
                PrizesView* v = self.Get();
                if (!v || v->m_build != build) return;
                v->m_sprites.emplace_back(url, sprite);
                v->PictureAnswered();
            },
            [self, build, loader] {
                // Counts the picture off without storing a sprite. The prize then falls back to
                // the default image, and one missing picture does not hold up the whole shop.
                PrizesView* v = self.Get();
                if (v && v->m_build == build) v->PictureAnswered();
            });
    }
}

// Counts one prize as handled and builds the items on the last one. With three prizes, one of them
// without a URL, the count goes 3, 2, 1, 0 and InitializeData runs once, at 0.
void PrizesView::PictureAnswered() {
    _numberImages -= 1;
    if (_numberImages <= 0) {
        _numberImages = 0;
        InitializeData();
    }
}

// Finds the sprite by the prize's first URL, so prizes sharing a URL can share a picture. The
// pointer refers into m_sprites or _defaultImageProduct and lasts only while that storage is
// unchanged; CollectPrizes clears m_sprites on a new build. Null means there is no default either.
const Engine::Sprite* PrizesView::PrizeSprite(const Prize& prize) const {
    if (!prize.imgUrls.empty())
        for (const auto& [url, sprite] : m_sprites)
            if (url == prize.imgUrls[0].url) return &sprite;
    return _defaultImageProduct ? &*_defaultImageProduct : nullptr;
}

// Also called before a rebuild or on leaving, when some items may already be gone, hence the check
// on each reference.
void PrizesView::DestroyItems() {
    for (auto& ref : prizesButtons)
        if (PrizesItem* item = ref.Get()) Engine::Destroy(item->gameObject());
    prizesButtons.clear();
}

void PrizesView::InitializeData() {
    if (Engine::GameObject* body = _body.Get()) body->SetActive(true);
    DestroyItems();
    CreatePrizes();
}

// Builds one item per prize in the list of its tier, then resets the scroll positions, shows the
// balance and lowers the loading sign. A prize whose list or item component cannot be obtained is
// passed over.
void PrizesView::CreatePrizes() {
    Engine::Ref<PrizesView> self(this);
    for (std::size_t index = 0; index < _prizes.size(); ++index) {
        const Prize& prize = _prizes[index];
        const std::size_t list = static_cast<std::size_t>(prize.tier);
        Engine::ScrollRect* scroll = list < _scrollRects.size() ? _scrollRects[list].Get() : nullptr;
        Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
        if (!content) continue;
        Engine::GameObject* made = Engine::Instantiate(_itemTemplate, content);
        PrizesItem* item = made ? made->GetComponent<PrizesItem>() : nullptr;
        if (!item) continue;
        item->SetPrizeItem(
            AppAccess::InLanguage(prize.title), Converters::ConvertToKMB(prize.price, true),
            PrizeSprite(prize), static_cast<int>(index),
            [self](int i, bool isProduct, const std::string& status) {
                if (PrizesView* view = self.Get()) view->ShowBuyPanel(i, isProduct, status);
            },
            prize.tier, prize.type == PRODUCT, prize.status, prize.imgUrls);
        prizesButtons.emplace_back(item);
    }
    for (auto& ref : _scrollRects)
        if (Engine::ScrollRect* list = ref.Get()) list->SetHorizontalNormalizedPosition(0);
    SetSpinsBalance(_data ? _data->fakeBalance : 0);
    Write(_pricesTitle, Text("#ALL", false));
    UIEvents::Trigger_HideLoading(false);
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr)
        SetExtendBottomNavigationBar(true, background->defaultBottomColor);
}

// Keeps the number as well as the label, because ShowBuyPanel hands _spinsBalance to the buy
// popup. The popup's balance callback comes back here, so the next popup starts from the updated
// amount.
void PrizesView::SetSpinsBalance(double balance) {
    _spinsBalance = balance;
    Write(_totalSpins, Converters::NumberLocalizedAutodecimals(balance, ""));
}

// Chooses what a tap opens. Products go to the buy popup whatever their status, as do prizes still
// to be purchased; a prize waiting to be redeemed goes to the wallet popup. Any other status opens
// nothing.
void PrizesView::ShowBuyPanel(int prizeIndex, bool isProduct, const std::string& status) {
    // Remembered because OfferRedeemed receives no index and updates the item last tapped.
    _currentPrizeIndex = prizeIndex;
    if (prizeIndex < 0 || prizeIndex >= static_cast<int>(_prizes.size())) return;
    const Prize& prize = _prizes[static_cast<std::size_t>(prizeIndex)];
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    Engine::Ref<PrizesView> self(this);
    if (isProduct || status == PrizesItem::TO_PURCHASE) {
        pops->OpenPopup(PopupTypes::BUY_PRIZE, true, true);
        auto* popup = dynamic_cast<BuyPopup*>(pops->GetPopup(PopupTypes::BUY_PRIZE));
        if (!popup) return;
        popup->InitData(
            prizeIndex, prize, _spinsBalance, PrizeSprite(prize),
            [self](double balance) {
                if (PrizesView* view = self.Get()) view->SetSpinsBalance(balance);
            },
            [self] {
                if (PrizesView* view = self.Get()) view->OfferRedeemed();
            },
            [self](int index) {
                if (PrizesView* view = self.Get()) view->OfferToRedeem(index);
            },
            [self] {
                if (PrizesView* view = self.Get()) view->ShowNotEnoughPopup();
            });
        return;
    }
    if (status == PrizesItem::TO_REDEEM) {
        // Declared as std::function rather than left as a lambda because std::any keeps the exact
        // stored type, and reading it back has to name that type.
        std::function<void()> redeemed = [self] {
            if (PrizesView* view = self.Get()) view->OfferRedeemed();
        };
        pops->ShowWalletPopUp({std::any(prize.payments), std::any(false), std::any(redeemed)}, {});
    }
}

void PrizesView::ShowNotEnoughPopup() {
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    // The popups are closed before the confirmation is raised; in the reverse order this call
    // could close the new one.
    pops->ForceClose(false);
    pops->ShowConfirmPopup(
        "#ERROR", "#NOT_ENOUGH_STARS",
        [] {
            UIEvents::Trigger_GoLayout(2);
            UIEvents::Trigger_LayoutItemShown(2);
        },
        {}, "#KEEP_PLAYING", true, false, {}, "#CANCEL");
}

void PrizesView::OfferToRedeem(int prizeIndex) {
    if (prizeIndex < 0 || prizeIndex >= static_cast<int>(prizesButtons.size())) return;
    PrizesItem* item = prizesButtons[static_cast<std::size_t>(prizeIndex)].Get();
    if (!item) return;
    // The alert has to come before ShowToReedem, which changes the status tested here. An item
    // that is already redeemable or redeemed gets no second message, and ShowToReedem(false)
    // leaves it alone.
    if (item->Status() == PrizesItem::TO_PURCHASE)
        if (PopsManager* pops = AppAccess::Popups())
            pops->ShowAlertPopupLocalized(Text("#WARNING", true), GetOfferMessage(), Text("#ACCEPT", false),
                                          false);
    item->ShowToReedem(false);
}

void PrizesView::OfferRedeemed() {
    if (_currentPrizeIndex < 0 || _currentPrizeIndex >= static_cast<int>(prizesButtons.size())) return;
    if (PrizesItem* item = prizesButtons[static_cast<std::size_t>(_currentPrizeIndex)].Get())
        item->ShowReedemed();
}

// Splits the milliseconds left on the first tier into days, hours and minutes. For example,
// 93784000 ms gives 1563 whole minutes, which is 1 day, 2 hours and 3 minutes; the spare 4 seconds
// are dropped. A negative time or no tier counts as zero and uses the minutes message.
std::string PrizesView::GetOfferMessage() const {
    const int64_t ms =
        _data && !_data->tiers.empty() ? std::max<int64_t>(0, _data->tiers[0].expirationDate) : 0;
    const int64_t totalMinutes = ms / 60000;
    const int64_t days = totalMinutes / (24 * 60);
    const int64_t hours = totalMinutes / 60 % 24;
    const int64_t minutes = totalMinutes % 60;
    const std::string d = Amount(days, "#DAY", "#DAYS");
    const std::string h = Amount(hours, "#HOUR", "#HOURS");
    const std::string m = Amount(minutes, "#MINUTE", "#MINUTES");
    if (days == 0 && hours == 0)
        return StringUtilities::FormatPlaceholders(Text("#TAKE_OFFER_MESSAGE_MINUTES", false), {m});
    // The days message always gets all three amounts, so exactly one day also passes zero hours
    // and zero minutes.
    if (days != 0)
        return StringUtilities::FormatPlaceholders(Text("#TAKE_OFFER_MESSAGE_DAYS", false), {d, h, m});
    return StringUtilities::FormatPlaceholders(Text("#TAKE_OFFER_MESSAGE_HOURS", false), {h, m});
}

void PrizesView::StartCountdown() {
    Chrono* chrono = _countdownOffers.Get();
    const bool anyTier = _data && !_data->tiers.empty();
    const int64_t left = anyTier ? _data->tiers[0].expirationDate : 0;
    const bool expired = anyTier && left <= 0;
    // With no tier there is no countdown; a tier already over reloads the shop once, and shows
    // no countdown when the next reply is over as well.
    const bool reloadNow = expired && !m_expiredReload;
    // Records whether this reply was already over. A first expired reply sets the flag and
    // reloads, a second finds it set and stops there, and a reply with time left or without tiers
    // clears it.
    m_expiredReload = expired;
    if (!anyTier || expired) {
        if (chrono) {
            // The old actions are removed so that a chrono left from an earlier reply can neither
            // write into the new data nor start another reload.
            chrono->SetActionAfterFinish({});
            chrono->SetActionAfterTick({});
            chrono->SetEnabled(false);
            chrono->SetTexts("");
        }
        if (reloadNow) StartRoutine(ReloadAfterRepeatWindow());
        return;
    }
    if (!chrono) return;
    Engine::Ref<PrizesView> self(this);
    chrono->SetActionAfterTick([self](Chrono::TimeSpan span) {
        PrizesView* view = self.Get();
        if (!view || !view->_data || view->_data->tiers.empty()) return;
        // Despite its name this field holds the milliseconds remaining, not a date. Writing each
        // tick back keeps GetOfferMessage in step with the countdown on screen.
        view->_data->tiers[0].expirationDate =
            std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    });
    chrono->SetActionAfterFinish([self] {
        if (PrizesView* view = self.Get()) view->CountdownEnded();
    });
    chrono->SetCountDownByTimeSpan(
        std::chrono::duration_cast<Chrono::TimeSpan>(std::chrono::milliseconds(left)), true, false, false,
        false);
}

// The server client drops the same call made again within its repeat window, which would leave
// the shop waiting for ever: the reload waits the window out.
Engine::Routine PrizesView::ReloadAfterRepeatWindow() {
    co_await Engine::WaitRealSeconds(static_cast<float>(ServerDataManager::REPEAT_WINDOW_SECONDS));
    ReloadView();
}

void PrizesView::CountdownEnded() {
    // The count stays at zero and would finish again every frame: it ends here.
    if (Chrono* chrono = _countdownOffers.Get()) {
        chrono->SetActionAfterFinish({});
        chrono->SetEnabled(false);
    }
    ReloadView();
}

// Repeats the binding, sizing and request steps of Init without hiding the body or raising the
// loading sign. The old items go at once, so none can be tapped while the new reply is pending.
void PrizesView::ReloadView() {
    DestroyItems();
    ApplyCellSize();
    ClearListeners();
    Localize();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &PrizesView::GoBack);
    AskForPrizes();
}

// Leaves the shop. The build number is raised first so pending callbacks cannot rebuild items,
// then the balance update is requested, and the items, bindings, subscription and countdown are
// released before the views manager navigates away.
void PrizesView::GoBack() {
    ++m_build;  // answers still on their way are dropped
    if (DataManager* data = AppAccess::Data())
        if (ServerDataManager* server = data->ServerManager())
            if (ServerPlayerCalls* calls = server->playerCalls()) calls->UpdateBalance(true);
    DestroyItems();
    ClearListeners();
    m_shopUnSubscribe.Stop();
    if (Chrono* chrono = _countdownOffers.Get()) {
        // Without this a countdown reaching zero after the exit could call CountdownEnded and
        // request the prizes again.
        chrono->SetActionAfterFinish({});
        chrono->SetEnabled(false);
    }
    if (viewsManager) viewsManager->GoBack();
    CheckIfComeFromSideMenu(SideMenuManager::Type::MAIN);
}

// ================================================================ information popup

void InfoPrizesPopup::Init() {
    PopUp::Init();
    Localize();
    ClearListeners();
    if (Engine::Button* accept = _acceptButton.Get()) accept->onClick.Add(this, &InfoPrizesPopup::GoBack);
    Engine::Ref<InfoPrizesPopup> self(this);
    m_unSubscribeInfo.Listen([self] {
        if (InfoPrizesPopup* popup = self.Get()) {
            popup->m_unSubscribeInfo.Stop();
            popup->ClearListeners();
        }
    });
}

void InfoPrizesPopup::Localize() {
    Write(_header, Localized("#GIFTSHOP_ONLYGG_POPUP_TITLE", false));
    Write(_info1, Localized("#GIFTSHOP_ONLYGG_POPUP_INFO1", false));
    Write(_info2, Localized("#GIFTSHOP_ONLYGG_POPUP_INFO2", false));
}

void InfoPrizesPopup::ClearListeners() {
    if (Engine::Button* accept = _acceptButton.Get()) accept->onClick.Remove(this, &InfoPrizesPopup::GoBack);
}

// Signals the acknowledgement first, even if there is no popups manager to close anything.
// useForceClose then selects between a forced close and the ordinary step back.
void InfoPrizesPopup::GoBack() {
    UIEvents::Trigger_AlertOK();
    if (PopsManager* pops = AppAccess::Popups()) {
        if (useForceClose)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }
}

}  // namespace VEDErire
