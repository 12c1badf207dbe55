/*
 * Turns the quest that the game has running into an errand that the bot can carry out. A table
 * pairs quest ids with steps, and each step is a function that takes the bot and tells whether it
 * found something to do. FollowQuest looks up the running quest and runs its step at once, so a
 * quest without an entry and a step that does not apply both come out as false. SkipQuest is the
 * other way to deal with a running quest, through its cancel button. Both start from RunningQuest
 * and keep no state of their own.
 */
#include "drive/autoplay/errands.h"
#include "drive/autoplay/walking.h"
#include "game/quests/quest.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_spawner.h"
#include "game/world/burrow/nest.h"
#include "game/world/burrow/storage.h"

namespace Autoplay {

namespace {

using Step = std::function<bool(Bot&)>;

// Makes a step out of an errand that needs one more argument. The errand is a template argument,
// so what the closure carries is just a copy of the value, which stays good for as long as the
// table lives.
template <auto errand, class What>
Step To(What what)
{
    return [what](Bot& bot) { return errand(bot, what); };
}

// The side is looked up when the step runs, not when the table is built, so one entry serves for
// the whole game. On the wrong side the step answers false and the errand is not begun.
Step InForest(const Step& step)
{
    return [step](Bot& bot) { return IsInForest() && step(bot); };
}

Step InCottage(const Step& step)
{
    return [step](Bot& bot) { return !IsInForest() && step(bot); };
}

bool GatherFood(Bot& bot)
{
    // The kinds are asked for on each run, because they change when the mouse crosses over. A
    // fixed value in the table would keep the foods of the side where the table was first used.
    return Gather(bot, LocalFood());
}

// False when no active building of the type is found. Otherwise the walk ends as soon as the mouse
// is within 8 units, before it reaches the building itself. A walk that fails leaves by an
// exception, so true means that the mouse got there.
bool Visit(Bot& bot, ConstructionType type)
{
    const Ref<Building> building = bot.senses.FindBuilding(type);
    if (building)
        WalkTo(bot, *building, [&] { return Distance(Mouse().Position(), building->Position()) < 8; });
    return building != nullptr;
}

// Crosses to whichever side the mouse is not on. A quest that wants one particular side wraps this
// in InForest or InCottage, as HouseEnter does, so that the mouse is not sent back again once it
// is there.
bool Travel(Bot& bot)
{
    CrossOver(bot);
    return true;
}

const std::map<QuestId, Step>& Steps()
{
    using enum ConstructionType;
    // Built on the first call and then kept. Values joined with `|` offer a choice of kinds to the
    // errand: DigTunnel hands over four entrances at once. An id may be left out, since
    // FollowQuest looks for it before it reads the entry.
    static const std::map<QuestId, Step> steps{
        {QuestId::SatisfyHunger, Eat},
        {QuestId::SatisfyThirst, Drink},
        {QuestId::Cure, Eat},
        {QuestId::GetWarm, WarmUp},
        {QuestId::GetSleep, Sleep},

        {QuestId::CollectFood, GatherFood},
        {QuestId::CollectBranch, To<Gather>(ItemType::Branch)},
        {QuestId::CollectHay, To<Gather>(ItemType::Hay)},
        {QuestId::CollectPaper, To<Gather>(ItemType::Paper)},
        {QuestId::CollectThread, To<Gather>(ItemType::Thread)},
        {QuestId::CollectCorn, To<Gather>(ItemType::Corn)},
        {QuestId::CollectMushroom, To<Gather>(ItemType::MushroomGood)},
        {QuestId::CollectBerries, To<Gather>(ItemType::Berry)},
        {QuestId::CollectBread, To<Gather>(ItemType::Bread)},
        {QuestId::CollectCheese, To<Gather>(ItemType::Cheese)},
        {QuestId::CollectCatFood, To<Gather>(ItemType::CatFood)},
        {QuestId::StealMousetrap,
         To<Gather>(ItemType::MousetrapPart1 | ItemType::MousetrapPart2 | ItemType::MousetrapPart3)},
        {QuestId::StealCoin, To<Gather>(ItemType::Coin)},
        {QuestId::StealDuckToy, To<Gather>(ItemType::DuckToy)},
        {QuestId::StealSpounge, To<Gather>(ItemType::Spounge)},
        {QuestId::StealHandkerchief, To<Gather>(ItemType::Handkerchief)},

        {QuestId::RepairForestNest, InForest(RepairNest)},
        {QuestId::RepairHouseNest, InCottage(RepairNest)},
        {QuestId::BuildForestNest, To<WorkOn>(Forest_Bedroom_Nest)},
        {QuestId::BuildHouseNest, To<WorkOn>(House_Bedroom_Nest)},
        {QuestId::BuildWaterStorage, To<WorkOn>(Forest_WaterStorage_Statue)},
        {QuestId::BuildVelunor, To<WorkOn>(Forest_Velunor_Statue)},
        {QuestId::BuildTree, To<WorkOn>(Forest_Tree_Statue)},
        {QuestId::BuildHeart, To<WorkOn>(Forest_Heart_Statue)},
        {QuestId::BuildDuckOnWashcloth, To<WorkOn>(House_SpoungeDuck_Statue)},
        {QuestId::BuildMoneybag, To<WorkOn>(House_Moneybag_Statue)},
        {QuestId::BuildMousetrap, To<WorkOn>(House_Mousetrap_Statue)},
        {QuestId::UpgradeForestNest, To<WorkOn>(Forest_Bedroom_Nest)},
        {QuestId::UpgradeHouseNest, To<WorkOn>(House_Bedroom_Nest)},
        {QuestId::UpgradeForestStorage, To<WorkOn>(Forest_Storage)},
        {QuestId::DigTunnel,
         To<WorkOn>(Forest_HoleEntrance1 | Forest_HoleEntrance2 | Forest_HoleEntrance3 | Forest_HoleEntrance4)},
        {QuestId::GnawTheWall, To<WorkOn>(House_HoleEntrance1 | House_HoleEntrance2)},

        {QuestId::GetSpouse, Marry},
        {QuestId::MakeChild, MakeChild},
        {QuestId::FamilyMigration, Travel},
        {QuestId::WalkWithWife, WalkWithSpouse},
        {QuestId::WalkWithChild, WalkWithChild},
        {QuestId::CareOfTheSpouse, GiveGift},
        {QuestId::FeedChild, FeedBaby},
        {QuestId::TeachChild, WalkWithChild},

        {QuestId::Ruining, Gnaw},
        {QuestId::HuntingMouse, To<Hunt>(AIType::Mouse)},
        {QuestId::HuntingSpider, To<Hunt>(AIType::Spider)},
        {QuestId::AngryPredator, Provoke},
        {QuestId::ForestHoleEnter, To<Visit>(Forest_Storage)},
        {QuestId::ForestHoleStorage, To<Visit>(Forest_Storage)},
        {QuestId::ForestHoleNest, To<Visit>(Forest_Bedroom_Nest)},
        {QuestId::HouseEnter, InForest(Travel)},
        {QuestId::VisitTheForest, InCottage(Travel)},
        {QuestId::ExploringForest, InForest(Explore)},
        {QuestId::ExploringHouse, InCottage(Explore)},
        {QuestId::GoldCheese, FindGoldCheese},
    };
    return steps;
}

} // namespace

// A quest that the spawner holds but that is not running counts as none, so callers have just the
// null to test.
Ref<IQuest> RunningQuest()
{
    const Ref<IQuest> quest = Managers::quest->questSpawner->CurQuest();
    return quest && quest->IsRunning() ? quest : nullptr;
}

bool FollowQuest(Bot& bot)
{
    const Ref<IQuest> quest = RunningQuest();
    // The order matters: `at` throws for an id that is not in the table, so `contains` has to come
    // first. The last call runs the errand itself, and its answer becomes the result.
    return quest && Steps().contains(quest->Id()) && Steps().at(quest->Id())(bot);
}

bool SkipQuest(Bot& bot)
{
    if (!RunningQuest())
        return false;
    // The cancel button is tried directly first. When that tap fails, the quest panel is opened
    // and the button pressed there.
    if (!bot.hands.Tap("QuestCancelButton")) {
        bot.Press("QuestPanelOpenButton");
        bot.Press("QuestCancelButton");
    }
    // Some game time has to pass after the press before the caller looks at the quest again.
    bot.Wait(0.1f);
    return true;
}

} // namespace Autoplay
