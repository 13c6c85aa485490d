#pragma once

namespace VEDErire {

class DataManager;

// Registers the device's Google and Apple sign-in (Engine/Native) as the data manager's nine
// sign-in connectors, as the sign-in integration does.
void AddSocialSignInConnectors(DataManager& dataManager);

}  // namespace VEDErire
