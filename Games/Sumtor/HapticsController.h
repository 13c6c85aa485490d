#pragma once

namespace Sumtor {

// The game's four vibrations, each only while the player keeps vibration on.
class HapticsController {
public:
    HapticsController() = delete;

    // A placement: a light tap.
    static void DoCardMovementVibration();
    // A wild, twenty-one or five-cards badge: the phone's "done".
    static void DoCompletedColumnVibration();
    // A streak or no-bust badge: a firmer tap.
    static void DoComboVibration();
    // A bust: the phone's "no".
    static void DoErrorVibration();
};


}  // namespace Sumtor
