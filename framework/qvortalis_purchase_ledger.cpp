/*
 * Keeps the open purchases in one vector shared by all the functions here, in the order they were
 * opened.
 */
#include "framework/qvortalis_purchase_ledger.h"

#include <algorithm>

namespace QvortalisPurchaseLedger {
namespace {

std::vector<Entry>& openEntries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

int open(const std::string& kind, int item, int price) {
  // closeAll does not reset this counter, so a late close with an old id cannot remove a newer
  // entry.
  static int lastId = 0;
  Entry entry{++lastId, kind, item, price};
  openEntries().push_back(entry);
  return entry.id;
}

void close(int id) {
  std::vector<Entry>& all = openEntries();
  all.erase(std::remove_if(all.begin(), all.end(), [id](const Entry& e) { return e.id == id; }), all.end());
}

void closeAll() { openEntries().clear(); }

const std::vector<Entry>& entries() { return openEntries(); }

}  // namespace QvortalisPurchaseLedger
