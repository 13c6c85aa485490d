#pragma once

namespace VEDErire {

class DataManager;
class ZUVManager;

// Shows the loyalty roulette after sign-in. Stands in until the offers screens exist.
class LoyaltyVisualization {
public:
    LoyaltyVisualization(DataManager* dataManager, ZUVManager* manager)
        : m_dataManager(dataManager), m_manager(manager) {}

private:
    DataManager* m_dataManager;
    ZUVManager* m_manager;
};

}  // namespace VEDErire
