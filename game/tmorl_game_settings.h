#pragma once
// The game's own settings: the addresses it sends the player to and the names the credits roll.
//
// Everything the settings panel, the rate request and the credits show or open that is not a
// stored value of the player lives here, in one place:
//   storePageAddress()    the game's page in the app store ("Rate Us", the share message); a host
//                         may give its own through the host setting "storePageAddress"
//   supportMailAddress()  where "Mail Us" writes to and what the credits name; a host may give its
//                         own through the host setting "supportMailAddress"
//   credits()             the maker's display name, the eight people of the roll, the sources of
//                         the sound and the legal notice
// The version shown by the credits is the app's (the game manager's getAppVersion). Main thread.

#include <array>
#include <string>

namespace TMorlGameSettings {

inline constexpr const char* kStorePageSetting = "storePageAddress";
inline constexpr const char* kSupportMailSetting = "supportMailAddress";
inline constexpr const char* kDefaultStorePage = "https://play.google.com/store/apps/details?id=io.gravetally.game";
inline constexpr const char* kDefaultSupportMail = "support@gravetally.io";

// One person of the credits: the role as the roll prints it and the name under it.
struct CreditLine {
  const char* role;
  const char* name;
};

struct Credits {
  const char* makerName;
  std::array<CreditLine, 8> people;
  std::array<const char*, 3> soundSources;
  std::array<const char*, 2> legalNotice;
};

// The host's setting when it gives one, else the game's own address.
std::string storePageAddress();
std::string supportMailAddress();
const Credits& credits();

}  // namespace TMorlGameSettings
