#pragma once
// The purchases whose coins are paid and whose show is still running.
//
// A purchase pays and grants in one step; what follows (coins flying from the HUD's purse, a count
// label rising, "Equipped") only shows it. The popup or cell that runs such a show opens an entry
// when it pays and closes it when the show ends or when it goes away first, so the driver's dump
// can list what is in flight: the kind ("rent", "powerup" or "revive"), the item (gun, HUD type or
// the stage revived on) and the price. Main thread only.

#include <string>
#include <vector>

namespace QvortalisPurchaseLedger {

struct Entry {
  int id = 0;
  std::string kind;
  int item = 0;
  int price = 0;
};

// A new entry; its id (never 0).
int open(const std::string& kind, int item, int price);
// Closing an id that is not open (0, or closed already) does nothing.
void close(int id);
// Forgets every open entry (the end of a run: its shows end with it).
void closeAll();
const std::vector<Entry>& entries();

}  // namespace QvortalisPurchaseLedger
