#include "content/data/JsonFieldReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/CharConv.h"

namespace skyhop {

namespace {

using nlohmann::json;

constexpr std::string_view kWholeNumber = "a whole number";

// Two hex digits at `text[at]`, or -1.
int HexByte(std::string_view text, std::size_t at) {
  int byte = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    }
    if (digit < 0) {
      return -1;
    }
    byte = byte * 16 + digit;
  }
  return byte;
}

std::optional<Color> ColourFromHex(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    return std::nullopt;
  }
  std::array<float, 4> channels{1.0F, 1.0F, 1.0F, 1.0F};
  for (std::size_t i = 0; (1 + 2 * i) < text.size(); ++i) {
    const int byte = HexByte(text, 1 + 2 * i);
    if (byte < 0) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(byte) / 255.0F;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ColourFromArray(const json& value) {
  if (value.size() != 3 && value.size() != 4) {
    return std::nullopt;
  }
  std::array<float, 4> channels{1.0F, 1.0F, 1.0F, 1.0F};
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) {
      return std::nullopt;
    }
    const double channel = value[i].get<double>();
    if (!(channel >= 0.0 && channel <= 1.0)) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(channel);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::string DescribeJsonType(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::string:
      return "a string";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    case json::value_t::number_float:
      return "a number with a fraction";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unusual value";
  }
}

std::string FormatDataNumber(float value) {
  std::array<char, 32> text{};
  const auto [end, error] = charconv::ToChars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : std::string("?");
}

std::string WithArticle(std::string_view noun) {
  const bool vowel =
      !noun.empty() && std::string_view("aeiou").find(noun[0]) != std::string_view::npos;
  return std::string(vowel ? "an " : "a ") + std::string(noun);
}

