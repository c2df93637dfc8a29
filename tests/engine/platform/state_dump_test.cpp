/*
 * Registers named providers and checks how writeDumpSections adds them to a JSON document. The
 * registry is shared by the whole process, so each test must leave it empty for the next.
 */
#include "engine/platform/state_dump.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StateDump, SectionsComeOutInNameOrderAndReplaceOnReRegistration) {
  registerDumpSection("store", [](JsonWriter& w) { w.beginObject().key("Coins").value(5).endObject(); });
  registerDumpSection("physics", [](JsonWriter& w) { w.beginArray().endArray(); });
  registerDumpSection("store", [](JsonWriter& w) { w.value("replaced"); });
  EXPECT_EQ(dumpSectionNames(), (std::vector<std::string>{"physics", "store"}));

  JsonWriter w;
  // The sections are written as keys, so the caller has to open the object beforehand and close it
  // afterwards.
  w.beginObject().key("frame").value(1);
  writeDumpSections(w);
  w.endObject();
  EXPECT_EQ(w.str(), "{\n  \"frame\": 1,\n  \"physics\": [],\n  \"store\": \"replaced\"\n}\n");

  unregisterDumpSection("store");
  unregisterDumpSection("physics");
  EXPECT_TRUE(dumpSectionNames().empty());
}

TEST(StateDump, AProviderMayUnregisterSectionsWhileTheDumpIsWritten) {
  registerDumpSection("a", [](JsonWriter& w) {
    // The provider removes its own registration while it is running, so the writer must be able to
    // carry on after its list has changed under it.
    unregisterDumpSection("a");
    w.value(1);
  });
  JsonWriter w;
  w.beginObject();
  writeDumpSections(w);
  w.endObject();
  EXPECT_TRUE(w.isComplete());
  EXPECT_TRUE(dumpSectionNames().empty());
}

}  // namespace
}  // namespace engine
