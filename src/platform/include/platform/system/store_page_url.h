// Addresses of app store pages: the store's address (a build setting), the page path and the
// package as the "id" query value, percent-encoded so no package name can change the address.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "https://<store>/store/apps/details?id=<package>".
std::string StorePageUrl(std::string_view package);

// Keeps the unreserved characters of a URL (letters, digits, '-', '.', '_', '~') and writes every
// other byte, UTF-8 included, as %XX in upper-case hex.
std::string PercentEncode(std::string_view text);

}  // namespace engine
