#pragma once

#include <functional>

/// Does `work(0)` to `work(count - 1)` on all cores, and returns when they are done. For baking while a scene loads:
/// the pieces must be independent of each other and leave the scene alone. An exception reaches the caller.
void OnAllCores(int count, const std::function<void(int index)>& work);
