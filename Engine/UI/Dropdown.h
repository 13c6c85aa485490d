#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

class Image;
class Text;

// A choice among options: shows the chosen one in its caption; a click opens a list of the options
// (a toggle per option, built from the item template) above everything, with a blocker behind
// that closes it; choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        std::optional<Sprite> image;
    };

    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    Text* captionText() const { return m_captionText.Get(); }
    void SetCaptionText(Text* t);
    Image* captionImage() const { return m_captionImage.Get(); }
    void SetCaptionImage(Image* i);
    // Builds one item of the open list; it should hold a Toggle, and may hold a Text and an Image
    // named "Item Label" and "Item Image". Without one a plain item is built.
    Template itemTemplate;
    float itemHeight = 40;

    const std::vector<OptionData>& options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return m_value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Event<int> onValueChanged;

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(m_list); }
    // The open list's object (null while closed).
    GameObject* listObject() const { return m_list.Get(); }
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Set(int v, bool sendCallback);
    void OnSelectItem(int index);

    Ref<Text> m_captionText;
    Ref<Image> m_captionImage;
    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<GameObject> m_list;
    Ref<GameObject> m_blocker;
};

}  // namespace Engine
