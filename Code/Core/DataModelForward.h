#pragma once

// Data-model records named by the event hubs before their own headers exist. Records are structs.
namespace VEDErire {

struct FriendsDataList;
struct MatchEndData;
struct PackedUserData;
struct PlayerProfileData;
struct PromoVideosPlaylist;
struct TournamentEndData;
struct TournamentModeData;
struct TournamentScoreData;
struct WithdrawData;

// The card of a deposit request, `Deposit::PaymentCard`. A nested type cannot be declared ahead of
// its enclosing record, so it lives here at namespace level and `Deposit` names it with
// `using PaymentCard = DepositPaymentCard;`.
struct DepositPaymentCard;

}  // namespace VEDErire
