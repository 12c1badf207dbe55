#pragma once

#include <string>

/// Small strings kept by key in the user's folder. Every change is written at once.
namespace Preferences {

bool Has(const std::string& key);
/// Empty for an unknown key.
std::string Get(const std::string& key);
void Set(const std::string& key, const std::string& value);
void DeleteAll();

} // namespace Preferences
