#pragma once
// The end of the engine's process-wide objects.
//
// `destroyEngineSingletons()` releases, in the order they depend on each other: what the release
// pool still holds, the director (and with it the running scene, its scheduler and action
// manager), the pool again for what the scene let go, the notification centre, the sprite-frame
// and texture caches, the audio engine, the user-default store, the HTTP client (which posts to
// the director's queue) and the font cache. A host calls it once the game
// has let go of its own objects; a test that launches the game several times calls it between
// launches. The file utilities are left alone: the host set their search paths and drops them
// itself. Main thread only; the next use of any of these makes it afresh.

namespace engine {

void destroyEngineSingletons();

}  // namespace engine
