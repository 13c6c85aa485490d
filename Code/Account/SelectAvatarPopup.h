#pragma once

#include <any>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class AvatarDatabase;
class AvatarItem;

// The popup "Change Avatar": the built-in and cached avatars in a grid of three per row; choosing
// one announces its index (UIEvents::OnAvatarChoosen) and closes.
class SelectAvatarPopup : public PopUp {
public:
    static constexpr int COLUMNS = 3;

    Engine::Ref<Engine::Text> titleLabel;
    // One cell: an image, a button and an AvatarItem with its selection border.
    Engine::Template cellTemplate;
    Engine::Ref<Engine::RectTransform> deployContent;
    // None: the image service's.
    AvatarDatabase* avatarDatabase = nullptr;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Localize() override;
    void ClearListeners() override {}
    void OnDisable() override;
    void OnDestroy() override;

    void SelectAvatar(int index);
    const std::vector<Engine::Ref<AvatarItem>>& GetAvatarList() const { return avatarList; }
    int customAvatarIndex() const { return m_customAvatarIndex; }

private:
    void Build();
    void MarkCurrent();
    void UnsubscribeAll() {}

    std::vector<Engine::Ref<AvatarItem>> avatarList;
    int m_customAvatarIndex = -1;
    bool m_built = false;
    std::uint64_t m_unSubscribeId = 0;
};

}  // namespace VEDErire
