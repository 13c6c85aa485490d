#pragma once

namespace VEDErire {

// Event names of the analytics, as every receiver knows them.
class AnalyticsEvents {
public:
    static constexpr const char* DEPOSITS_REVENUE = "Deposits_revenue";
    static constexpr const char* DEPOSITS_FTD = "Deposits_FTD";
    static constexpr const char* DEPOSITS = "Deposits";
    static constexpr const char* TUTORIAL_START = "Tutorial_Start";
    static constexpr const char* TUTORIAL_END = "Tutorial_End";
    static constexpr const char* TUTORIAL_SKIPPED = "";
    static constexpr const char* REGISTRATION = "Registration";
    static constexpr const char* EMAIL_CONFIRMED = "Email_Confirmed";
    static constexpr const char* MATCH_GG = "Match_GG";
    static constexpr const char* MATCH_REAL = "Match_Real";
};

// The platform's own event endpoints' names.
class PlatformsEvents {
public:
    static constexpr const char* LoginButtonExplicativeTutorial = "1_Login_Button_Explicative_Tutorial";
    static constexpr const char* FTD = "2_FTD";
    static constexpr const char* TutorialStart = "tutorialStart";
    static constexpr const char* TutorialEnd = "tutorialEnd";
    static constexpr const char* Deposit = "deposits";
};

// The matches-count event and its keys.
class MatchesCount {
public:
    static constexpr const char* EVENT_NAME = "MatchesCount";
    static constexpr const char* PRACTICE_PLAYED = "practicePlayed";
    static constexpr const char* PRACTICE_WIN = "practiceWin";
    static constexpr const char* REAL_PLAYED = "realPlayed";
    static constexpr const char* REAL_WIN = "realWin";
    static constexpr const char* TOTAL_PLAYED = "totalPlayed";
    static constexpr const char* TOTAL_WIN = "totalWin";
    static constexpr const char* PRACTICE_LOST = "practiceLost";
    static constexpr const char* REAL_LOST = "realLost";
    static constexpr const char* TOTAL_LOST = "totalLost";
};

// The charge-intent event, its keys and values.
class XCharged_Intent {
public:
    static constexpr const char* EVENT_NAME = "Charged_Intent";
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* NICKNAME = "nickname";
    static constexpr const char* LAYOUT = "layout";
    static constexpr const char* WALLET = "Wallet";
    static constexpr const char* POP_UP = "Pop-Up";
    static constexpr const char* OFFER = "offer";
    static constexpr const char* OFFER_TYPE = "offerType";
    static constexpr const char* INITIAL = "Initial";
    static constexpr const char* SPECIAL = "Special";
    static constexpr const char* AMOUNT = "amount";
    static constexpr const char* BONUS_CASH = "bonusCash";
    static constexpr const char* ONE_CLICK = "oneClick";
};

// The matchmaking event, its keys and values.
class XMatchMaking {
public:
    static constexpr const char* EVENT_NAME = "MatchMaking";
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* NICKNAME = "nickname";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* MATCH_MAKING = "matchMaking";
    static constexpr const char* ABANDON = "Abandon";
    static constexpr const char* PLAY_NOW_BUTTON = "PlayNow";
    static constexpr const char* NATURAL = "Natural";
    static constexpr const char* PLAY_NOW = "playNow";
    static constexpr const char* HOST = "host";
    static constexpr const char* RIVAL = "rival";
    static constexpr const char* TYPE = "type";
    static constexpr const char* REAL = "real";
    static constexpr const char* PRACTICE = "practice";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* ENTRY_VALUE = "entryValue";
    static constexpr const char* WIN_VALUE = "winValue";
    static constexpr const char* MATCH_ID = "matchID";
    static constexpr const char* MATCH_NAME = "matchName";
    static constexpr const char* TUTORIAL = "tutorial";
};

}  // namespace VEDErire
