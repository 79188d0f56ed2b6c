#include "content/JsonDocument.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace skyhop {

std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& problems) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    // The library's text reads "[json.exception.parse_error.101] parse error at line 3, ...".
    std::string detail = error.what();
    if (const std::size_t end = detail.find("] ");
        detail.starts_with("[json.") && end != std::string::npos) {
      detail.erase(0, end + 2);
    }
    problems.push_back(std::string(fileName) + ": is not valid JSON (" + detail +
                       "); fix the syntax or restore the file from a fresh copy of the game");
    return std::nullopt;
  }
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& problems) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    problems.push_back(file.string() +
                       ": is missing or not a file; restore it from a fresh copy of the game");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    problems.push_back(file.string() + ": cannot be opened (" + std::strerror(errno) +
                       "); check its permissions");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace skyhop
