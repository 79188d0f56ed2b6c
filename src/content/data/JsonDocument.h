#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyhop {

// The JSON in `text`, or nothing after adding one problem line that names `fileName` and says
// where the syntax breaks.
std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& problems);

// The whole text of `file`, or nothing after adding one problem line saying why it cannot be
// read.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file,
                                        std::vector<std::string>& problems);

}  // namespace skyhop
