/*
 * Feeds small XML texts to parsePlist and brace strings to parseNumberList, and checks both the
 * values they give and the inputs they refuse. A refused document must come back empty with a
 * reason in the error string. The nesting tests build their documents with nested(), so the depth
 * limit is tried on both sides of its edge.
 */
#include "engine/gfx/plist.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Plist, ReadsNestedValuesInFileOrder) {
  auto value = parsePlist(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <dict>
    <key>b</key><string>{{1,2},{3,4}}</string>
    <key>a</key><integer>3</integer>
    <key>r</key><real>-2.5</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>list</key><array><string>x</string><integer>7</integer></array>
    <key>inner</key><dict><key>k</key><string></string></dict>
  </dict>
</plist>)");
  ASSERT_TRUE(value);
  ASSERT_TRUE(value->isDict());
  // Counts only the outer dictionary's keys; "k" belongs to "inner". "b" stands before "a" in the
  // text, so the order checks below would fail if entries were sorted by key.
  ASSERT_EQ(value->entries.size(), 7u);
  EXPECT_EQ(value->entries[0].key, "b");
  EXPECT_EQ(value->entries[1].key, "a");
  EXPECT_EQ(value->find("b")->text, "{{1,2},{3,4}}");
  EXPECT_EQ(value->find("a")->kind, PlistValue::Kind::Integer);
  EXPECT_EQ(value->find("a")->number, 3);
  EXPECT_EQ(value->find("r")->number, -2.5);
  EXPECT_TRUE(value->find("yes")->asBool());
  EXPECT_FALSE(value->find("no")->asBool());
  ASSERT_EQ(value->find("list")->items.size(), 2u);
  EXPECT_EQ(value->find("list")->items[1].number, 7);
  // An empty string element is still a String value, not an absent one.
  EXPECT_EQ(value->find("inner")->find("k")->kind, PlistValue::Kind::String);
  EXPECT_EQ(value->find("missing"), nullptr);
}

TEST(Plist, RejectsBrokenDocumentsWithAReason) {
  const char* broken[] = {
      "",
      "<plist><dict><key>a</key><string>x</dict></plist>",         // XML error
      "<dict><key>a</key><string>x</string></dict>",                 // no <plist>
      "<plist></plist>",                                             // empty
      "<plist><dict><key>a</key></dict></plist>",                    // key without a value
      "<plist><dict><string>x</string></dict></plist>",              // value without a key
      "<plist><dict><key>a</key><colour>red</colour></dict></plist>",  // unknown element
      "<plist><dict><key>a</key><integer>ten</integer></dict></plist>",
  };
  for (const char* xml : broken) {
    // Fresh for each document, so a reason left by the previous one cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(parsePlist(xml, &error)) << xml;
    EXPECT_FALSE(error.empty()) << xml;
  }
}

// Arrays and dictionaries nested `levels` deep around one string.
std::string nested(int levels) {
  // Even levels are arrays and odd ones dictionaries, which need a key before their value. Three
  // levels give array, dict, array around the string; the closing loop runs backwards with the
  // same parity so that the tags match.
  std::string xml = "<plist>";
  for (int i = 0; i < levels; ++i) xml += i % 2 ? "<dict><key>k</key>" : "<array>";
  xml += "<string>x</string>";
  for (int i = levels - 1; i >= 0; --i) xml += i % 2 ? "</dict>" : "</array>";
  return xml + "</plist>";
}

TEST(Plist, NestingIsCappedSoADeepFileFailsInsteadOfOverflowingTheStack) {
  // The string inside counts as a level too: kPlistMaxDepth - 1 containers plus the string just
  // fit, and one more container is too many.
  EXPECT_TRUE(parsePlist(nested(kPlistMaxDepth - 1)));
  std::string error;
  EXPECT_FALSE(parsePlist(nested(kPlistMaxDepth), &error));
  EXPECT_EQ(error, "nested deeper than 64 levels");
  EXPECT_FALSE(parsePlist(nested(30000), &error));
  EXPECT_EQ(error, "nested deeper than 64 levels");
}

TEST(Plist, NumberListsOfBraceStrings) {
  struct Case {
    const char* text;
    // An empty list can mean rejection because "{}" is itself refused, so no accepted row expects
    // zero numbers. Nested braces are flattened: {{0,0},{64,32}} gives 0, 0, 64, 32.
    std::vector<float> expected;  // empty = rejected
  };
  const Case cases[] = {
      {"{1,2}", {1, 2}},
      {"{{0,0},{64,32}}", {0, 0, 64, 32}},
      {"{ {-1.5, 2} , {3e1,4} }", {-1.5f, 2, 30, 4}},
      {"{}", {}},
      {"{1,x}", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    auto numbers = parseNumberList(c.text);
    if (c.expected.empty()) {
      EXPECT_FALSE(numbers) << c.text;
    } else {
      // Stops before the dereference below when nothing was parsed. Exact comparison works there
      // because every expected value, such as -1.5 or 30, has an exact float form.
      ASSERT_TRUE(numbers) << c.text;
      EXPECT_EQ(*numbers, c.expected) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
