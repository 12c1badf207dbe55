#pragma once

// The short forms in which models and clips write their numbers.

#include "engine/scene/math.h"
#include "engine/scene/node.h"

/// A list of exactly `count` numbers (up to four), or one number that stands for them all.
Vec4 ReadNumbers(const Node& node, int count);
inline Vec3 ReadTriple(const Node& node)
{
    return ReadNumbers(node, 3);
}
/// The same, for numbers that must be above zero.
Vec4 ReadSize(const Node& node, int count = 3);
/// 0, 1 or 2 for x, y or z.
int ReadAxis(const Node& node);

// What a map holds under a key that it may lack.
float NumberOr(const Node& map, std::string_view key, float fallback);
/// A whole number from 1 up.
int CountOr(const Node& map, std::string_view key, int fallback);
Vec3 TripleOr(const Node& map, std::string_view key, Vec3 fallback);
bool FlagOr(const Node& map, std::string_view key, bool fallback);
const std::vector<Node>& ItemsOf(const Node& map, std::string_view key);
const std::vector<Node>& EntriesOf(const Node& map, std::string_view key);

/// The items of a list, or the node itself when it is not one; nothing for a missing key.
std::vector<const Node*> OneOrMany(const Node& map, std::string_view key);

/// Marks a description as being read, to catch one that is made of itself.
class CircleGuard {
public:
    explicit CircleGuard(const Node& description);
    ~CircleGuard();
    CircleGuard(const CircleGuard&) = delete;
};
