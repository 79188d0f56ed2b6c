#pragma once

#include <filesystem>
#include <system_error>

namespace skyhop {

// The folder nearest `file` that cannot be searched, when not even whether the file is there
// can be told (a folder without execute permission hides what it holds), with error set to why;
// empty when the file is there or surely is not.
std::filesystem::path UnsearchableFolder(const std::filesystem::path& file, std::error_code& error);

}  // namespace skyhop
