#pragma once

#include <string>
#include <string_view>

/// Each operation throws an `Error` that says what went wrong.
namespace Files {

/// Where saves, preferences and logs go. It ends in a slash.
const std::string& UserFolder();
/// Makes the folder if it is missing.
void SetUserFolder(const std::string& path);

/// The folder of the running program, with its slash.
std::string ProgramFolder();

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Reads no more than `limit` bytes, so that a file linked to an endless device cannot fill the memory; a longer
/// file throws.
std::string Read(const std::string& path, size_t limit);
/// Writes the file whole or not at all: after a crash or a full disk, the previous file is still there.
void WriteWhole(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

} // namespace Files
