#pragma once

#include "game/core/save/saved_value.h"

/// The published binary format [MS-NRBF], in which the save file is written.
namespace Nrbf {

/// Far more than a real save, which holds a few kilobytes.
constexpr size_t maxFileSize = 1 << 18;

std::string Write(const SavedRecord& root);

/// Reads back what Write wrote. The bytes are not trusted: anything else throws std::runtime_error.
SavedValue Read(std::string_view bytes);

} // namespace Nrbf
