/*
 * Writes the equipped gun, the purchases, the in-app lists and the coin burst as one JSON object
 * when a state dump asks for it. The registered callback finds the base scene and hands it to
 * writeEconomy, which reads the game manager and the purchase ledger, then walks the running
 * scene's node tree for the lists. Nothing is kept here between dumps.
 */
#include "app/tmorl_economy_dump.h"

#include <string>

#include "app/qvortalis_scene.h"
#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "engine/scene/scene.h"
#include "framework/qvortalis_popup_base.h"
#include "framework/qvortalis_popup_manager.h"
#include "framework/qvortalis_purchase_ledger.h"
#include "framework/qvortalis_store_popup_animation.h"
#include "framework/ui/qvortalis_custom_in_app_cell.h"
#include "framework/ui/qvortalis_custom_in_app_view.h"
#include "game/play/tmorl_gun_table.h"
#include "game/tmorl_game_manager.h"

namespace {

constexpr const char* kSection = "economy";

// The bonus gun is tested first, so it hides whatever the gift gun says; without one, any gift gun
// but GUN_DRUNKARD counts as rented.
const char* gunSource(const TMorlGameManager& game) {
  if (game.getHasBonusGun()) return "bonus";
  return game.getGiftGun() == GUN_DRUNKARD ? "default" : "rented";
}

// Climbs from the node itself, so the nearest popup names the owner; a chain without a popup, or a
// null node, ends in the main menu.
std::string ownerOf(const engine::Node* node) {
  for (; node; node = node->getParent())
    if (const auto* popup = dynamic_cast<const QvortalisPopupBase*>(node)) return getPopupTypeName(popup->getPopupType());
  return "main menu";
}

void writeCarousel(engine::JsonWriter& w, const QvortalisCustomInAppView& list) {
  w.beginObject();
  w.key("owner").value(ownerOf(&list));
  w.key("zoomed").value(list.getZoomedIndex());
  w.key("gliding").value(list.isGliding());
  w.key("interaction").value(list.getUserInteraction());
  w.key("tutorial").value(list.getForTutorial());
  // The view's middle in the coordinates of the cells: with a width of 480 and a content offset of
  // -190 it is 240 + 190 = 430, so a cell at 335 reads -95.
  const float middle = list.getViewSize().width / 2 - list.getContentOffset().x;
  w.key("cells").beginArray();
  for (const QvortalisCustomInAppCell* cell : list.getUsedCells()) {
    w.beginObject();
    w.key("kind").value(getCellPanelTypeName(cell->getCellPanelTypes()));
    w.key("index").value(cell->getIdx());
    w.key("selected").value(cell->isSelected());
    w.key("offset").value(cell->getPositionX() - middle);
    w.endObject();
  }
  w.endArray();
  w.endObject();
}

// Goes on below a list it has written, so a list nested in another gets its own entry after it.
void writeCarousels(engine::JsonWriter& w, const engine::Node& node) {
  if (const auto* list = dynamic_cast<const QvortalisCustomInAppView*>(&node)) writeCarousel(w, *list);
  for (const engine::Node* child : node.getChildren()) writeCarousels(w, *child);
}

void writeEconomy(engine::JsonWriter& w, QvortalisScene& scene) {
  const TMorlGameManager& game = *TMorlGameManager::getInstance();
  w.beginObject();
  w.key("gun").beginObject();
  w.key("equipped").value(static_cast<int>(game.getPlayerGun()));
  w.key("name").value(TMorlGunTable::getAssetName(game.getPlayerGun()));
  w.key("source").value(gunSource(game));
  w.endObject();
  w.key("purchases").beginArray();
  for (const QvortalisPurchaseLedger::Entry& entry : QvortalisPurchaseLedger::entries()) {
    w.beginObject();
    w.key("kind").value(entry.kind);
    w.key("item").value(entry.item);
    w.key("price").value(entry.price);
    w.endObject();
  }
  w.endArray();
  w.key("carousels").beginArray();
  writeCarousels(w, *scene.getScene());
  w.endArray();
  // Stays false without a popup manager. Only the manager's direct children are searched, and
  // after a match the remaining casts are skipped.
  bool burst = false;
  if (QvortalisPopupManager* popups = QvortalisPopupManager::existingInstance())
    for (const engine::Node* child : popups->getChildren())
      burst = burst || dynamic_cast<const QvortalisStorePopupAnimation*>(child) != nullptr;
  w.key("coinBurst").value(burst);
  w.endObject();
}

}  // namespace

void registerEconomyDumpSection() {
  engine::registerDumpSection(kSection, [](engine::JsonWriter& w) {
    QvortalisScene* scene = QvortalisScene::existingBaseScene();
    if (!scene) {
      w.null();
      return;
    }
    writeEconomy(w, *scene);
  });
}

void unregisterEconomyDumpSection() { engine::unregisterDumpSection(kSection); }
