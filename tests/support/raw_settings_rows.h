// Rows put straight into a closed settings database, past the store: what a tampered file, another
// program or an older build could leave there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace testing_support {

struct RawSettingsRow {
  enum class Storage { Integer, Real, Text, Blob, Null };
  std::string key;
  int typeCode;  // 0 int, 1 float, as the store writes them; anything else is foreign
  Storage storage;
  std::int64_t integer = 0;
  double real = 0;
  std::string bytes = {};  // text or blob
};

// Creates settings.db in `folder` through the store if it is missing, then inserts or replaces the rows.
void WriteRawSettingsRows(const std::filesystem::path& folder, std::span<const RawSettingsRow> rows);

}  // namespace testing_support
