/*
 * Pins how a package name is escaped into the store address, so that characters such as & or #
 * stay inside the id value.
 */
#include "platform/system/store_page_url.h"

#include <gtest/gtest.h>

#include <string>

#include "build_settings.h"

namespace engine {
namespace {

TEST(StorePageUrlTest, ThePackageIsTheIdQueryValueAndCannotChangeTheAddress) {
  const std::string page = std::string(build_settings::kStoreAddress) + "/store/apps/details?id=";
  struct Case {
    const char* package;
    const char* encoded;
  };
  // Letters, digits and - _ . ~ pass unchanged; other bytes become % and two uppercase hex digits.
  // Escaping goes byte by byte, so the two UTF-8 bytes of ç give %C3%A7.
  for (const Case c : {
           Case{"com.zivrantol", "com.zivrantol"},
           Case{"com.marnoks.Pebblewick", "com.marnoks.Pebblewick"},
           Case{"A-z_0.9~", "A-z_0.9~"},
           Case{"my game", "my%20game"},
           Case{"a&id=evil", "a%26id%3Devil"},
           Case{"x?y#z", "x%3Fy%23z"},
           Case{"100%", "100%25"},
           Case{"../a/b", "..%2Fa%2Fb"},
           Case{"a+b", "a%2Bb"},
           Case{"çığ", "%C3%A7%C4%B1%C4%9F"},
           Case{"\x7f\xff", "%7F%FF"},
           Case{"", ""},
       }) {
    EXPECT_EQ(StorePageUrl(c.package), page + c.encoded) << c.package;
  }
}

TEST(StorePageUrlTest, ControlBytesAndTheZeroByteAreEncodedToo) {
  // The explicit length 4 matters: built from the pointer alone, the view would end at the zero
  // byte.
  EXPECT_EQ(PercentEncode(std::string_view("a\0b\n", 4)), "a%00b%0A");
}

}  // namespace
}  // namespace engine
