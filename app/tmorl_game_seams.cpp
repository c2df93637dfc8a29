/*
 * Points the shared seams at the receivers that one object owns, and empties them again. connect()
 * hands out the members' addresses and registers the dump sections; disconnect() undoes both and
 * also runs from the destructor, so no seam keeps a pointer into a destroyed object. writeSeams
 * asks the same seams whether they are filled.
 */
#include "app/tmorl_game_seams.h"

#include "engine/platform/json_writer.h"
#include "engine/platform/state_dump.h"
#include "framework/services/qvortalis_social_manager.h"
#include "game/play/tmorl_field_seams.h"
#include "game/tmorl_game_settings.h"
#include "game/zombies/tmorl_combat_dump.h"
#include "game/zombies/tmorl_zombie_seams.h"

namespace {

constexpr const char* kSection = "seams";

void writeSeams(engine::JsonWriter& w) {
  w.beginObject();
  w.key("zombies").value(TMorlFieldSeams::zombies().filled());
  w.key("menu").value(TMorlFieldSeams::menu().filled());
  w.key("introRun").value(TMorlFieldSeams::introRun().filled());
  w.key("tutorial").value(TMorlFieldSeams::tutorial().filled());
  w.key("powerups").value(TMorlFieldSeams::powerups().filled());
  w.key("bosses").value(TMorlZombieSeams::bosses().filled());
  w.key("pitZombies").value(TMorlZombieSeams::pitZombies().filled());
  w.key("projectiles").value(TMorlZombieSeams::projectiles().filled());
  w.key("inAppShop").value(QvortalisInAppShop::filled());
  w.endObject();
}

}  // namespace

TMorlGameSeams::~TMorlGameSeams() { disconnect(); }

// The seams get plain pointers to members, so this object has to outlive their use. A receiver
// added here needs its seam emptied in disconnect().
void TMorlGameSeams::connect() {
  TMorlFieldSeams::zombies().fill(&zombies_);
  TMorlFieldSeams::menu().fill(&menu_);
  TMorlFieldSeams::introRun().fill(&introRun_);
  TMorlFieldSeams::tutorial().fill(&tutorial_);
  TMorlFieldSeams::powerups().fill(&powerups_);
  TMorlZombieSeams::bosses().fill(&bosses_);
  TMorlZombieSeams::pitZombies().fill(&pitZombies_);
  TMorlZombieSeams::projectiles().fill(&projectiles_);
  QvortalisInAppShop::fill(&shop_);
  QVortalisSocialManager::setGameAddresses(TMorlGameSettings::storePageAddress(), TMorlGameSettings::supportMailAddress());
  TMorlZombieFieldLink::registerDumpSection();
  tmorl_combat_dump::registerDumpSection();
  engine::registerDumpSection(kSection, writeSeams);
  connected_ = true;
}

void TMorlGameSeams::disconnect() {
  // The flag makes a second call harmless, such as the destructor's after an explicit shutdown. It
  // also keeps an object that never connected from emptying shared seams that another one filled.
  if (!connected_) return;
  connected_ = false;
  TMorlFieldSeams::clear();
  TMorlZombieSeams::clear();
  QvortalisInAppShop::fill(nullptr);
  QVortalisSocialManager::setGameAddresses({}, {});
  TMorlZombieFieldLink::unregisterDumpSection();
  tmorl_combat_dump::unregisterDumpSection();
  engine::unregisterDumpSection(kSection);
}
