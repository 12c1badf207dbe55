/*
 * Two endurance tests. One sends seeded random input to the game for ten minutes per outing, and
 * fails when too many acts in a row end outside normal play. The other kills a forked copy of the
 * game during its saves, then launches again and checks that the last finished save, or a newer
 * one, is loaded.
 */
#include "engine/scene/random.h"
#include "engine/system/input.h"
#include "engine/widgets/pointers.h"
#include "engine/widgets/rect.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/core/services/service_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/windows/window.h"
#include "game/world/burrow/holes_manager.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>

namespace {

/// Taps, drags and presses keys at random. Now and then it is put beside something that brings up other buttons.
class Monkey {
public:
    Monkey(TestGame& played, int seed)
        : game(played)
        , random(seed)
    {
    }

    void Act()
    {
        // One draw decides: 50% tap a control, 8% tap any spot, 14% drag, 20% press a key and 8%
        // visit something.
        const float choice = random.Value();
        if (choice < 0.5f)
            TapAControl();
        else if (choice < 0.58f)
            Drag(AnyPixel(), 0);
        else if (choice < 0.72f)
            Drag(AnyPixel(), random.Range(10.0f, 300.0f));
        else if (choice < 0.92f)
            PressAKey();
        else
            VisitSomething();
        game.Wait(random.Range(0.0f, 0.4f));
    }

private:
    template <class T>
    T Any(const std::vector<T>& choices)
    {
        // An empty list has no valid index, so callers that gather their choices check for that
        // first.
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 AnyPixel() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

    void TapAControl()
    {
        std::vector<Vec2> places;
        for (const Ref<IPointerHandler>& handler : Scenes::FindComponents<IPointerHandler>()) {
            // Handlers without a frame have no place on the screen to tap and are left out.
            if (const auto frame = WidgetFrame::Of(handler.As<Component>()->Object()))
                places.push_back(frame->toScreen * frame->box.Center());
        }
        if (!places.empty())
            Drag(Any(places), 0);
    }

    void Drag(Vec2 from, float reach)
    {
        // A reach of 0 leaves both ends equal, which makes the drag a tap.
        const Vec2 to = from + reach * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const int top = static_cast<int>(Screen::Size().y);
        // The command counts y from the other edge: on a screen 720 high, 700 becomes 20. The last
        // number grows with the reach, from 0 for a tap to 0.5 for 150 pixels.
        game.Run(fmt::format("drag {} {} {} {} {}", from.x, top - from.y, to.x, top - to.y, reach / 300));
    }

    void PressAKey()
    {
        // W is listed twice, so it comes up two times in ten and the mouse tends to get somewhere.
        const std::string key = Any<std::string>({"W", "W", "A", "S", "D", "Space", "E", "R", "V", "Escape"});
        game.Run(fmt::format("key {} {}", key, random.Value()));
    }

    void VisitSomething()
    {
        // There may be no player, as in the menu. The search then gathers no places, so the null
        // reference is not used below.
        const Ref<SceneObject> player = Managers::player->playerGO;
        const Layer layer =
            Layer::Named(Any<std::string>({"Item", "Storage", "Water", "Nest", "Teleport", "Teleport", "AI", "RuinItem",
                                           "ConstructionSite", "NestConstructionSite"}));
        std::vector<Vec3> places;
        Scenes::Root().FindFirst(
            [&](SceneObject& object) {
                // The burrow lies far below the rest, and only a teleport may lead from one to the other.
                if (player && object.GetLayer() == layer && std::abs(object.Position().y - player->Position().y) < 100)
                    places.push_back(object.Position());
                // Never accepting an object keeps the search going through the whole scene.
                return false;
            },
            Inactive::Skip);
        if (!places.empty())
            player->SetPosition(Any(places) + worldUp);
    }

    TestGame& game;
    RandomSource random;
};

struct Outing {
    const char* name;
    const char* scene;
    const char* setUp;
    bool isWealthy;
    int seed;
};

// Otherwise the test's listing shows the outing's bytes, addresses and all.
void PrintTo(const Outing& outing, std::ostream* out)
{
    *out << outing.name;
}

class Unbreakable : public testing::TestWithParam<Outing> {};

bool IsInPlay()
{
    // The menu, an open help page and a changed clock all count as out of play.
    const Ref<SceneObject> window = Scenes::Find("GameWindow");
    return window && window->GetComponent<Window>()->IsOpened() && Time::Scale() == 1;
}

// Six outings make an hour.
TEST_P(Unbreakable, TenMinutesOfRandomInputAlwaysLeadBackToPlay)
{
    const Outing& outing = GetParam();
    ShippedGame game("Menu");
    // The set-up runs in the menu, before the outing's scene loads, so that the scene starts under
    // these conditions.
    game.Run(outing.setUp);
    if (outing.isWealthy) {
        game.Run("set FamilyManager.haveWife true");
        Managers::player->levelingData.ExpGain(25'000);
        for (auto& store : Managers::holes->storageResources)
            store.curCount = store.maxCount;
    }
    game.GoTo(outing.scene);

    Monkey monkey(game, outing.seed);
    const std::int64_t end = Time::MillisecondsSinceBoot() + 10 * 60'000;
    int actsOutOfPlay = 0;
    while (Time::MillisecondsSinceBoot() < end) {
        monkey.Act();
        // Random input can quit the game. Restart returns to the outing's scene, the last one
        // given to GoTo.
        if (!game.IsRunning())
            game.Restart();
        // Counts only acts in a row: after 599 out of play, a single one in play sets it back to
        // 0.
        actsOutOfPlay = IsInPlay() ? 0 : actsOutOfPlay + 1;
        ASSERT_LT(actsOutOfPlay, 600) << "a dead end or a stopped clock in " << Scenes::ActiveName();
    }
}

constexpr const char* inWinter = "set SeasonManager.curSeason Winter";
constexpr const char* inTheCottage = "set PlayerManager.curLocation House_Lobby";

INSTANTIATE_TEST_SUITE_P(Everywhere, Unbreakable,
                         testing::Values(Outing{"NewInSummer", "ForestSummer", "", false, 1},
                                         Outing{"WealthyInSummer", "ForestSummer", "", true, 2},
                                         Outing{"NewInWinter", "ForestWinter", inWinter, false, 3},
                                         Outing{"WealthyInWinter", "ForestWinter", inWinter, true, 4},
                                         Outing{"NewInTheCottage", "House", inTheCottage, false, 5},
                                         Outing{"WealthyInTheCottage", "House", inTheCottage, true, 6}),
                         [](const auto& outing) { return outing.param.name; });

TEST(KilledWhileSaving, TwoHundredTimesNeverLosesThePreviousSave)
{
    TestGame game(withManagers);
    // The mapping is shared, so the parent sees what the child writes and the number outlives the
    // kill. It starts at zero.
    void* shared = mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Volatile makes the polling loop below read the memory afresh each time, since another
    // process changes it.
    volatile std::int64_t& lastSaved = *static_cast<std::int64_t*>(shared);
    RandomSource random;
    for (int kills = 0; kills < 200; ++kills) {
        const std::int64_t before = lastSaved;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it leaves only by being killed, so it never reaches
        // the checks below.
        while (saver == 0) {
            Managers::service->storageResBrought = lastSaved + 1;
            Managers::loadSave->SaveMain();
            // Raised only after the save has returned. A kill between the two leaves, say, 8 in
            // the file and 7 here, which is why the check below accepts a greater number.
            lastSaved = lastSaved + 1;
        }
        // Waits up to about 20 seconds for this round's first finished save, so there is a
        // previous save to lose.
        for (int waits = 0; lastSaved == before && waits < 100'000; ++waits)
            usleep(200);
        // Up to three milliseconds more, so that the kill falls at a different point of the saving
        // each time.
        usleep(random.Range(0, 3000));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so it can no longer write while the parent loads
        // the file.
        waitpid(saver, nullptr, 0);

        game.Launch();
        ASSERT_EQ(game.CountLogged("Loaded from local  (MainFile)"), 1);
        ASSERT_GE(Managers::service->storageResBrought, std::int64_t{lastSaved});
    }
    munmap(shared, sizeof(std::int64_t));
}

} // namespace
