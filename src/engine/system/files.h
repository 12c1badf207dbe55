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

/// A file can be reached at the path. It follows links, so one that leads nowhere or round in a circle is not one.
bool Exists(const std::string& path);
/// Something is at the path, be it a link that leads nowhere or round in a circle, so that a file may lie behind it.
bool IsTaken(const std::string& path);
std::string Read(const std::string& path);
/// Reads a file of the user's folder, where anything may lie. Only a plain file is read, and no more than `limit` bytes
/// of it, so that a pipe cannot hold the game up and a file linked to an endless device cannot fill the memory; a
/// pipe, a device, a folder or a longer file throws at once.
std::string Read(const std::string& path, size_t limit);
/// Writes the file whole or not at all: after a crash or a full disk, the previous file is still there. A pipe or a
/// device where the draft goes fails the write rather than holding it up or taking its bytes.
void WriteWhole(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);

} // namespace Files
