#include "Code/Core/PlayerData.h"

#include "Code/UI/SerializationUtils.h"
#include "Code/Wallet/DeviceImageManager.h"
#include "Engine/Media/Texture2D.h"

namespace VEDErire {

AvatarImages::AvatarImages(const Engine::Texture2D& texture)
    : big(SerializationUtils::SerializeSprite(
          DeviceImageManager::ScaleTexture(texture, BIG_WIDTH, BIG_HEIGHT))) {}

PlayerData::EditablePlayerData::EditablePlayerData(const PlayerData& playerData)
    : email(playerData.email),
      birthDate(playerData.birthDate),
      firstName(playerData.firstName),
      lastName(playerData.lastName),
      address(playerData.address),
      city(playerData.city),
      province(playerData.province),
      country(playerData.country),
      countryFull(playerData.countryFull),
      zip(playerData.zip),
      phone(playerData.phone),
      language(playerData.language),
      gender(playerData.gender) {}

PlayerData::UpdateProfileData::UpdateProfileData(PlayerData& playerData) {
    if (playerData.NicknameChanged()) nickname = playerData.nickname;
    if (playerData.AvatarChanged()) avatarImage = playerData.avatarImage.big;
}

std::string PlayerData::UpdateProfileData::GetJson() const {
    if (avatarImage.empty()) return Engine::Json::ToJson(UpdateProfileDataOnlyNick(nickname));
    if (!nickname.empty()) return Engine::Json::ToJson(UpdateProfileDataNickAndAvatar(nickname, avatarImage));
    return Engine::Json::ToJson(UpdateProfileDataOnlyAvatar(avatarImage));
}

void PlayerData::SetAvatar(const Engine::Texture2D& texture) {
    avatarImage = AvatarImages(texture);
}

bool PlayerData::NicknameChanged() {
    bool changed = m_nicknameChanged;
    m_nicknameChanged = false;
    return changed;
}

bool PlayerData::AvatarChanged() {
    bool changed = m_avatarChanged;
    m_avatarChanged = false;
    return changed;
}

PlayerData UserGame::playerData() const {
    PlayerData pd;
    pd.playerId = playerId;
    pd.nickname = nickname;
    pd.email = email;
    pd.birthDate = birthDate;
    pd.avatarUrl = avatarUrl;
    pd.repoAvatar = repoAvatar;
    pd.repoEvents = repoEvents;
    pd.firstName = firstName;
    pd.lastName = lastName;
    pd.address = address;
    pd.city = city;
    pd.province = province;
    pd.country = country;
    pd.countryFull = countryFull;
    pd.zip = zip;
    pd.phone = phone;
    pd.language = language;
    pd.level = level;
    pd.playerLevel = playerLevel;
    pd.victories = victories;
    pd.victoriesInARow = victoriesInARow;
    pd.changes = changes;
    pd.prizes = prizes;
    pd.multi = multi;
    pd.created = created;
    pd.cards = cards;
    pd.rank = rank;
    pd.gender = gender;
    pd.cardId = cardId;
    pd.depositDone = depositDone;
    pd.ad = ad;
    pd.friendShareCode = friendShareCode;
    pd.socialMedia = socialMedia;
    pd.leagueTutorialShown = leagueTutorialShown;
    pd.paymentsMethods = paymentsMethods;
    pd.freeDepositLimit = freeDepositLimit;
    pd.isVideoEncoderActive = isVideoEncoderActive;
    pd.isReplayBackupActive = isReplayBackupActive;
    pd.isLiveMatchRecordingActive = isLiveMatchRecordingActive;
    pd.isLiveHotMatchLogicActive = isLiveHotMatchLogicActive;
    pd.stopScreenRecordingForFirstSession = stopScreenRecordingForFirstSession;
    pd.shippingInfo = shippingInfo;
    pd.playerExperienceData = playerExperienceData;
    pd.pendingMatchesNotifications = pendingMatchesNotifications;
    pd.missions = missions;
    pd.specialRewardConfig = specialRewardConfig;
    pd.ABTestingConfig = ABTestingConfig;
    return pd;
}

WalletData UserGame::walletData() const {
    WalletData wallet;
    wallet.payments = payments;
    wallet.paymentsGG = paymentsGG;
    wallet.offers = offers;
    wallet.seasonPass = seasonPass;
    return wallet;
}

PlayerBalance UserGame::playerBalance() const {
    PlayerBalance balance;
    balance.real = real;
    balance.fake = fake;
    balance.bonus = bonus;
    balance.stars = stars;
    return balance;
}

const ProfileGameStats* PlayerProfileData::GetGameStats(const std::string& id) const {
    for (const ProfileGameStats& stats : gamesStats)
        if (stats.gameId == id) return &stats;
    return nullptr;
}

}  // namespace VEDErire
