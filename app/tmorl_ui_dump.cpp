/*
 * Describes the menus as a player would meet them, written as JSON for the driver. writeUi is the
 * registered callback: it finds the base scene, measures the visible area once, then passes the
 * writer from one helper to the next. Buttons are gathered by a walk over the node tree that
 * listButtonsUnder also offers to other callers. Positions leave as fractions of the visible area,
 * so the output does not depend on its size. Helpers whose subject is absent write null and return
 * early.
 */
#include "app/tmorl_ui_dump.h"

#include "app/qvortalis_scene.h"
#include "app/tmorl_widget_state.h"
#include "engine/app/director.h"
#include "engine/platform/state_dump.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_hud_manager.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_popup_types.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "game/menus/qvortalis_main_menu_scene.h"
#include "game/play/tmorl_tutorial.h"
#include "game/popups/tmorl_information_popup_base.h"
#include "game/popups/tmorl_revive_popup.h"

namespace {

constexpr const char* kSection = "ui";

// SCENE_NONE and values outside the enum both end at the final return, so the result is never
// null.
const char* sceneName(enumSceneTypes type) {
  switch (type) {
    case SCENE_MAIN_MENU: return "main menu";
    case SCENE_LEVEL_MENU: return "level menu";
    case SCENE_GAME_MENU: return "game menu";
    case SCENE_NONE: break;
  }
  return "none";
}

// Appends the node before descending, which gives the parents-first order. Buttons nested in
// buttons are found too, and hidden ones are listed with their flags rather than skipped. The node
// must not be null, since its children are read without a check; listButtonsUnder tests the root.
void collect(engine::Node* node, std::vector<TMorlButtonOnScreen>& out) {
  if (auto* button = dynamic_cast<QvortalisCustomButton*>(node)) {
    TMorlButtonOnScreen entry;
    entry.button = button;
    entry.frame = button->getNormalFrameName(0);
    engine::Size size = button->getContentSize();
    // The local box starts at 0, 0 and goes through the node's whole transform, so scaling by
    // ancestors counts: a 100 by 40 button under a parent scaled by 2 is reported as 200 by 80.
    engine::Rect box = button->getNodeToWorldTransform().applyToRect(engine::Rect{0, 0, size.width, size.height});
    entry.centre = {box.midX(), box.midY()};
    entry.size = box.size;
    const TMorlWidgetState state = widgetStateOf(button);
    entry.visible = state.visible;
    entry.enabled = state.enabled;
    entry.onScreen = state.onScreen;
    out.push_back(std::move(entry));
  }
  for (engine::Node* child : node->getChildren()) collect(child, out);
}

// Visible-area fractions, the script's coordinates.
struct Area {
  engine::Vec2 origin;
  engine::Size size;
  // Subtracts the origin before dividing. With origin (0, 0) and size 1024 by 768, the point (512,
  // 192) becomes (0.5, 0.25). Nothing is clamped, so points outside the area give values below 0
  // or above 1.
  engine::Vec2 point(engine::Vec2 p) const { return {(p.x - origin.x) / size.width, (p.y - origin.y) / size.height}; }
  // A size is a distance, so the origin plays no part: 256 wide in an area of 1024 gives 0.25.
  engine::Vec2 extent(engine::Size s) const { return {s.width / size.width, s.height / size.height}; }
};

void writePair(engine::JsonWriter& w, engine::Vec2 v) { w.beginArray().value(v.x).value(v.y).endArray(); }

void writePopups(engine::JsonWriter& w) {
  QvortalisPopupManager* manager = QvortalisPopupManager::existingInstance();
  if (!manager) {
    w.null();
    return;
  }
  w.beginObject();
  QvortalisPopupBase* current = manager->getCurrentPopup();
  // The key is written ahead of the branch, so both arms must supply exactly one value.
  w.key("current");
  if (current) {
    w.value(static_cast<int>(current->getPopupType()));
  } else {
    w.null();
  }
  w.key("currentName").value(current ? getPopupTypeName(current->getPopupType()) : std::string());
  w.key("putAside").beginArray();
  // Numbers and names come from two passes over the same list, so entry i of one array matches
  // entry i of the other.
  for (enumPopupTypes type : manager->getPutAsideTypes()) w.value(static_cast<int>(type));
  w.endArray();
  w.key("putAsideNames").beginArray();
  for (enumPopupTypes type : manager->getPutAsideTypes()) w.value(getPopupTypeName(type));
  w.endArray();
  w.key("appeared").value(manager->getHasPopupAppeared());
  w.key("loading").value(manager->isLoadingPopupUp());
  w.key("visible").value(manager->isVisible());
  w.endObject();
}

void writeButtons(engine::JsonWriter& w, const Area& area) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  w.beginArray();
  // Without a running scene the array stays empty instead of turning into null.
  if (scene) {
    for (const auto& entry : listButtonsUnder(scene)) {
      w.beginObject().key("frame").value(entry.frame);
      w.key("position");
      writePair(w, area.point(entry.centre));
      w.key("size");
      writePair(w, area.extent(entry.size));
      w.key("visible").value(entry.visible).key("enabled").value(entry.enabled);
      w.key("onScreen").value(entry.onScreen);
      w.key("selected").value(entry.button->getButtonSelected());
      w.key("type").value(static_cast<int>(entry.button->getButtonType()));
      w.endObject();
    }
  }
  w.endArray();
}