std::string IndexedField(std::string_view list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

JsonFieldReader::JsonFieldReader(const json& object, std::string where, std::string path,
                                 std::vector<std::string>& problems)
    : object_(object),
      where_(std::move(where)),
      path_(std::move(path)),
      problems_(problems),
      isObject_(object.is_object()) {
  if (!isObject_) {
    problems_.push_back(where_ + ": " + (path_.empty() ? "" : path_ + " ") +
                        "must be an object ({...}), not " + DescribeJsonType(object));
  }
}

std::string JsonFieldReader::FieldPath(std::string_view field) const {
  return path_.empty() ? std::string(field) : path_ + "." + std::string(field);
}

void JsonFieldReader::ReportAt(const std::string& path, std::string_view what) {
  problems_.push_back(where_ + ": " + path + " " + std::string(what));
}

void JsonFieldReader::Report(std::string_view field, std::string_view what) {
  ReportAt(FieldPath(field), what);
}

bool JsonFieldReader::Has(std::string_view field) const {
  return isObject_ && object_.contains(field);
}

const json* JsonFieldReader::Field(std::string_view field, std::string_view expected) {
  if (!isObject_) {
    return nullptr;
  }
  const auto found = object_.find(field);
  if (found == object_.end()) {
    Report(field, "is missing; add it (" + std::string(expected) + ")");
    return nullptr;
  }
  return &*found;
}

std::optional<JsonFieldReader> JsonFieldReader::Object(std::string_view field,
                                                       std::string_view expected) {
  const json* value = Field(field, expected);
  if (value == nullptr) {
    return std::nullopt;
  }
  JsonFieldReader object(*value, where_, FieldPath(field), problems_);
  if (!object.IsObject()) {
    return std::nullopt;
  }
  return object;
}

std::optional<int> JsonFieldReader::Int(std::string_view field) {
  const json* value = Field(field, kWholeNumber);
  if (value == nullptr) {
    return std::nullopt;
  }
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  // Past 64 bits, or in exponent form, a whole number reads as one with a fraction.
  if (value->is_number_float() && std::isfinite(value->get<double>()) &&
      std::trunc(value->get<double>()) == value->get<double>() &&
      (value->get<double>() < static_cast<double>(kLow) ||
       value->get<double>() > static_cast<double>(kHigh))) {
    Report(field, value->dump() + " is out of range; use a whole number from " +
                      std::to_string(kLow) + " to " + std::to_string(kHigh));
    return std::nullopt;
  }
  if (!value->is_number_integer()) {
    Report(field, "must be a whole number, not " + DescribeJsonType(*value));
    return std::nullopt;
  }
  const bool fits = value->is_number_unsigned()
                        ? value->get<std::uint64_t>() <= kHigh
                        : value->get<std::int64_t>() >= kLow && value->get<std::int64_t>() <= kHigh;
  if (!fits) {
    Report(field, value->dump() + " is out of range; use a whole number from " +
                      std::to_string(kLow) + " to " + std::to_string(kHigh));
    return std::nullopt;
  }
  return static_cast<int>(value->get<std::int64_t>());
}

bool JsonFieldReader::RequireAtMost(std::string_view field, const std::optional<int>& value,
                                    int lowest, int highest) {
  if (!value || *value <= highest) {
    return true;
  }
  Report(field, std::to_string(*value) + " is out of range; use a whole number from " +
                    std::to_string(lowest) + " to " + std::to_string(highest));
  return false;
}

bool JsonFieldReader::RequireAtMost(std::string_view field, const std::optional<float>& value,
                                    float lowest, float highest) {
  if (!value || *value <= highest) {
    return true;
  }
  Report(field, FormatDataNumber(*value) + " is out of range; use a number from " +
                    FormatDataNumber(lowest) + " to " + FormatDataNumber(highest));
  return false;
}

std::optional<float> JsonFieldReader::Number(std::string_view field) {
  return NumberWithin(field, "a number", -std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::max(), "is too large; use an ordinary number");
}

std::optional<float> JsonFieldReader::Fraction(std::string_view field) {
  return NumberWithin(field, "a chance from 0 to 1", 0.0F, 1.0F,
                      "is outside 0 to 1; use a chance from 0 to 1");
}

std::optional<float> JsonFieldReader::Weight(std::string_view field) {
  const std::optional<float> weight =
      NumberWithin(field, "a weight of 0 or more", -std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max(), "is too large; use an ordinary number");
  if (weight && *weight < 0.0F) {
    Report(field, FormatDataNumber(*weight) +
                      " is below 0; use a weight of 0 or more (the weights of a table need not "
                      "add up to 1)");
    return std::nullopt;
  }
  return weight;
}

std::optional<float> JsonFieldReader::NumberWithin(std::string_view field,
                                                   std::string_view expected, float lowest,
                                                   float highest, std::string_view outside) {
  const json* value = Field(field, expected);
  if (value == nullptr) {
    return std::nullopt;
  }
  if (!value->is_number()) {
    Report(field, "must be a number, not " + DescribeJsonType(*value));
    return std::nullopt;
  }
  const double number = value->get<double>();
  if (!(number >= lowest && number <= highest)) {
    Report(field, value->dump() + " " + std::string(outside));
    return std::nullopt;
  }
  return static_cast<float>(number);
}

std::optional<std::string> JsonFieldReader::String(std::string_view field) {
  const json* value = Field(field, "a string");
  if (value == nullptr) {
    return std::nullopt;
  }
  if (!value->is_string()) {
    Report(field, "must be a string, not " + DescribeJsonType(*value));
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<Color> JsonFieldReader::Colour(std::string_view field) {
  const json* value = Field(field, "a colour such as \"#88CCFF\"");
  if (value == nullptr) {
    return std::nullopt;
  }
  std::optional<Color> colour;
  if (value->is_string()) {
    colour = ColourFromHex(value->get_ref<const std::string&>());
  } else if (value->is_array()) {
    colour = ColourFromArray(*value);
  }
  if (!colour) {
    Report(field, value->dump() +
                      " is not a colour; write \"#RRGGBB\", \"#RRGGBBAA\" or an array of three "
                      "or four numbers from 0 to 1");
  }
  return colour;
}

const json* JsonFieldReader::Array(std::string_view field, std::string_view expected) {
  const json* value = Field(field, expected);
  if (value == nullptr) {
    return nullptr;
  }
  if (!value->is_array()) {
    Report(field, "must be an array ([...]), not " + DescribeJsonType(*value));
    return nullptr;
  }
  return value;
}

std::optional<int> JsonFieldReader::EnumIndex(const json& value, const std::string& path,
                                              std::span<const std::string_view> names,
                                              std::string_view what, const std::string& choices) {
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) {
        return static_cast<int>(i);
      }
    }
    ReportAt(path, value.dump() + " is not " + WithArticle(what) + "; use " + choices);
    return std::nullopt;
  }
  ReportAt(path, "must be the name of " + WithArticle(what) + " (" + choices + "), not " +
                     DescribeJsonType(value));
  return std::nullopt;
}

std::optional<std::vector<int>> JsonFieldReader::EnumIndexList(
    std::string_view field, std::span<const std::string_view> names, std::string_view what,
    const std::string& choices) {
  const json* list = Array(field);
  if (list == nullptr) {
    return std::nullopt;
  }
  std::vector<int> indices;
  bool good = true;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string path = FieldPath(field) + "[" + std::to_string(i) + "]";
    const std::optional<int> index = EnumIndex((*list)[i], path, names, what, choices);
    good = good && index.has_value();
    if (index) {
      indices.push_back(*index);
    }
  }
  return good ? std::optional<std::vector<int>>(std::move(indices)) : std::nullopt;
}

void JsonFieldReader::RejectUnknownFields(std::span<const std::string_view> known) {
  if (!isObject_) {
    return;
  }
  for (const auto& [key, value] : object_.items()) {
    if (key.starts_with('_')) {
      continue;
    }
    bool listed = false;
    for (const std::string_view name : known) {
      listed = listed || name == key;
    }
    if (!listed) {
      Report(key,
             "is not a field of this entry; check its spelling (notes go in fields that "
             "start with \"_\")");
    }
  }
}

}  // namespace skyhop
