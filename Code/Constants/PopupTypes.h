/*
 * Gives each lobby popup one text name and lists them all in an array, so code can refer to a
 * popup by constant and also loop over the full set. The constants are compile-time character
 * pointers; compare their text through std::string or strcmp, since == on two pointers compares
 * addresses. Renaming a text means renaming the matching pool key as well, because a lookup with a
 * different spelling finds nothing.
 */
#pragma once

#include <array>

namespace VEDErire {

// The names of the lobby's popups: the keys of the popups pool, compared exactly ("Confirm BirthDay").
// "Edit Profile" and "Profile Tutorial" are two templates of one class; "Wallet" is a popup.
class PopupTypes {
public:
    static constexpr const char* ALERT = "Alert";
    static constexpr const char* INPUT = "Input";
    // Also the beginning of "Confirm BirthDay", so a prefix test cannot tell the two apart.
    static constexpr const char* CONFIRM = "Confirm";
    static constexpr const char* EDIT_PROFILE = "Edit Profile";
    static constexpr const char* SUPPORT_MESSAGE = "Support Message";
    static constexpr const char* CHANGE_PASSWORD = "Change Password";
    // The capital D inside the word is part of the key; "Confirm Birthday" is a different name.
    static constexpr const char* CONFIRM_BIRTHDAY = "Confirm BirthDay";
    static constexpr const char* FRIEND_REQUEST = "Friend Request";
    static constexpr const char* ADD_FRIEND = "Add Friend";
    static constexpr const char* BONUS_OFFER = "Bonus Offer";
    static constexpr const char* BONUS_CODE = "Bonus Code";
    static constexpr const char* END_SEASON = "End Season";
    static constexpr const char* SUCCESSFUL_WITHDRAW = "Successful Withdraw";
    static constexpr const char* CANCEL_WITHDRAW = "Cancel Withdraw";
    static constexpr const char* WATCH_AD = "Watch Ad";
    static constexpr const char* DAILY_REWARD = "Daily Reward";
    // Differs from "Offer Roulette" further down, which contains this whole word; compare the full
    // text.
    static constexpr const char* ROULETTE = "Roulette";
    static constexpr const char* SEE_VIDEOS = "See Videos";
    static constexpr const char* MATCH_PRIZES = "Match Prizes";
    // The bare word also ends "Successful Withdraw" and "Cancel Withdraw", which are popups of
    // their own.
    static constexpr const char* WITHDRAW = "Withdraw";
    static constexpr const char* DELETE_ACCOUNT = "Delete Account";
    static constexpr const char* WALLET = "Wallet";
    static constexpr const char* PERSONAL_OFFER = "Personal Offer";
    static constexpr const char* PROFILE_TUTORIAL = "Profile Tutorial";
    static constexpr const char* CHANGE_AVATAR = "Change Avatar";
    // "Personal Info Prize" starts with this text but is a separate key.
    static constexpr const char* PERSONAL_INFO = "Personal Info";
    // "Claim Deposit Plan" ends with this text and is likewise separate.
    static constexpr const char* DEPOSIT_PLAN = "Deposit Plan";
    static constexpr const char* OFFER_ROULETTE = "Offer Roulette";
    static constexpr const char* STARTER_PACK = "Starter Pack";
    static constexpr const char* NO_FUNDS = "No Funds";
    static constexpr const char* CLAIM_DEPOSIT_PLAN = "Claim Deposit Plan";
    static constexpr const char* REGISTER_AFTER_DEPOSIT = "Register After Deposit";
    static constexpr const char* BUY_PRIZE = "Buy Prize";
    static constexpr const char* BONUS_CASH_PRIZE = "Bonus Cash Prize";
    static constexpr const char* SEASON_PACK = "Season Pack";
    static constexpr const char* SHARE_CODE = "Share Code";
    static constexpr const char* INFO_LEAGUE = "Info League";
    static constexpr const char* REFERRAL = "Referral";
    static constexpr const char* IMAGE = "Image";
    static constexpr const char* PERSONAL_INFO_PRIZE = "Personal Info Prize";
    static constexpr const char* PRO_TIPS = "Pro Tips";
    // "Missions Offer" is a different popup from this one.
    static constexpr const char* MISSIONS = "Missions";
    static constexpr const char* MISSIONS_OFFER = "Missions Offer";
    static constexpr const char* RATING_APP = "Rating App";
    // A name added after this one also needs an entry at the end of ALL and a size of 46. Without
    // the entry, a loop over ALL misses it; with the size raised but no entry, the last element is
    // a null pointer, and building a std::string from that is undefined behaviour.
    static constexpr const char* BATTLE_CUPS = "Battle Cups";

    // Every name, in declaration order.
    static constexpr std::array<const char*, 45> ALL = {
        ALERT,
        INPUT,
        CONFIRM,
        EDIT_PROFILE,
        SUPPORT_MESSAGE,
        CHANGE_PASSWORD,
        CONFIRM_BIRTHDAY,
        FRIEND_REQUEST,
        ADD_FRIEND,
        BONUS_OFFER,
        BONUS_CODE,
        END_SEASON,
        SUCCESSFUL_WITHDRAW,
        CANCEL_WITHDRAW,
        WATCH_AD,
        DAILY_REWARD,
        ROULETTE,
        SEE_VIDEOS,
        MATCH_PRIZES,
        WITHDRAW,
        DELETE_ACCOUNT,
        WALLET,
        PERSONAL_OFFER,
        PROFILE_TUTORIAL,
        CHANGE_AVATAR,
        PERSONAL_INFO,
        DEPOSIT_PLAN,
        OFFER_ROULETTE,
        STARTER_PACK,
        NO_FUNDS,
        CLAIM_DEPOSIT_PLAN,
        REGISTER_AFTER_DEPOSIT,
        BUY_PRIZE,
        BONUS_CASH_PRIZE,
        SEASON_PACK,
        SHARE_CODE,
        INFO_LEAGUE,
        REFERRAL,
        IMAGE,
        PERSONAL_INFO_PRIZE,
        PRO_TIPS,
        MISSIONS,
        MISSIONS_OFFER,
        RATING_APP,
        BATTLE_CUPS,
    };
};

}  // namespace VEDErire
