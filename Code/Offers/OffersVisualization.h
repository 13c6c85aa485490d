#pragma once

namespace VEDErire {

class DataManager;
class ZUVManager;

// Picks the offer popup after sign-in. Stands in until the offers are built.
class OffersVisualization {
public:
    OffersVisualization(DataManager* dataManager, ZUVManager* manager)
        : m_dataManager(dataManager), m_manager(manager) {}

private:
    DataManager* m_dataManager;
    ZUVManager* m_manager;
};

}  // namespace VEDErire
