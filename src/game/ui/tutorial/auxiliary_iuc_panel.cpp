/*
 * Queues a help chain when the player reaches a milestone and opens it once the game window is
 * open. Handlers pass a condition and a chain type to OpenIf, which adds the type to `waiting`.
 * OnLateFrame takes types from the front, looks up their pages and gives them to the help panel.
 * Spawning a player connects the handlers to that player's parts, while the growth events are
 * connected a single time.
 */
#include "game/ui/tutorial/auxiliary_iuc_panel.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/damage_taker.h"
#include "game/player/motion/player_move.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/world/burrow/builders.h"

#include <algorithm>

REGISTER_COMPONENT(AuxiliaryIUCPanel)

using enum AuxiliaryIUCPanel::AuxiliaryEventType;

namespace {

int Level()
{
    return Managers::player->levelingData.curLevel;
}

} // namespace

void AuxiliaryIUCPanel::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerWifeKeeper> wifeKeeper;
    Ref<PlayerChildKeeper> childKeeper;
    Ref<DamageTaker> damageTaker;
    Ref<PlayerSleeper> sleeper;
    Ref<PlayerHoleBuilder> builder;
    if (!FindParts(playerGO, "AuxiliaryPanel", move, teleporter, wifeKeeper, damageTaker, sleeper, builder,
                   childKeeper))
        return;

    // The flag turns true once the first move has been made, so this subscribes while that move is
    // still to come.
    if (!IsFirstMove)
        move->MoveEvent.Subscribe(this, &AuxiliaryIUCPanel::OnFirstMove);
    teleporter->ChangeLocationEvent.Subscribe(this, &AuxiliaryIUCPanel::CheckHouseEnter);
    // Once the forest hole has been visited the check would succeed at the next change of
    // location, so a player who already knows it is not subscribed.
    if (!Managers::player->IsForestHoleVisited())
        teleporter->ChangeLocationEvent.Subscribe(this, &AuxiliaryIUCPanel::CheckHoleEnter);
    if (!Managers::family->haveWife)
        wifeKeeper->GetWifeEvent.Subscribe(this, [this] { OpenIf(Managers::family->haveWife, GetWife); });
    // These events outlive a player object, so a second player must not subscribe to them again.
    if (!std::exchange(isFollowingGrowth, true))
        FollowGrowth();
}

void AuxiliaryIUCPanel::FollowGrowth()
{
    Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &AuxiliaryIUCPanel::OnChildStageUp);
    Managers::family->childLevelingData.ReleaseEvent.Subscribe(this, [this] { OpenIf(true, ChildLeave); });
    Managers::player->levelingData.LvlUpEvent.Subscribe(this, &AuxiliaryIUCPanel::OnLevelUp);
}

// Takes one chain per call. Opening it closes the game window, so the next type stays queued until
// the player has finished reading and the game window is open again.
void AuxiliaryIUCPanel::OnLateFrame()
{
    if (waiting.empty() || !gameWindow->IsOpened())
        return;
    const auto chain = std::ranges::find(auxiliaryEvents, waiting.front(), &AuxiliaryEvent::type);
    // Removed before the result is checked, so a type without a configured chain is dropped and
    // cannot block those behind it.
    waiting.pop_front();
    if (chain != auxiliaryEvents.end())
        iucPanel->OpenPanel(chain->IUCList);
}

void AuxiliaryIUCPanel::OnFirstMove()
{
    IsFirstMove = true;
    move->MoveEvent.Unsubscribe(this);
    const bool isNewcomer = !Managers::player->IsForestHoleVisited() && !Managers::player->IsHouseHoleVisited();
    // The first condition that holds ends the search, so at most one chain is queued, in the order
    // newcomer, wife, cottage, child.
    if (!OpenIf(isNewcomer, Into) && !TryPotentialWife() && !TryCottageFind())
        TryMakeChild();
}

// Compares for equality, so a chain is offered on reaching its level and not on later ones. If two
// levels coincide, the earlier test wins when its chain is queued, and otherwise the next is
// tried.
void AuxiliaryIUCPanel::OnLevelUp()
{
    if (Level() == Managers::family->levelForWife && TryPotentialWife())
        return;
    if (Level() == lvlCottageFind && TryCottageFind())
        return;
    if (Level() == lvlMakeChild)
        TryMakeChild();
}

void AuxiliaryIUCPanel::CheckHoleEnter()
{
    if (OpenIf(Managers::player->IsForestHoleVisited(), FirstHoleEnter))
        teleporter->ChangeLocationEvent.Unsubscribe(this, &AuxiliaryIUCPanel::CheckHoleEnter);
}

void AuxiliaryIUCPanel::CheckHouseEnter(LocationType /*prevLoc*/, LocationType curLoc)
{
    // A reference to the service manager's counter, so the limit is not tied to this panel. It
    // rises only when a chain is queued: with a limit of 3, the first three house entries show the
    // help.
    int& count = Managers::service->curhouseEnterIUCCount;
    if (OpenIf(HasAny(curLoc, LocationType::House) && count < Managers::service->maxHouseEnterIUCCount,
               FirstBuildEnter))
        ++count;
}

void AuxiliaryIUCPanel::OnChildStageUp()
{
    const int stage = Managers::family->childLevelingData.CurStage();
    OpenIf(stage == FamilyManager::baby, Child1Stage);
    OpenIf(stage == FamilyManager::learningChild, Child2Stage);
    OpenIf(stage == FamilyManager::grownChild, Child3Stage);
}

bool AuxiliaryIUCPanel::TryPotentialWife()
{
    return OpenIf(Managers::family->CanHaveWife(), PotentialWife);
}

bool AuxiliaryIUCPanel::TryCottageFind()
{
    // The level is tested with >= because OnFirstMove can ask at any level, for example 8 when the
    // threshold is 5.
    return OpenIf(!Managers::player->IsHouseHoleVisited() && Level() >= lvlCottageFind, CottageFind);
}

bool AuxiliaryIUCPanel::TryMakeChild()
{
    // A child who has since left also counts, so the advice is for players who have never had one.
    const bool isChildless = !Managers::family->haveChild && !Managers::family->wasHaveChild;
    return OpenIf(isChildless && Level() >= lvlMakeChild, MakeChild);
}

// Despite its name it only queues; returning the condition lets callers stop at the first chain
// that applies. Duplicates are not filtered out.
bool AuxiliaryIUCPanel::OpenIf(bool condition, AuxiliaryEventType type)
{
    if (condition)
        waiting.push_back(type);
    return condition;
}
