#pragma once

#include "Code/Core/LeagueRecords.h"
#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The league tab ("Layout league"). Until its screen is built it shows its name.
class LayoutLeague : public PlaceholderView {
public:
    // Which league the tab shows: money or practice.
    static inline RankingData::Type m_scrollType = RankingData::Type::REAL;

    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
