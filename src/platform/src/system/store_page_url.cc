/*
 * Builds the address of a package's store page, escaping the package name so that it stays a
 * single query value.
 */
#include "platform/system/store_page_url.h"

#include "build_settings.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string StorePageUrl(std::string_view package) {
  return std::string(build_settings::kStoreAddress) + "/store/apps/details?id=" + PercentEncode(package);
}

std::string PercentEncode(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    // Without the unsigned cast a byte above 0x7F could be negative and index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      encoded += c;
      continue;
    }
    encoded += '%';
    // High half first: a space, 0x20, becomes %20.
    encoded += kHex[byte >> 4];
    encoded += kHex[byte & 0xF];
  }
  return encoded;
}

}  // namespace engine
