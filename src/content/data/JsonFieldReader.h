#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/EnumNames.h"
#include "engine/core/Color.h"

namespace skyhop {

// Reads typed fields out of one JSON object of a data file. Every missing field, wrong type or
// bad value becomes one problem line that says where it is and what to write instead; nothing
// throws.
class JsonFieldReader {
 public:
  // `where` opens every problem line ("levels.json: bands[2] (levels 6 to 9)"); `path` is the
  // object's own place below that ("listPlatformConfiguration[1]"), empty for the top. A value
  // that is not an object is reported here, and every read then fails quietly.
  JsonFieldReader(const nlohmann::json& object, std::string where, std::string path,
                  std::vector<std::string>& problems);

  // False when the value given was not a JSON object.
  bool IsObject() const { return isObject_; }

  // The raw value of `field`, or null after reporting it missing (`expected` says what to add).
  const nlohmann::json* Field(std::string_view field, std::string_view expected);
  // True when the object has `field` at all; reports nothing.
  bool Has(std::string_view field) const;

  // A whole number within the signed 32-bit range.
  std::optional<int> Int(std::string_view field);
  // Any number.
  std::optional<float> Number(std::string_view field);
  // A number from 0 to 1.
  std::optional<float> Fraction(std::string_view field);
  // A number of 0 or more: a row's share of a table whose weights need not add up to 1.
  std::optional<float> Weight(std::string_view field);
  // A string.
  std::optional<std::string> String(std::string_view field);
  // "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers from 0 to 1.
  std::optional<Color> Colour(std::string_view field);
  // The name of one value of E.
  template <class E>
  std::optional<E> Enum(std::string_view field);
  // An array of names of values of E; repeats are kept.
  template <class E>
  std::optional<std::vector<E>> EnumList(std::string_view field);
  // The object in `field`, as a reader of its own; nothing after reporting it missing or not an
  // object.
  std::optional<JsonFieldReader> Object(std::string_view field, std::string_view expected);
  // An array (of anything); its elements are checked by the caller.
  const nlohmann::json* Array(std::string_view field,
                              std::string_view expected = "an array, [] for none");

  // Reports every key that is not in `known`. Keys that start with "_" are notes for people.
  void RejectUnknownFields(std::span<const std::string_view> known);
  void RejectUnknownFields(std::initializer_list<std::string_view> known) {
    RejectUnknownFields(std::span<const std::string_view>(known.begin(), known.size()));
  }

  // Reports `field` as out of range when `value` lies above `highest`, the most any design
  // could want; `lowest` completes the range the line suggests. False after reporting.
  bool RequireAtMost(std::string_view field, const std::optional<int>& value, int lowest,
                     int highest);
  bool RequireAtMost(std::string_view field, const std::optional<float>& value, float lowest,
                     float highest);

  // Adds the line "<where>: <path.field> <what>".
  void Report(std::string_view field, std::string_view what);
  // "path.field", or "field" at the top.
  std::string FieldPath(std::string_view field) const;
  // The beginning of every problem line of this object.
  const std::string& Where() const { return where_; }
  // The problem list lines are added to.
  std::vector<std::string>& Problems() { return problems_; }

 private:
  std::optional<int> EnumIndex(const nlohmann::json& value, const std::string& path,
                               std::span<const std::string_view> names, std::string_view what,
                               const std::string& choices);
  std::optional<std::vector<int>> EnumIndexList(std::string_view field,
                                                std::span<const std::string_view> names,
                                                std::string_view what, const std::string& choices);
  std::optional<float> NumberWithin(std::string_view field, std::string_view expected, float lowest,
                                    float highest, std::string_view outside);
  void ReportAt(const std::string& path, std::string_view what);

  const nlohmann::json& object_;
  std::string where_;
  std::string path_;
  std::vector<std::string>& problems_;
  bool isObject_ = false;
};

// How a JSON value's type reads in an error line ("a string", "an array", ...).
std::string DescribeJsonType(const nlohmann::json& value);
// `value` as a data file would spell it, shortest first: "9", "1.2".
std::string FormatDataNumber(float value);
// "a lane pattern", "an obstacle kind".
std::string WithArticle(std::string_view noun);
// An element of a list field as an error line names it: "bands[2]".
std::string IndexedField(std::string_view list, std::size_t index);

template <class E>
std::optional<E> JsonFieldReader::Enum(std::string_view field) {
  const nlohmann::json* value = Field(field, WithArticle(EnumNameTable<E>::kWhat));
  if (value == nullptr) {
    return std::nullopt;
  }
  const std::optional<int> index = EnumIndex(*value, FieldPath(field), EnumNameTable<E>::kNames,
                                             EnumNameTable<E>::kWhat, EnumNameChoices<E>());
  return index ? std::optional<E>(static_cast<E>(*index)) : std::nullopt;
}

template <class E>
std::optional<std::vector<E>> JsonFieldReader::EnumList(std::string_view field) {
  const std::optional<std::vector<int>> indices =
      EnumIndexList(field, EnumNameTable<E>::kNames, EnumNameTable<E>::kWhat, EnumNameChoices<E>());
  if (!indices) {
    return std::nullopt;
  }
  std::vector<E> values;
  values.reserve(indices->size());
  for (const int index : *indices) {
    values.push_back(static_cast<E>(index));
  }
  return values;
}

}  // namespace skyhop
