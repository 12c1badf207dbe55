#pragma once

#include "engine/scene/node.h"

/// The data folder. Each of its sub-folders is a catalogue: every YAML file below it maps names to descriptions, and
/// a name is unique in its catalogue. Files are parsed once, and their nodes never move.
namespace Content {

const std::string& Folder();
/// Lays a file over the folder until the game ends: a test's fixture. Its names hide those of the folder.
void AddFile(const std::string& path, const std::string& text);

bool HasFile(const std::string& path);
std::string ReadText(const std::string& path);
/// One YAML file, by its path inside the folder.
const Node& File(const std::string& path);
/// The paths of the YAML files below a sub-folder, sorted.
std::vector<std::string> Files(const std::string& folder);
/// Differs whenever any YAML file of the folder, or one laid over it, reads differently.
std::uint64_t Fingerprint();

/// The description of a name in a catalogue, or null.
const Node* Find(std::string_view catalogue, std::string_view name);
/// The same for a name written in data; an unknown one fails at the place where it was written.
const Node& Require(std::string_view catalogue, const Node& name);
std::vector<const Node*> All(std::string_view catalogue);

/// A description with what it `extends` laid under it, to any depth.
Node Extended(std::string_view catalogue, const Node& description);

} // namespace Content
