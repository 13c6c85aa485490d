#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

class PaginatorController;

// The whole list of one my-games section, over the tab: a title, a recycling list of cards and a
// close button.
class SeeMoreGamesPopup : public Engine::Behaviour {
public:
    using Records = std::vector<std::shared_ptr<GameEndData>>;

    // The most records of the list, above it the popup's height stays the same.
    static constexpr int MAX_VISIBLE_ITEMS = 4;

    // --- set on the template
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<PaginatorController> _paginator;
    Engine::Ref<Engine::Button> _closeButton;
    // The panel whose height follows the records.
    Engine::Ref<Engine::RectTransform> _panel;
    float _headerHeight = 160;

    void Populate(const std::string& title, Records records, float itemHeight);
    void Refresh(Records records);
    void SetActive(bool active);
    // Shows it and marks it open.
    void Open();
    // Shown exactly when it is marked open.
    void FastInit();
    void Close();

    bool IsOpen() const { return m_isOpen; }
    const Records& Items() const { return m_records; }

private:
    void Resize();
    void HandToList();

    Records m_records;
    float m_itemHeight = 0;
    bool m_isOpen = false;
};

}  // namespace VEDErire
