/*
 * Names the full-screen views by text and collects the names in an array, so the set can be walked
 * as well as referred to by constant. The values are compile-time character pointers, to be
 * compared as text and not by address. None of these texts equals a name in PopupTypes, though
 * some are close, such as "Profile" here and "Edit Profile" there.
 */
#pragma once

#include <array>

namespace VEDErire {

// The names of the lobby's full-screen views: the keys of the views pool. Names are compared
// exactly, capitals and spaces included ("Match result", "Select Game").
class ViewTypes {
public:
    static constexpr const char* SOCIAL = "Social";
    static constexpr const char* TRANSACTIONS = "Transactions";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* CHALLENGE = "Challenge";
    static constexpr const char* MATCHING = "Matching";
    // Only the first word has a capital, as in the other multi-word names here except "Select
    // Game"; popup names capitalise each word.
    static constexpr const char* MATCH_RESULT = "Match result";
    // Each orientation has its own pair of names, full and simple, so switching orientation means
    // switching to another key.
    static constexpr const char* REPLAY_LANDSCAPE = "Replay landscape";
    static constexpr const char* SIMPLE_REPLAY_LANDSCAPE = "Simple replay landscape";
    static constexpr const char* REGISTER = "Register";
    static constexpr const char* PROMO = "Promo";
    static constexpr const char* REPLAY_PORTRAIT = "Replay portrait";
    static constexpr const char* SIMPLE_REPLAY_PORTRAIT = "Simple replay portrait";
    static constexpr const char* RULES_AND_REWARDS = "Rules and rewards";
    static constexpr const char* TOURNAMENT_RESULT = "Tournament result";
    static constexpr const char* CREDIT_CARD = "Credit card";
    static constexpr const char* WITHDRAW_CREDIT_CARD = "Withdraw credit card";
    static constexpr const char* NOT_NETWORK = "Not network";
    // Starts with the whole of "Login", so the two need a full comparison.
    static constexpr const char* LOGIN_GOOGLE = "Login google";
    static constexpr const char* LAYOUT_GAMES = "Layout games";
    static constexpr const char* LAYOUT_LEAGUE = "Layout league";
    static constexpr const char* LAYOUT_WALLET = "Layout wallet";
    static constexpr const char* LAYOUT_PLAY = "Layout play";
    static constexpr const char* PRIZES = "Prizes";
    static constexpr const char* PROFILE = "Profile";
    static constexpr const char* REFUNDS = "Refunds";
    static constexpr const char* VIDEO_TUTORIAL = "Video tutorial";
    static constexpr const char* LAYOUT_OFFERS = "Layout offers";
    // A further name needs an entry in ALL and a size of 29; a larger size without the entry would
    // leave a null pointer at the end.
    static constexpr const char* SELECT_GAME = "Select Game";

    // Every name, in declaration order.
    static constexpr std::array<const char*, 28> ALL = {
        SOCIAL,
        TRANSACTIONS,
        LOGIN,
        CHALLENGE,
        MATCHING,
        MATCH_RESULT,
        REPLAY_LANDSCAPE,
        SIMPLE_REPLAY_LANDSCAPE,
        REGISTER,
        PROMO,
        REPLAY_PORTRAIT,
        SIMPLE_REPLAY_PORTRAIT,
        RULES_AND_REWARDS,
        TOURNAMENT_RESULT,
        CREDIT_CARD,
        WITHDRAW_CREDIT_CARD,
        NOT_NETWORK,
        LOGIN_GOOGLE,
        LAYOUT_GAMES,
        LAYOUT_LEAGUE,
        LAYOUT_WALLET,
        LAYOUT_PLAY,
        PRIZES,
        PROFILE,
        REFUNDS,
        VIDEO_TUTORIAL,
        LAYOUT_OFFERS,
        SELECT_GAME,
    };
};

}  // namespace VEDErire
