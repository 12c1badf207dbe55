/*
 * Builds a list of joints from a description, ties vertices to them and moves a mesh by their
 * matrices. Read fills the list through Put, and a joint's index there is the number that vertices
 * store and that picks its matrix. A vertex holds two joints and one weight, the share of the
 * second, with the rest going to the first. Bind sets these from a single chain, while JointMix
 * blends several such ties back into one pair.
 */
#include "engine/graphics/skeleton.h"

#include "engine/graphics/shapes/reading.h"

#include <algorithm>
#include <limits>
#include <utility>

void Skeleton::Read(const Node& descriptions)
{
    for (const Node& entry : descriptions.Entries()) {
        entry.AllowKeys({"at", "parent"});
        const std::optional<int> known = Find(entry.key);
        // A joint described again keeps its parent unless it names another, and a new one without
        // a parent hangs from the root.
        int parent = known ? joints[*known].parent : 0;
        if (const Node* name = entry.Find("parent"))
            parent = Require(*name);
        // A new joint goes to the end of the list, behind any parent that Require can find, so
        // only a known one can break the order. This also keeps the root from being given a
        // parent.
        if (known && parent >= *known)
            entry.Fail("a joint must come after its parent");
        const Vec3 at = ReadTriple(entry["at"]);
        const int joint = Put(entry.key, parent, at);
        // The left twin hangs from the twin of the parent, so a whole limb is mirrored from its
        // right side. Put makes a joint its own twin, hence the two are linked only after both are
        // in place.
        if (entry.key.ends_with('R')) {
            const int left =
                Put(entry.key.substr(0, entry.key.size() - 1) + 'L', joints[parent].twin, {-at.x, at.y, at.z});
            joints[joint].twin = left;
            joints[left].twin = joint;
        }
        if (joints.size() > maxJoints)
            entry.Fail("too many joints");
    }
}

int Skeleton::Put(const std::string& name, int parent, Vec3 position)
{
    const int index = Find(name).value_or(joints.size());
    joints.resize(std::max<std::size_t>(joints.size(), index + 1));
    joints[index] = {name, parent, position, index};
    return index;
}

std::optional<int> Skeleton::Find(std::string_view name) const
{
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? std::nullopt : std::optional<int>(found - joints.begin());
}

int Skeleton::Require(const Node& name) const
{
    const std::optional<int> joint = Find(name.Text());
    if (!joint)
        name.Fail("unknown joint '" + name.Text() + "'");
    return *joint;
}

// The chain must hold at least one joint. With exactly one, the loop is skipped and that joint
// takes the whole vertex.
void Skeleton::Bind(Vertex& vertex, const std::vector<int>& chain) const
{
    // `place` counts joints along the chain, and runs on past the last one.
    float place = 0, nearest = std::numeric_limits<float>::max();
    for (std::size_t link = 0; link + 1 < chain.size(); ++link) {
        const Vec3 from = joints[chain[link]].position, run = joints[chain[link + 1]].position - from;
        const float t = glm::dot(vertex.position - from, run) / std::max(glm::dot(run, run), 1e-8f);
        if (const float distance = Distance(vertex.position, from + run * Clamp01(t)); distance < nearest) {
            nearest = distance;
            place = float(link) + (link + 2 == chain.size() ? t : std::min(t, 1.f));
        }
    }
    // A joint rules the middle of its bone alone, and shares the ends with its neighbours.
    const int last = static_cast<int>(chain.size()) - 1;
    // In a chain of three, a vertex halfway along the first bone has place 0.5, which becomes 0:
    // the first joint alone. At the second joint, place 1 becomes 0.5, an even split between the
    // first two. Half a bone past the end, 2.5 becomes 2: the last joint alone.
    place = Clamp(place - 0.5f, 0.f, float(last));
    const int first = static_cast<int>(place);
    vertex.joints = {std::uint8_t(chain[first]), std::uint8_t(chain[std::min(first + 1, last)])};
    vertex.weight = place - float(first);
}

void JointMix::Add(const Vertex& vertex, float share)
{
    shares[vertex.joints[0]] += share * (1 - vertex.weight);
    shares[vertex.joints[1]] += share * vertex.weight;
}

// Needs some share above zero to have been added, or the division has nothing to divide by.
void JointMix::ApplyTo(Vertex& vertex) const
{
    auto left = shares;
    std::array<float, 2> strongest{};
    for (int rank = 0; rank < 2; ++rank) {
        const auto found = std::ranges::max_element(left);
        vertex.joints[rank] = static_cast<std::uint8_t>(found - left.begin());
        strongest[rank] = std::exchange(*found, 0.f);
    }
    // Taking the third's share off both keeps the skin from stepping where the second and third change places.
    const float third = 0.99f * std::ranges::max(left);
    // Shares of 0.5, 0.3 and 0.2 give a third of 0.198 and a weight of 0.102 / 0.404, about 0.25.
    // Taking 0.99 of the third rather than all of it keeps the divisor above zero when the three
    // are equal.
    vertex.weight = (strongest[1] - third) / (strongest[0] + strongest[1] - 2 * third);
}

void ApplySkin(Mesh& mesh, const std::vector<Mat4>& matrices)
{
    for (Vertex& vertex : mesh.vertices) {
        const Mat4 matrix =
            matrices[vertex.joints[0]] * (1 - vertex.weight) + matrices[vertex.joints[1]] * vertex.weight;
        // The 1 lets the matrix shift the position, and the 0 below keeps that shift out of the
        // normal. Blended matrices can change its length, so it is normalized again.
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(Vec3(matrix * Vec4(vertex.normal, 0)));
    }
}
