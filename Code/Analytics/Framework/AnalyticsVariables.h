#pragma once

#include <memory>
#include <string>

#include "Code/Analytics/Framework/AnalyticsModels.h"
#include "Code/UI/Utilities/CustomDataAsset.h"

namespace VEDErire {
class LocalizationManager;
}

// The two variables are shared assets like the others of VEDErire::SO; the framework names them
// from its own namespace too.
namespace VEDErire::SO {

// The analytics session of the logged-in player: who, where, on what, since when, and how long
// it has run outside pauses.
class SO_AnalyticsSessionVariable : public CustomDataAsset<Analytics::AnalyticsSessionModel> {
public:
    // Gives the session's language; the manager's when none is set.
    std::shared_ptr<LocalizationManager> localizationManager;
    // Milliseconds spent paused in this session.
    double m_pausedTime = 0;

    void SetStartAnalyticsSessionData(const std::string& playerId, const std::string& gameId);
    // Milliseconds since the start outside pauses; 0 when the start is no number.
    double CalculateEffectiveTime() const;
    void UpdateAnalyticsSessionData();
    void UpdatePausedTime(double total) { m_pausedTime = total; }
    void SetFinishAnalyticsSessionData();
    // Back to the defaults, without a notice.
    void ResetToDefault();
};

// The view last opened or closed. Readers take it when they need it, so a change is not announced.
class SO_AnalyticsViewVariable : public CustomDataAsset<Analytics::AnalyticsViewModel> {
public:
    void SetValue(const Analytics::AnalyticsViewModel& value) override { Value = value; }
};

}  // namespace VEDErire::SO

namespace VEDErire::Analytics {
using SO::SO_AnalyticsSessionVariable;
using SO::SO_AnalyticsViewVariable;
}  // namespace VEDErire::Analytics
