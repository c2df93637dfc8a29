/*
 * Each sound request passes the sound switch first, is turned into a file path by soundFile and
 * goes to the injected or engine player. Fire-and-forget effects go through playSound, while gun
 * sounds go through playReplacing, which remembers an id so the next one can cut the last one off.
 * Music start and stop keep backgroundMusicStarted in step with the player, and resumeBGSound
 * relies on that flag to choose between continuing a track and starting the current screen's
 * music. A player must be set before the first getInstance(), since the constructor reads it once.
 */
#include "framework/services/qvortalis_sound_manager.h"

#include <string>
#include <utility>

#include "engine/platform/random.h"
#include "framework/qvortalis_game_manager.h"
#include "framework/services/sound_player.h"
#include "framework/services/sound_preload_list.h"

namespace {

QVortalisSoundManager* instance = nullptr;
// Read only by the constructor, so changing it leaves a living manager on the player it already
// has.
QvortalisSoundPlayer* playerForNextManager = nullptr;

// A function-local static is built on first use, so a source can be installed at any point of
// start-up.
QVortalisSoundManager::ScreenTypeSource& screenTypeSource() {
  static QVortalisSoundManager::ScreenTypeSource source;
  return source;
}

constexpr float kBackgroundMusicVolume = 0.7f;
constexpr float kEffectsVolume = 1.0f;

}  // namespace

QVortalisSoundManager* QVortalisSoundManager::getInstance() {
  if (!instance) {
    // The pointer is set first: making the game's manager below may already ask for sound.
    instance = new QVortalisSoundManager();
    QVortalisSoundManager* manager = instance;
    QvortalisGameManager::getInstance()->addChild(manager);
    // From here the game's manager holds the only reference: the sound manager goes with it.
    manager->release();
  }
  return instance;
}

void QVortalisSoundManager::setSoundPlayer(QvortalisSoundPlayer* player) {
  playerForNextManager = player;
}

void QVortalisSoundManager::setScreenTypeSource(ScreenTypeSource source) {
  screenTypeSource() = std::move(source);
}

QVortalisSoundManager::QVortalisSoundManager()
    : soundPlayer(playerForNextManager ? playerForNextManager : &engineSoundPlayer()) {
  soundPlayer->setBackgroundMusicVolume(kBackgroundMusicVolume);
  soundPlayer->setEffectsVolume(kEffectsVolume);
}

QVortalisSoundManager::~QVortalisSoundManager() {
  soundPlayer->shutdown();
  // The check keeps the destruction of one manager from clearing a pointer that already names
  // another.
  if (instance == this) instance = nullptr;
}

// The result is inverted against the name: true means "stay silent", so callers return early on
// it.
bool QVortalisSoundManager::checkSoundToPlay() const {
  return !QvortalisGameManager::getInstance()->getPlaySound();
}

std::string QVortalisSoundManager::soundFile(const std::string& name) {
  return "res/sound/" + name + ".mp3";
}

void QVortalisSoundManager::playSound(const std::string& name) {
  // Without the empty check the path would become "res/sound/.mp3".
  if (checkSoundToPlay() || name.empty()) return;
  soundPlayer->playEffect(getFileName(soundFile(name)));
}

// With lastId at 7 and a new name, effect 7 is stopped and the new effect's id replaces it. The
// initial -1 means no sound has been played through this slot yet.
void QVortalisSoundManager::playReplacing(int& lastId, const std::string& name) {
  if (checkSoundToPlay()) return;
  if (lastId != -1) soundPlayer->stopEffect(static_cast<QvortalisSoundPlayer::EffectId>(lastId));
  if (name.empty()) return;
  lastId = static_cast<int>(soundPlayer->playEffect(getFileName(soundFile(name))));
}

enumSceneTypes QVortalisSoundManager::currentScreenType() const {
  const ScreenTypeSource& source = screenTypeSource();
  // Calling an empty std::function throws, hence the test before the call.
  return source ? source() : SCENE_NONE;
}

// --- control ----------------------------------------------------------------------------------

void QVortalisSoundManager::stopAllSound() {
  soundPlayer->stopAllEffects();
  soundPlayer->stopBackgroundMusic();
  backgroundMusicStarted = false;
}

void QVortalisSoundManager::pauseAllSound() {
  soundPlayer->pauseAllEffects();
  soundPlayer->pauseBackgroundMusic();
}

void QVortalisSoundManager::pauseBGSound() { soundPlayer->pauseBackgroundMusic(); }

void QVortalisSoundManager::stopBGSound() {
  soundPlayer->stopBackgroundMusic();
  backgroundMusicStarted = false;
}

void QVortalisSoundManager::resumeBGSound() {
  // A started track is only paused; sound switched off has already cleared the flag.
  if (backgroundMusicStarted) {
    soundPlayer->resumeBackgroundMusic();
    return;
  }
  if (!QvortalisGameManager::getInstance()->getGameLaunched()) return;
  switch (currentScreenType()) {
    case SCENE_MAIN_MENU:
      playMenuBGMusic();
      break;
    case SCENE_GAME_MENU:
      playGamePlayBGMusic();
      break;
    case SCENE_LEVEL_MENU:
    case SCENE_NONE:
      break;
  }
}

void QVortalisSoundManager::resumeAllSound() {
  // Stopping rather than leaving things paused clears the music flag, so a later resume with sound
  // on picks music for the screen then on show.
  if (checkSoundToPlay()) {
    stopAllSound();
    return;
  }
  soundPlayer->resumeAllEffects();
  resumeBGSound();
}

void QVortalisSoundManager::playMenuBGMusic() {
  if (checkSoundToPlay()) return;
  // Stopping clears backgroundMusicStarted, so the flag has to be set after this call, not before.
  stopBGSound();
  soundPlayer->playBackgroundMusic(getFileName(soundFile("MainMenu/MainMenu_BG")), true);
  backgroundMusicStarted = true;
}

void QVortalisSoundManager::playGamePlayBGMusic() {
  if (checkSoundToPlay()) return;
  // Drawn only after the switch check, so silent calls use up no random number.
  const std::uint32_t r = engine::random32();
  stopBGSound();
  // The low two bits give 0..3, each equally likely; r = 6 gives 2, plus 1 is "Gameplay_BG_3".
  const std::string track = "Gameplay_Music/Gameplay_BG_" + std::to_string((r & 3u) + 1u);
  soundPlayer->playBackgroundMusic(getFileName(soundFile(track)), true);
  backgroundMusicStarted = true;
}

void QVortalisSoundManager::preLoadAllSound() {
  stopAllSound();
  for (const std::string& name : soundPreloadMusicNames())
    soundPlayer->preloadBackgroundMusic(getFileName(soundFile(name)));
  for (const std::string& name : soundPreloadEffectNames())
    soundPlayer->preloadEffect(getFileName(soundFile(name)));
}
