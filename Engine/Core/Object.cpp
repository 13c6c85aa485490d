/*
 * Gives each object its own life token and a process-wide instance number, counting up from 1.
 */
#include "Engine/Core/Object.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<std::int64_t> g_nextInstanceId{1};
}

Object::Object() : m_life(std::make_shared<char>(0)), m_instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace Engine
