/*
 * Reads the small values that descriptions are made of, and reports a malformed one on the node
 * that holds it. The functions that take a key fall back on a default or on nothing when the key
 * is missing. CircleGuard keeps a shared stack of the descriptions being read.
 */
#include "engine/graphics/shapes/reading.h"

#include <algorithm>

namespace {

// ItemsOf and EntriesOf return references, so their empty answer has to outlive the call.
const std::vector<Node> noNodes;
std::vector<const Node*> beingRead;

} // namespace

Vec4 ReadNumbers(const Node& node, int count)
{
    // A lone 3 fills all four places, whatever the count; a list leaves the places beyond the
    // count at 0.
    if (node.IsScalar())
        return Vec4(node.Float());
    if (std::ssize(node.Items()) != count)
        node.Fail("expected " + std::to_string(count) + " numbers");
    Vec4 numbers(0);
    for (int i = 0; i < count; ++i)
        numbers[i] = node.Items()[i].Float();
    return numbers;
}

Vec4 ReadSize(const Node& node, int count)
{
    const Vec4 size = ReadNumbers(node, count);
    for (int i = 0; i < count; ++i)
        if (!(size[i] > 0))
            node.Fail("a size must be above zero");
    return size;
}

int ReadAxis(const Node& node)
{
    const std::string& name = node.Text();
    if (name != "x" && name != "y" && name != "z")
        node.Fail("expected x, y or z");
    return name[0] - 'x';
}

float NumberOr(const Node& map, std::string_view key, float fallback)
{
    const Node* node = map.Find(key);
    return node ? node->Float() : fallback;
}

int CountOr(const Node& map, std::string_view key, int fallback)
{
    const Node* node = map.Find(key);
    // The fallback itself is not checked.
    if (node && node->Int() < 1)
        node->Fail("expected a count of at least 1");
    return node ? node->Int() : fallback;
}

Vec3 TripleOr(const Node& map, std::string_view key, Vec3 fallback)
{
    const Node* node = map.Find(key);
    return node ? ReadTriple(*node) : fallback;
}

bool FlagOr(const Node& map, std::string_view key, bool fallback)
{
    const Node* node = map.Find(key);
    return node ? node->Bool() : fallback;
}

const std::vector<Node>& ItemsOf(const Node& map, std::string_view key)
{
    const Node* node = map.Find(key);
    return node ? node->Items() : noNodes;
}

const std::vector<Node>& EntriesOf(const Node& map, std::string_view key)
{
    const Node* node = map.Find(key);
    return node ? node->Entries() : noNodes;
}

std::vector<const Node*> OneOrMany(const Node& map, std::string_view key)
{
    const Node* node = map.Find(key);
    if (!node)
        return {};
    if (!node->IsList())
        return {node};
    std::vector<const Node*> nodes;
    for (const Node& item : node->Items())
        nodes.push_back(&item);
    return nodes;
}

CircleGuard::CircleGuard(const Node& description)
{
    // Compares addresses, not contents. Failing before the push leaves the stack as it was, since
    // the destructor of a half-made guard does not run.
    if (std::ranges::count(beingRead, &description) > 0)
        description.Fail("'" + description.key + "' is made of itself");
    beingRead.push_back(&description);
}

CircleGuard::~CircleGuard()
{
    // Takes off the last entry, so guards must end in the reverse order of their making, as local
    // variables do.
    beingRead.pop_back();
}
