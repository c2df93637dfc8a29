/*
 * Holds the process-wide pointer to the backend in use; setCurrent takes no ownership of it.
 */
#include "engine/platform/platform.h"

namespace engine {
namespace {
Platform* g_current = nullptr;
}  // namespace

Platform* Platform::current() { return g_current; }
void Platform::setCurrent(Platform* platform) { g_current = platform; }

}  // namespace engine
