/*
 * Checks how worked-out data is kept in files under a name and a key, and when it may be read
 * back. Compile-time checks fix which record types can be taken from raw bytes. The two tests then
 * switch keeping on to write and off to read; that switch is shared state, so it has to be off
 * again before a find can succeed.
 */
#include "engine/graphics/mesh.h"
#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/scene/transform.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// True when the call compiles for T. The test has to sit in a template, where a refused type gives
// false instead of a compile error.
template <class T>
constexpr bool isReadable = requires(std::string_view bytes, T& record)
{
    Baked::Take(bytes, record);
};
template <class T>
constexpr bool isListReadable = requires(std::string_view bytes, std::vector<T>& list)
{
    Baked::TakeRest(bytes, list);
};

// What owns memory, has virtual functions or is an address would be read back as nonsense, so it cannot be built.
static_assert(isReadable<Transform> && isReadable<MeshBounds> && isListReadable<Vertex>);
static_assert(!isReadable<std::string> && !isReadable<std::vector<int>> && !isReadable<Component>);
static_assert(!isReadable<const char*> && !isListReadable<std::string> && !isListReadable<Component*>);

TEST(Baked, GivesBackOnlyWhatWasKeptFromTheSameDataAndKey)
{
    const TempFolder folder;
    const TestGame game("{}");
    Baked::SetFolder(folder.Path() + "baked");
    Baked::Keep("ground", 7, "paint");
    EXPECT_FALSE(Baked::Find("ground", 7)) << "only the baker keeps files";

    Baked::SetKeeping(true);
    Baked::Keep("ground", 7, "paint");
    EXPECT_FALSE(Baked::Find("ground", 7)) << "the baker works everything out afresh";
    Baked::SetKeeping(false);
    EXPECT_EQ(Baked::Find("ground", 7), "paint");
    // The path used below holds the name but not the key, so key 8 must be refused although a file
    // called ground is there.
    EXPECT_FALSE(Baked::Find("ground", 8));
    EXPECT_FALSE(Baked::Find("water", 7));

    const std::string path = folder.Path() + "baked/ground";
    const std::string whole = Files::Read(path);
    std::string flipped = whole;
    flipped.back() ^= 1;
    // One byte short, one bit changed, cut to 9 bytes, and one byte too long. The changed bit
    // leaves the length right, so comparing lengths would not catch it.
    for (const std::string& spoilt : {whole.substr(0, whole.size() - 1), flipped, whole.substr(0, 9), whole + "!"}) {
        Files::WriteWhole(path, spoilt);
        EXPECT_FALSE(Baked::Find("ground", 7)) << spoilt.size() << " bytes";
    }

    // The good bytes go back first; otherwise the next miss could come from the damage and not
    // from the changed content.
    Files::WriteWhole(path, whole);
    Content::AddFile("colors/changed.yaml", "changed: '#102030'");
    EXPECT_FALSE(Baked::Find("ground", 7)) << "the data has changed since";
    Baked::SetKeeping(true);
    Baked::Keep("ground", 7, "paint again");
    Baked::SetKeeping(false);
    EXPECT_EQ(Baked::Find("ground", 7), "paint again");
}

} // namespace

namespace {

TEST(Baked, AThingIsReadBackOnlyWhereTheBakerKeptItAndItsBytesFit)
{
    const TempFolder folder;
    const TestGame game("{}");
    Baked::SetFolder(folder.Path());
    const std::vector<Transform> worked{{{1, 2, 3}, Euler({0, 90, 0}), Vec3(2)}, {{4, 5, 6}, noRotation, Vec3(1)}};
    int works = 0;
    // The counter shows where a list came from: it grows when the list is worked out and stands
    // still when it is read.
    const auto places = [&](const std::string& name) {
        const std::vector<Transform> found = Baked::ListOr<Transform>(name, 7, [&] {
            ++works;
            return worked;
        });
        EXPECT_EQ(found.size(), worked.size());
        // EXPECT_EQ lets the test run on after a wrong size, so the loop stops at the shorter
        // list.
        for (std::size_t i = 0; i < std::min(found.size(), worked.size()); ++i) {
            EXPECT_EQ(found[i].position, worked[i].position);
            EXPECT_EQ(found[i].rotation, worked[i].rotation);
            EXPECT_EQ(found[i].scale, worked[i].scale);
        }
    };
    places("yard.places");
    EXPECT_FALSE(Files::Exists(folder.Path() + "yard.places")) << "only the baker keeps";
    Baked::SetKeeping(true);
    places("yard.places");
    places("");
    Baked::Keep("odd.places", 7, "three");
    Baked::SetKeeping(false);
    // Once before keeping, and twice while keeping, with a name and without one.
    EXPECT_EQ(works, 3);
    places("yard.places");
    EXPECT_EQ(works, 3) << "read back";
    places("odd.places");
    places("");
    EXPECT_EQ(works, 5) << "neither bytes that are not whole records nor a thing without a name are read";
    // These are yard.places and odd.places. The nameless list was asked for while keeping was on,
    // yet left no file.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2);
}

} // namespace
