#pragma once

#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;
class PaginatorController;

// The parts of a placeholder screen's recycled list.
struct RecycledList {
    Engine::ScrollRect* scroll = nullptr;
    InfiniteScroller* rows = nullptr;
    PaginatorController* pages = nullptr;
};

// Makes the object a dimmed, masked vertical list: a scroll rect over a top-anchored content whose
// rows the scroller recycles from the row template, paged by a paginator.
RecycledList MakeRecycledList(Engine::GameObject* list, const Engine::Template& row, float spacing);

}  // namespace VEDErire
