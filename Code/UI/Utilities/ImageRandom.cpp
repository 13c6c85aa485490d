#include "Code/UI/Utilities/ImageRandom.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageService.h"

namespace VEDErire {

std::optional<Engine::Sprite> ImageRandom::GetImage() {
    if (m_set.empty()) RefreshCache();
    if (m_set.empty()) return std::nullopt;
    const Engine::Sprite& sprite = m_set[m_next % m_set.size()];
    m_next = (m_next + 1) % m_set.size();
    return sprite;
}

void ImageRandom::RefreshCache() {
    m_set.clear();
    m_next = 0;
    const AvatarDatabase* database = m_service.avatarDatabase();
    const int32_t length = database ? database->Lenght() : 0;
    if (length <= 0) return;
    // Cosmetic: the engine's general source, never the match generator.
    static std::mt19937 random{std::random_device{}()};
    std::vector<int32_t> indices(static_cast<std::size_t>(length));
    std::iota(indices.begin(), indices.end(), 0);
    std::shuffle(indices.begin(), indices.end(), random);
    indices.resize(std::min<std::size_t>(indices.size(), SET_SIZE));
    for (int32_t index : indices)
        if (auto avatar = database->GetAvatar(index)) m_set.push_back(*avatar);
}

}  // namespace VEDErire
