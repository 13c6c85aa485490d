#pragma once

namespace VEDErire {

// The leagues by their money: the tabs of the league page.
enum class LeagueMoneyType { Diamond = 1, Gold = 2, Bronze = 3 };

}  // namespace VEDErire
