/*
 * Keeps the one live application object in a process-wide pointer, set on construction and cleared
 * on destruction, and by default turns background and foreground changes into stopping and
 * restarting the director's animation.
 */
#include "engine/platform/application.h"

#include <cassert>

#include "engine/app/director.h"

namespace engine {
namespace {
Application* g_application = nullptr;
}  // namespace

Application::Application() {
  assert(!g_application && "one application object at a time");
  g_application = this;
}

Application::~Application() {
  if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void Application::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

}  // namespace engine
