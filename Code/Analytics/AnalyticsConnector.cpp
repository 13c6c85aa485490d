#include "Code/Analytics/AnalyticsConnector.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire {

std::string AnalyticsConnector::GetAnalyticsId() const {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetLocalData()->GetAnalyticsId() : std::string();
}

void AnalyticsConnector::SetAnalyticsId(const std::string& analyticsId) {
    if (!m_attribution) m_attribution.emplace();
    m_attribution->trackingId = analyticsId;
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (data) data->GetLocalData()->SetAnalyticsID(analyticsId, true);
}

}  // namespace VEDErire
