/*
 * Answers with the culture the engine reports at each call.
 */
#include "Code/Account/ConfirmBirthDataCulture.h"

#include "Engine/Text/Culture.h"

namespace VEDErire {

std::string DeviceCultureName() {
    return Engine::Text::Culture::Current();
}

}  // namespace VEDErire