void writeHUD(engine::JsonWriter& w) {
  QvortalisHUDManager* hud = QvortalisHUDManager::existingHUD();
  if (!hud) {
    w.null();
    return;
  }
  w.beginObject();
  QvortalisCustomButton* purse = hud->getCoinButton();
  // The amount is read from the button's label as text, not from the game's stored count. A
  // missing button or label gives an empty string.
  engine::Label* coins = purse ? purse->getLabel(1) : nullptr;
  w.key("coins").value(coins ? coins->getString() : std::string());
  w.key("energy");
  if (engine::ProgressBar* bar = hud->getEnergyBar()) {
    w.value(bar->getPercentage());
  } else {
    w.null();
  }
  w.key("blinking").value(hud->isBlinking());
  w.endObject();
}

void writeFreeCoins(engine::JsonWriter& w, QvortalisScene& scene) {
  auto* menu = dynamic_cast<QvortalisMainMenuScene*>(scene.getCurrentScene());
  // Both tests must pass: the cast gives access to the countdown getters, and the screen type must
  // also name the main menu.
  if (!menu || scene.getCurrentScreenType() != SCENE_MAIN_MENU) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("hours").value(menu->getFreeCoinHours()).key("minutes").value(menu->getFreeCoinMinutes());
  w.key("waiting").value(menu->getFreeCoinWaiting()).key("text").value(menu->getFreeCoinText());
  w.endObject();
}

// The revive offer or the pause screen while one is up.
void writeOverlay(engine::JsonWriter& w) {
  TMorlInformationPopupBase* frame = TMorlInformationPopupBase::current();
  if (!frame) {
    w.null();
    return;
  }
  w.beginObject();
  // Any popup type other than POPUP_REVIVE is reported as "pause", so a new kind of information
  // popup needs its own case here.
  w.key("type").value(frame->getPopupType() == POPUP_REVIVE ? "revive" : "pause");
  w.key("closing").value(frame->isClosing());
  if (const TMorlRevivePopup* revive = frame->getRevivePopup()) {
    // Ticks count up, so the difference is what remains: with a total of 10, three ticks gone
    // would leave 7.
    w.key("secondsLeft").value(TMorlRevivePopup::kCountdownTicks - revive->getTicks());
    w.key("offer").value(revive->offersVideo() ? "video" : "coins");
    w.key("cost").value(TMorlRevivePopup::reviveCost());
    w.key("waitingForStore").value(revive->isWaitingForStore());
  }
  w.endObject();
}

// The tutorial's lesson on screen: its text, its hand and where the hand points.
void writeLesson(engine::JsonWriter& w, const Area& area) {
  const TMorlTutorial* lesson = TMorlTutorial::shownLesson();
  if (!lesson) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("text").value(lesson->getLessonText());
  w.key("hand").value(TMorlTutorialLessons::handName(lesson->getHand()));
  w.key("point");
  writePair(w, area.point(lesson->getHandPoint()));
  w.key("swipeAngle").value(lesson->getSwipeAngle());
  w.endObject();
}

void writeUi(engine::JsonWriter& w) {
  QvortalisScene* scene = QvortalisScene::existingBaseScene();
  if (!scene) {
    w.null();
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  // One area serves both the buttons and the lesson, so their fractions can be compared directly.
  Area area{director->getVisibleOrigin(), director->getVisibleSize()};
  w.beginObject();
  enumSceneTypes type = scene->getCurrentScreenType();
  w.key("sceneType").value(static_cast<int>(type)).key("sceneName").value(sceneName(type));
  // From here on a key is paired with a helper that writes one complete value on each of its
  // paths, null included; a helper that returned without writing would leave its key without a
  // value.
  w.key("popups");
  writePopups(w);
  w.key("buttons");
  writeButtons(w, area);
  w.key("hud");
  writeHUD(w);
  w.key("freeCoins");
  writeFreeCoins(w, *scene);
  w.key("overlay");
  writeOverlay(w);
  w.key("lesson");
  writeLesson(w, area);
  w.endObject();
}

}  // namespace

// A null root gives an empty list. The entries hold plain pointers into the tree, so use them
// before the tree changes.
std::vector<TMorlButtonOnScreen> listButtonsUnder(engine::Node* root) {
  std::vector<TMorlButtonOnScreen> buttons;
  if (root) collect(root, buttons);
  return buttons;
}

void registerUiDumpSection() { engine::registerDumpSection(kSection, writeUi); }

void unregisterUiDumpSection() { engine::unregisterDumpSection(kSection); }
