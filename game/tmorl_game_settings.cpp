/*
 * Supplies the two contact addresses, each of which the host can override, and the fixed text of
 * the credits.
 */
#include "game/tmorl_game_settings.h"

#include "framework/services/qvortalis_host_bridge.h"

namespace TMorlGameSettings {

namespace {

// The host is asked on each call, so a changed setting shows at the next one. An empty setting
// counts as not given and cannot blank an address.
std::string hostSettingOr(const char* name, const char* fallback) {
  std::string value = QvortalisHostBridge::getSetting(name);
  return value.empty() ? std::string(fallback) : value;
}

}  // namespace

std::string storePageAddress() { return hostSettingOr(kStorePageSetting, kDefaultStorePage); }

std::string supportMailAddress() { return hostSettingOr(kSupportMailSetting, kDefaultSupportMail); }

const Credits& credits() {
  // Built at the first call and kept, so the returned reference stays valid. The header fixes the
  // array sizes: an extra entry fails to compile, a missing one leaves null pointers.
  static const Credits roll = {
      "Gravetally Games",
      {{
          {"Founder & CEO", "Mara Lindqvist"},
          {"Game Design & Product Director", "Tobias Renner"},
          {"Lead Developer", "Ines Okafor"},
          {"Developer", "Pavel Dudek"},
          {"Voice Acting", "Ruben Castellano"},
          {"Concept Art", "Yuki Armitage"},
          {"Misc. Art", "Sofia Brandt"},
          {"Animation", "Leon Marchetti"},
      }},
      {"Sound effects recorded by the Gravetally team", "Additional effects from freesound.org (CC0)",
       "Music composed for Gravetally"},
      {"All characters and events in this game are fictitious.", "Gravetally and its logo are trademarks of their owner."},
  };
  return roll;
}

}  // namespace TMorlGameSettings
