#include "app/tmorl_application.h"

#include "app/demo_scene.h"
#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

TMorlApplication::~TMorlApplication() { engine::AudioEngine::destroyInstance(); }

void TMorlApplication::initSurfaceAttributes() {
  engine::Platform::current()->setSurfaceAttributes(engine::SurfaceAttributes{8, 8, 8, 8, 24, 8});
}

bool TMorlApplication::applicationDidFinishLaunching() {
  engine::Platform* platform = engine::Platform::current();
  if (!platform->hasView() && !platform->createView("TMorl")) return false;
  engine::Director* director = engine::Director::getInstance();
  director->setAnimationInterval(1.0 / 60.0);
  director->setDesignResolutionSize(engine::Size{1024, 768});
  engine::Scene* scene = demo::createDemoScene();
  if (!scene) return false;
  director->runWithScene(scene);
  return true;
}

void TMorlApplication::applicationDidEnterBackground() {
  engine::Application::applicationDidEnterBackground();
  engine::log("application: entered the background");
}

void TMorlApplication::applicationWillEnterForeground() {
  engine::Application::applicationWillEnterForeground();
  engine::log("application: back in the foreground");
}
