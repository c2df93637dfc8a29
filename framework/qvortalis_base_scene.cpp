/*
 * Keeps one file-local, non-owning pointer to the base scene, replaced by each setCurrent call.
 */
#include "framework/qvortalis_base_scene.h"

namespace {

QvortalisBaseScene* currentBaseScene = nullptr;

}  // namespace

QvortalisBaseScene* QvortalisBaseScene::current() { return currentBaseScene; }

void QvortalisBaseScene::setCurrent(QvortalisBaseScene* scene) { currentBaseScene = scene; }
