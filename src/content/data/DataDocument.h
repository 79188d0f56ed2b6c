#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "common/EnumNames.h"
#include "content/data/JsonDocument.h"
#include "content/data/JsonFieldReader.h"
#include "content/data/LoadResult.h"

namespace skyhop {

// What every data file shares: `text` is JSON whose top is an object holding the one field
// `topField`; `readTop` reads that object (each problem a line in the reader's list, and no
// records only after one) and its records are kept only when the file has no problem at all.
template <class T, class ReadTop>
LoadResult<T> ParseDataDocument(std::string_view text, std::string_view fileName,
                                std::string_view topField, ReadTop readTop) {
  LoadResult<T> result;
  const std::optional<nlohmann::json> document = ParseJsonDocument(text, fileName, result.problems);
  if (!document) {
    return result;
  }
  JsonFieldReader top(*document, std::string(fileName), "", result.problems);
  top.RejectUnknownFields({topField});
  std::optional<T> records = readTop(top);
  if (result.problems.empty()) {
    result.value = std::move(records);
  }
  return result;
}

// The object in `field` of `top` with one entry per value of E, named as in the data files,
// each read in value order by `readEntry(table, value)` into a std::optional<Entry>; an entry
// that could not be read stays as Entry{} (its problem is on the list).
template <class E, class Entry, class ReadEntry>
std::optional<std::array<Entry, EnumNameTable<E>::kNames.size()>> ReadEnumKeyedTable(
    JsonFieldReader& top, std::string_view field, std::string_view expected, ReadEntry readEntry) {
  std::optional<JsonFieldReader> table = top.Object(field, expected);
  if (!table) {
    return std::nullopt;
  }
  table->RejectUnknownFields(EnumNameTable<E>::kNames);
  std::array<Entry, EnumNameTable<E>::kNames.size()> entries{};
  for (const E value : AllEnumValues<E>()) {
    if (const std::optional<Entry> entry = readEntry(*table, value)) {
      entries[static_cast<std::size_t>(value)] = *entry;
    }
  }
  return entries;
}

// Reads `file` and hands its text to `parse` (one of the Parse…Data functions).
template <class T>
LoadResult<T> LoadDataDocument(const std::filesystem::path& file,
                               LoadResult<T> (*parse)(std::string_view, std::string_view)) {
  LoadResult<T> result;
  const std::optional<std::string> text = ReadDataFile(file, result.problems);
  if (!text) {
    return result;
  }
  return parse(*text, file.string());
}

}  // namespace skyhop
