/*
 * Stateless helpers for screens that make and copy layout rectangles, give images a material, pick
 * a picture's address by status and act on the back key. Copying a rectangle and assigning a
 * material do nothing when an object they need is null.
 */
#include "Code/UI/Utilities/GlobalMethods.h"

#include <algorithm>

#include "Code/Core/RewardRecords.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/AppActivity.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

Engine::GameObject* UIUtilities::GetEmptySceneObject(Engine::RectTransform* parent) {
    Engine::GameObject* object = Engine::GameObject::CreateUI("New Game Object", parent);
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetLocalScale(Engine::Vector3::One());
    // Anchors on the parent's opposite corners, together with the zero size change below, tie the
    // size to the parent's: under a 300x200 parent the rectangle is 300x200 and follows later
    // resizes.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetPosition({0, 0, 0});
    rect->SetLocalPosition({0, 0, 0});
    rect->SetSizeDelta({0, 0});
    return object;
}

// Anchored position and size change are relative to the anchors and the parent, so the target
// matches the source on screen only under a parent of the same size and place. The target's parent
// is left as it is.
void UIUtilities::CopyRectTransformProperties(const Engine::RectTransform* source,
                                              Engine::RectTransform* target) {
    if (!source || !target) return;
    target->SetAnchorMin(source->anchorMin());
    target->SetAnchorMax(source->anchorMax());
    target->SetAnchoredPosition(source->anchoredPosition());
    target->SetSizeDelta(source->sizeDelta());
    target->SetPivot(source->pivot());
    target->SetLocalScale(source->localScale());
    target->SetLocalRotation(source->localRotation());
}

void GeneralUtilities::AssignMaterialToSprites(Engine::GameObject* parentObject,
                                               const std::string& material) {
    if (!parentObject) return;
    for (Engine::Image* image : parentObject->GetComponentsInChildren<Engine::Image>())
        image->SetMaterial(material);
}

std::string GeneralUtilities::GetUrlByStatus(const std::string& status, const std::vector<ImgUrl>& imgUrls) {
    // Statuses must match exactly, including case.
    auto it =
        std::find_if(imgUrls.begin(), imgUrls.end(), [&](const ImgUrl& i) { return i.status == status; });
    return it == imgUrls.end() ? std::string() : it->url;
}

void GlobalMethods::BackButtonAction() {
    // There is no default case, so on any other platform the key does nothing.
    switch (Engine::Device::Platform()) {
        case Engine::RuntimePlatform::Android:
            Engine::AppActivity::MoveTaskToBack();
            return;
        case Engine::RuntimePlatform::IPhonePlayer:
        case Engine::RuntimePlatform::WindowsPlayer:
        case Engine::RuntimePlatform::OSXPlayer:
        case Engine::RuntimePlatform::LinuxPlayer:
            Engine::AppActivity::Quit();
            return;
    }
}

}  // namespace VEDErire
