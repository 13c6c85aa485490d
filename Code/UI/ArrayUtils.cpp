/*
 * Holds the helpers' parts that depend on no element type: the error line for a bad index and the
 * seed drawn for a shuffle.
 */
#include "Code/UI/ArrayUtils.h"

#include <string>

#include "Code/Core/Log.h"

namespace VEDErire {

void ArrayUtils::LogIndexOutside(int32_t index, std::size_t size) {
    Log::Show("ArrayUtils: RemoveAt index " + std::to_string(index) + " is outside an array of " +
                  std::to_string(size),
              Log::LogType::ERROR);
}

std::uint32_t ArrayUtils::SystemSeed() {
    std::random_device device;
    return device();
}

}  // namespace VEDErire
