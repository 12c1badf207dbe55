#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/system/files.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_FALSE(Baked::Find("ground", 8));
    EXPECT_FALSE(Baked::Find("water", 7));

    const std::string path = folder.Path() + "baked/ground";
    const std::string whole = Files::Read(path);
    std::string flipped = whole;
    flipped.back() ^= 1;
    for (const std::string& spoilt : {whole.substr(0, whole.size() - 1), flipped, whole.substr(0, 9), whole + "!"}) {
        Files::WriteWhole(path, spoilt);
        EXPECT_FALSE(Baked::Find("ground", 7)) << spoilt.size() << " bytes";
    }

    Files::WriteWhole(path, whole);
    Content::AddFile("colors/changed.yaml", "changed: '#102030'");
    EXPECT_FALSE(Baked::Find("ground", 7)) << "the data has changed since";
    Baked::SetKeeping(true);
    Baked::Keep("ground", 7, "paint again");
    Baked::SetKeeping(false);
    EXPECT_EQ(Baked::Find("ground", 7), "paint again");
}

} // namespace
