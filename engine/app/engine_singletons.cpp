#include "engine/app/engine_singletons.h"

#include "engine/app/director.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/ref.h"
#include "engine/events/notification_center.h"
#include "engine/network/http_client.h"
#include "engine/gfx/font_cache.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/gfx/texture_cache.h"
#include "engine/store/user_default.h"

namespace engine {

void destroyEngineSingletons() {
  // A run can end before its first frame drained the pool.
  AutoreleasePool::current().drain();
  Director::destroyInstance();
  AutoreleasePool::current().drain();
  NotificationCenter::destroyInstance();
  SpriteFrameCache::destroyInstance();
  TextureCache::destroyInstance();
  AudioEngine::destroyInstance();
  UserDefault::destroyInstance();
  // The HTTP client posts to the director's queue, which has just gone.
  HttpClient::destroyInstance();
  FontCache::destroyInstance();
}

}  // namespace engine
