#pragma once

#include <string_view>
#include <vector>

std::string_view Trimmed(std::string_view text);

/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);
