// The desktop host's open-address: only web addresses, and only when the user allows it.
#include "host/desktop/open_address.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/headless_platform.h"

namespace host {
namespace {

TEST(OpenAddress, OnlyPlainWebAddressesCount) {
  struct Case {
    const char* address;
    bool web;
  };
  for (const Case& row : {Case{"https://play.google.com/store/apps/details?id=io.gravetally.game", true},
                          Case{"http://127.0.0.1:8080/page", true},
                          Case{"HTTPS://example.org", false},
                          Case{"https://", false},
                          Case{"https:///etc/passwd", false},
                          Case{"file:///etc/passwd", false},
                          Case{"mailto:support@gravetally.io", false},
                          Case{"javascript:alert(1)", false},
                          Case{"https://example.org/a b", false},
                          Case{"https://example.org/\"; rm -rf ~", false},
                          Case{"https://example.org/$(reboot)`x`", false},
                          Case{"https://example.org/\n", false},
                          Case{"", false}}) {
    EXPECT_EQ(isWebAddress(row.address), row.web) << row.address;
  }
}

TEST(OpenAddress, TheBrowserOpensOnlyWhenAllowedAndForAWebAddress) {
  // The headless backend lists the addresses it was asked to open, so a refusal can be told from a
  // call that reached the platform.
  engine::HeadlessPlatform backend({1024, 768}, 0);
  EXPECT_FALSE(openAddress(backend, "https://example.org/store", false));
  EXPECT_TRUE(backend.getOpenedURLs().empty()) << "logged only";
  // Permission does not replace the address check: this call is allowed and still refused for its
  // scheme.
  EXPECT_FALSE(openAddress(backend, "file:///etc/passwd", true));
  EXPECT_TRUE(backend.getOpenedURLs().empty());
  EXPECT_TRUE(openAddress(backend, "https://example.org/store", true));
  // The list grows over the whole test, so a single entry also shows that the two refused calls
  // left nothing behind.
  EXPECT_EQ(backend.getOpenedURLs(), std::vector<std::string>{"https://example.org/store"});
}

TEST(OpenAddress, TheUserAllowsItWithTheEnvironmentSettingOnlyAsOne) {
  // The whole value is compared: "1 " fails for its trailing space, and merely setting the
  // variable is not enough.
  for (const char* value : {"0", "yes", "", "1 "}) {
    ::setenv(kAllowOpenAddressVariable, value, 1);
    EXPECT_FALSE(openingAddressesAllowed()) << value;
  }
  ::setenv(kAllowOpenAddressVariable, "1", 1);
  EXPECT_TRUE(openingAddressesAllowed());
  ::unsetenv(kAllowOpenAddressVariable);
  EXPECT_FALSE(openingAddressesAllowed());
}

}  // namespace
}  // namespace host
