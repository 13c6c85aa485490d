#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/RewardRecords.h"
#include "Code/Offers/Level.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine

namespace VEDErire {

class Chrono;
class LevelsPanel;

// One square prize of the shop: picture, title and price, and the look of where the prize stands
// (to buy, bought and to redeem, redeemed). A physical product keeps the purchase look.
class PrizesItem : public Engine::Behaviour {
public:
    using ShowProduct = std::function<void(int, bool, const std::string&)>;

    static constexpr const char* TO_PURCHASE = "TO_PURCHASE";
    static constexpr const char* TO_REDEEM = "TO_REDEEM";
    static constexpr const char* REDEEMED = "REDEEMED";
    static constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Image> _background;
    std::vector<Engine::Color> _bgsTier;
    Engine::Color _bgButtonNotReedemed{0.35f, 0.35f, 0.4f, 1};
    std::string _greyMaterial = "UI/Grey";

    ~PrizesItem() override;

    static Engine::Template PlaceholderTemplate();

    void SetPrizeItem(const std::string& name, const std::string& price, const Engine::Sprite* image,
                      int index, ShowProduct callback, int category, bool isProduct,
                      const std::string& status, const std::vector<ImgUrl>& imgUrls);
    void ShowReedemed();
    void ShowToReedem(bool isInitialize);
    void ShowProductInfo();
    void LoadImage();

    const std::string& Status() const { return _status; }
    int Index() const { return _index; }
    bool IsProduct() const { return _isProduct; }

private:
    int _index = 0;
    bool _isProduct = false;
    ShowProduct _showProduct;
    std::string _status;
    std::vector<ImgUrl> _imgUrls;
    std::unique_ptr<ImageLoader> _imageLoader;
};

// The level table of the prize details, a panel inside the shop that no flow opens yet.
class LevelDetails : public Engine::Behaviour {
public:
    static constexpr const char* LEVEL_BRONZE = "Bronze";
    static constexpr const char* LEVEL_SILVER = "Silver";
    static constexpr const char* LEVEL_GOLD = "Gold";
    static constexpr const char* LEVEL_ZUVGAMER = "zUvGamer";

    Engine::Ref<Engine::Text> _title, _currentLevel, _youAreInLevel, _youHaveWon, _nextLevelInfo, _totalStars;
    Engine::Ref<Engine::Text> _levelTitle, _multiplierTitle, _scoreTitle;
    Engine::Ref<Engine::Text> _starsDescription, _levelDescription, _multiplierDescription;
    Engine::Ref<LevelsPanel> _levelsPanel;
    Engine::Ref<Engine::Button> _backButton;

    void InitData(const PrizeDetails& data, const std::string& currentLevel);
    void Show(int totalStars);
    void Close();
    std::optional<LevelItem> GetLevel(const std::string& type) const;

private:
    PrizeDetails _data;
};

// "Prizes": the prize shop. The server's tiers fill one horizontal list each; prizes are priced
// in practice money and bought through "Buy Prize"; the first tier's expiry counts down to a
// reload of the shop.
class PrizesView : public View {
public:
    static constexpr const char* PRODUCT = "product";

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Template _itemTemplate;
    std::vector<Engine::Ref<Engine::ScrollRect>> _scrollRects;
    Engine::Ref<Engine::Text> _totalSpins;
    Engine::Ref<Engine::Text> _pricesTitle;
    std::optional<Engine::Sprite> _defaultImageProduct;
    Engine::Ref<Engine::Button> _seeDetailsButton;
    Engine::Ref<LevelDetails> _levelDetails;
    Engine::Ref<Chrono> _countdownOffers;
    // Everything the view shows; hidden until the data and pictures are ready.
    Engine::Ref<Engine::GameObject> _body;

    std::vector<Engine::Ref<PrizesItem>> prizesButtons;

    ~PrizesView() override;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void Populate(const std::vector<std::any>&) override {}
    void Hidden(const std::string&) override {}

    void PrizesDataLoaded(const std::optional<PrizesSectionData>& data);
    void SetSpinsBalance(double balance);
    void ShowBuyPanel(int prizeIndex, bool isProduct, const std::string& status);
    void ShowNotEnoughPopup();
    void OfferToRedeem(int prizeIndex);
    void OfferRedeemed();
    std::string GetOfferMessage() const;
    void ReloadView();

    double SpinsBalance() const { return _spinsBalance; }
    const std::vector<Prize>& Prizes() const { return _prizes; }
    const std::optional<PrizesSectionData>& Data() const { return _data; }
    int CurrentPrizeIndex() const { return _currentPrizeIndex; }
    float CellSide() const { return _newScale; }

private:
    Engine::Routine CollectPrizes();
    Engine::Routine ReloadAfterRepeatWindow();
    void PictureAnswered();
    void InitializeData();
    void CreatePrizes();
    void DestroyItems();
    void ApplyCellSize();
    void StartCountdown();
    void CountdownEnded();
    void AskForPrizes();
    const Engine::Sprite* PrizeSprite(const Prize& prize) const;
    std::string Text(const std::string& key, bool upper) const;

    std::optional<PrizesSectionData> _data;
    std::vector<Prize> _prizes;
    double _spinsBalance = 0;
    float _numberImages = 0;
    int _currentPrizeIndex = 0;
    float _newScale = 0;
    // The pictures fetched for this build, by address.
    std::vector<std::pair<std::string, Engine::Sprite>> m_sprites;
    std::unique_ptr<ImageLoader> m_imageLoader;
    // Bumped by every request, so a late answer of an earlier build is dropped.
    int m_build = 0;
    // Set when a countdown that was already over at the start asked for a reload: the next reply
    // that is over too shows no countdown instead of reloading again.
    bool m_expiredReload = false;
    UnSubscribeListener m_shopUnSubscribe;
};

// The shop's "only practice money" information popup; no flow opens it yet.
class InfoPrizesPopup : public PopUp {
public:
    Engine::Ref<Engine::Text> _header, _info1, _info2;
    Engine::Ref<Engine::Button> _acceptButton;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void GoBack() override;
    void Populate(const std::vector<std::any>&) override {}

private:
    UnSubscribeListener m_unSubscribeInfo;
};

}  // namespace VEDErire
