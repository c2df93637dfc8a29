/*
 * Turns SDL events into listener calls by keeping state between them: the mouse button, the finger
 * map and the window flags. translate reports touches, keys and quit at once, but window and app
 * changes only set flags, which updateLifecycle combines into one background state. endOfBatch has
 * to follow each batch of events, since it alone tells the listener about that state.
 */
#include "engine/platform/sdl_event_translator.h"

#include <SDL.h>

namespace engine {

// Takes the lowest number not in use, starting at 1 because 0 is the mouse. With touches 1 and 2
// held, lifting 1 frees it, and the next finger gets 1 while the other stays 2.
int SdlEventTranslator::touchIdForNewFinger(std::int64_t finger) {
  auto taken = [&](int id) {
    for (const auto& entry : fingers_) {
      if (entry.second == id) return true;
    }
    return false;
  };
  int id = 1;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void SdlEventTranslator::cancelHeldTouches(PlatformListener& listener) {
  if (mouseDown_) {
    mouseDown_ = false;
    listener.touchCancelled(0);
  }
  // The map is copied and emptied before the listener hears anything, so the loop does not depend
  // on state a callback might change. Later motion or lift events of these fingers find no entry
  // and are dropped.
  auto fingers = fingers_;
  fingers_.clear();
  for (const auto& entry : fingers) listener.touchCancelled(entry.second);
}

void SdlEventTranslator::updateLifecycle(PlatformListener& listener) {
  // The causes are kept apart because they overlap: a window that is both minimised and unfocused
  // stays in the background until both flags are cleared.
  bool background = minimised_ || hidden_ || unfocused_ || mobileBackground_;
  if (background == background_) return;
  background_ = background;
  if (background) cancelHeldTouches(listener);
}

void SdlEventTranslator::endOfBatch(PlatformListener& listener) {
  // A hide and a show within one batch leave the two states equal, so nothing is reported,
  // although touches held at the hide were already cancelled.
  if (background_ == reportedBackground_) return;
  reportedBackground_ = background_;
  if (background_) {
    listener.enteredBackground();
  } else {
    listener.enteredForeground();
  }
}

void SdlEventTranslator::translate(const SDL_Event& event, PlatformListener& listener) {
  // Mouse events carry window units: at 2 pixels per unit, x = 100 becomes pixel 200.
  auto mousePixel = [&](int x, int y) {
    return Vec2{static_cast<float>(x) * pixelScale_, static_cast<float>(y) * pixelScale_};
  };
  auto fingerPixel = [&](float x, float y) { return Vec2{x * frameSize_.width, y * frameSize_.height}; };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // No touch starts in the background, where the cancelling has already been done and would
      // not reach it.
      if (background_ || mouseDown_) break;
      mouseDown_ = true;
      listener.touchBegan(0, mousePixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      listener.touchMoved(0, mousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // After a cancel the button may still be physically down; its release is ignored, so a
      // cancelled touch is not also ended.
      if (!mouseDown_) break;
      mouseDown_ = false;
      listener.touchEnded(0, mousePixel(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN: {
      if (background_ || fingers_.count(event.tfinger.fingerId)) break;
      int id = touchIdForNewFinger(event.tfinger.fingerId);
      listener.touchBegan(id, fingerPixel(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it != fingers_.end()) listener.touchMoved(it->second, fingerPixel(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) break;
      // Read before the erase, which invalidates the iterator.
      int id = it->second;
      fingers_.erase(it);
      listener.touchEnded(id, fingerPixel(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      SDL_Keycode code = event.key.keysym.sym;
      PlatformKey key;
      if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        key = PlatformKey::Back;
      } else if (code == SDLK_BACKSPACE) {
        key = PlatformKey::Backspace;
      } else {
        break;
      }
      if (event.type == SDL_KEYDOWN) listener.keyPressed(key);
      else listener.keyReleased(key);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        // Either event clears the hidden flag too, but not the focus flag, which waits for its own
        // event.
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; hidden_ = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
        default: break;
      }
      updateLifecycle(listener);
      break;
    case SDL_APP_WILLENTERBACKGROUND: mobileBackground_ = true; updateLifecycle(listener); break;
    case SDL_APP_DIDENTERFOREGROUND: mobileBackground_ = false; updateLifecycle(listener); break;
    case SDL_QUIT: listener.quitRequested(); break;
    default: break;
  }
}

}  // namespace engine
