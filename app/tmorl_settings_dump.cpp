/*
 * Writes the settings panel, the current popup's texts, the tutorial and the credits as four parts
 * of one JSON object. The registered callback writes each key, and the helper called next must add
 * exactly one value, which is why each helper writes null or an empty array when its subject is
 * absent. visibleTextsUnder is the one piece other code can call for any node tree.
 */
#include "app/tmorl_settings_dump.h"

#include "app/qvortalis_scene.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/ui/qvortalis_custom_button.h"
#include "framework/ui/qvortalis_auto_scroll_table_view.h"
#include "game/menus/tmorl_settings_pannel.h"
#include "game/play/tmorl_game_play_base.h"
#include "game/popups/tmorl_credit_popup.h"

namespace {

constexpr const char* kSection = "settings";

void collectTexts(engine::Node* node, std::vector<std::string>& texts) {
  // A hidden node ends the walk for its whole subtree, so a visible label inside a hidden parent
  // is left out. Parents above the starting node are not looked at.
  if (!node->isVisible()) return;
  if (auto* label = dynamic_cast<engine::Label*>(node); label && !label->getString().empty())
    texts.push_back(label->getString());
  for (engine::Node* child : node->getChildren()) collectTexts(child, texts);
}

void writePanel(engine::JsonWriter& w) {
  TMorlSettingsPannel* panel = TMorlSettingsPannel::shown();
  if (!panel) {
    w.null();
    return;
  }
  w.beginObject();
  const TMorlSettingsPannel::ButtonSet set = panel->getButtonSet();
  w.key("set").value(set == TMorlSettingsPannel::ButtonSet::MainMenu   ? "main menu"
                     : set == TMorlSettingsPannel::ButtonSet::GameMenu ? "game menu"
                                                                       : "none");
  // Compares with at least 1, not exactly 1, so a layer at scale 0.6 has not appeared, while one
  // at 1.0 or slightly above has.
  w.key("appeared").value(panel->getButtonLayer()->getScale() >= 1.0f);
  w.key("pausedLabel").value(panel->getPausedLabel()->isVisible());
  w.key("buttons").beginArray();
  const std::vector<QvortalisCustomButton*>& buttons = panel->getButtons();
  // Names and buttons are matched by index, so the panel's name list must be at least as long as
  // its button list and in the same order.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    w.beginObject();
    w.key("name").value(panel->getButtonNames()[i]);
    w.key("frame").value(buttons[i]->getNormalFrameName());
    w.key("enabled").value(buttons[i]->getUserInteractionEnable());
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

void writeCredits(engine::JsonWriter& w, QvortalisPopupBase* popup) {
  // A dynamic_cast of null is null, so no popup and a popup of another type both end in the null
  // branch.
  auto* credits = dynamic_cast<TMorlCreditPopup*>(popup);
  if (!credits) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("appeared").value(credits->getAppeared());
  w.key("offset").value(credits->getTable()->getContentOffset().y);
  w.key("rolling").value(credits->getTable()->isAnimatingContentOffset());
  w.endObject();
}

void writeTutorial(engine::JsonWriter& w) {
  TMorlGamePlayBase* field = TMorlGamePlayBase::getExistingGamePlayLayer();
  if (!field) {
    w.null();
    return;
  }
  w.beginObject();
  w.key("active").value(field->getHasTutorial());
  w.key("step").value(field->getTutorialStep());
  w.endObject();
}

void writePopupTexts(engine::JsonWriter& w) {
  QvortalisPopupManager* manager = QvortalisPopupManager::existingInstance();
  QvortalisPopupBase* popup = manager ? manager->getCurrentPopup() : nullptr;
  // The array is opened before the popup is tested, so no manager or no current popup gives an
  // empty array instead of null.
  w.beginArray();
  if (popup)
    for (const std::string& text : visibleTextsUnder(popup)) w.value(text);
  w.endArray();
}

}  // namespace

std::vector<std::string> visibleTextsUnder(engine::Node* root) {
  std::vector<std::string> texts;
  // A null root gives an empty list.
  if (root) collectTexts(root, texts);
  return texts;
}

void registerSettingsDumpSection() {
  engine::registerDumpSection(kSection, [](engine::JsonWriter& w) {
    if (!QvortalisScene::existingBaseScene()) {
      w.null();
      return;
    }
    w.beginObject();
    w.key("panel");
    writePanel(w);
    w.key("popupTexts");
    writePopupTexts(w);
    w.key("tutorial");
    writeTutorial(w);
    QvortalisPopupManager* manager = QvortalisPopupManager::existingInstance();
    w.key("credits");
    writeCredits(w, manager ? manager->getCurrentPopup() : nullptr);
    w.endObject();
  });
}

void unregisterSettingsDumpSection() { engine::unregisterDumpSection(kSection); }
