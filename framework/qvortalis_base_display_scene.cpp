/*
 * Supplies the default bodies of a screen: appearing builds it through loadScene, removal runs its
 * exit and detaches it, and a pause or a move to the background silences all sound until the
 * matching resume.
 */
#include "framework/qvortalis_base_display_scene.h"

#include "framework/services/qvortalis_sound_manager.h"

// Pure virtual in the header yet defined here: subclasses must override it but can still call this
// body by its qualified name.
void QvortalisBaseDisplayScene::loadScene() {}

void QvortalisBaseDisplayScene::removeScene() {
  // The exit runs first, while the screen still has its parent.
  if (isRunning()) onExit();
  removeFromParentAndCleanup(true);
}

void QvortalisBaseDisplayScene::playAppearTransitionAnimation() { loadScene(); }

void QvortalisBaseDisplayScene::playDisappearTransitionAnimation() {}

void QvortalisBaseDisplayScene::handleGamePause() { QVortalisSoundManager::getInstance()->pauseAllSound(); }

void QvortalisBaseDisplayScene::handleGameResume() { QVortalisSoundManager::getInstance()->resumeAllSound(); }

void QvortalisBaseDisplayScene::handleApplicationEnterBackground() {
  QVortalisSoundManager::getInstance()->pauseAllSound();
}

void QvortalisBaseDisplayScene::handleApplicationEnterForeground() {
  QVortalisSoundManager::getInstance()->resumeAllSound();
}

void QvortalisBaseDisplayScene::handleTouchBegin(engine::Touch*, engine::Node*) {}
void QvortalisBaseDisplayScene::handleTouchMove(engine::Touch*, engine::Node*) {}
void QvortalisBaseDisplayScene::handleTouchEnd(engine::Touch*, engine::Node*) {}
void QvortalisBaseDisplayScene::handleTouchCancel(engine::Touch*, engine::Node*) {}
