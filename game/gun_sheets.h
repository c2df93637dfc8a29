#pragma once
// The sprite sheets of the guns' art: gun n lives in "res/plist/Guns/" + name + ".plist" with the
// names 1 "Drunkard", 2 "Powerbolt", 3 "Electro", 4 "Sonar", 5 "Pepper", 6 "Plasma", 7 "Sniper",
// 8 "Zombiespray", 9 "Jumboice", 10 "Skullbow", 11 "Radical", 12 "Ultimate".
//
// Only the sheets near the rented gun are kept in memory: the rented gun and the three above it,
// never above gun 11 (the Ultimate sheet is never loaded this way).

#include <string>
#include <vector>

// The sheet of gun 1..12; "" for any other value.
std::string getGunSheetPath(int gun);
// The guns whose sheets go with renting `gun`: gun .. gun + 3, none above 11.
std::vector<int> getGunSheetWindow(int gun);
// Loads or removes the sheets of that window in the sprite-frame cache.
void loadGunSheets(int gun);
void removeGunSheets(int gun);
