/*
 * Manages which member of the family is out with the player and passes the player's orders on to
 * it. curFollower is the centre of it: it is set once a summon has succeeded, emptied by Unsummon,
 * and required by every order. Followers are found once, in Init, and their events are relayed, so
 * listeners need not know who is out. Changes of location, death, a change of scene and the
 * child's leaving can all send the follower home.
 */
#include "game/family/player_family_controller.h"

#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/followers/child_follower.h"
#include "game/family/followers/wife_follower.h"
#include "game/family/player_child_keeper.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/damage_taker.h"
#include "game/player/needs/player_eater.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/food.h"
#include "game/world/items/water.h"
#include "game/world/season_manager.h"

REGISTER_COMPONENT(PlayerFamilyController, FamilyFollowPos)

using Oskren::Input;

void PlayerFamilyController::Init()
{
    eater = GetComponent<PlayerEater>();
    ruiner = GetComponent<PlayerRuiner>();
    GetComponent<DamageTaker>()->deadEvent.Subscribe(this, &PlayerFamilyController::OnDeath);
    const auto teleporter = GetComponent<PlayerTeleporter>();
    teleporter->ChangeLocationEvent.Subscribe(this, &PlayerFamilyController::OnChangeLocation);
    teleporter->ChangeSceneEvent.Subscribe(this, &PlayerFamilyController::OnChangeScene);
    GetComponent<PlayerChildKeeper>()->ChildReleaseEvent.Subscribe(this, &PlayerFamilyController::OnChildRelease);
    FindFollowers();
    Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &PlayerFamilyController::OnChildStageUp);
}

void PlayerFamilyController::FindFollowers()
{
    // Either search may find nothing, so both references have to be tested before use.
    wifeFollower = Scenes::FindComponent<WifeFollower>();
    if (wifeFollower) {
        Relay(*wifeFollower);
        wifeFollower->AddWifeLoveEvent.Subscribe(this, &PlayerFamilyController::OnWifeAddLove);
    }
    childFollower = Scenes::FindComponent<ChildFollower>();
    if (childFollower) {
        Relay(*childFollower);
        childFollower->AddChildLoveEvent.Subscribe(this, &PlayerFamilyController::OnChildAddLove);
    }
}

void PlayerFamilyController::Relay(FamilyFollower& follower)
{
    // Both followers are relayed through the same events, so a listener that must tell them apart
    // asks isWifeSummoned or isChildSummoned.
    follower.FollowerChangeStateEvent.Subscribe(this, [this] { FollowerChangeStateEvent.Raise(); });
    follower.DrinkAbilityEvent.Subscribe(this, [this] { DrinkAbilityEvent.Raise(); });
    follower.HitEvent.Subscribe(this, [this](DamageTaker& enemy) { FollowerHitEnemyEvent.Raise(enemy); });
    follower.KillEvent.Subscribe(this, [this](DamageTaker& enemy) { FollowerKillEnemyEvent.Raise(enemy); });
}

void PlayerFamilyController::OnWifeAddLove(float amount)
{
    FollowerAddLoveEvent.Raise();
    // Love from a gift goes straight to the family manager in PlayerWifeKeeper, so it does not
    // come through here.
    Input::FireQuestEvent(QuestEventType::AddWifeLove, FloatQEA(amount));
}

void PlayerFamilyController::OnChildAddLove(float amount)
{
    FollowerAddLoveEvent.Raise();
    Input::FireQuestEvent(QuestEventType::AddChildLove, FloatQEA(amount));
}

void PlayerFamilyController::OnChildStageUp()
{
    // Tested for equality, so the achievement belongs to reaching this one stage and not to those
    // before or after.
    if (Managers::family->childStageLvl() == FamilyManager::grownChild)
        Input::FireAchievementEvent(AchievementType::ResponsibleParents);
}

// The flags are used up on the way out, so a follower that is sent home from there stays at home.
void PlayerFamilyController::OnChangeLocation(LocationType /*previous*/, LocationType next)
{
    if (HasAny(next, outsideMask)) {
        // The flag is cleared even if the summon fails, for instance because summer has ended
        // meanwhile.
        if (std::exchange(tempWifeSummonState, false))
            TrySummonWife();
        if (std::exchange(tempChildSummonState, false))
            TrySummonChild();
    } else if (curFollower) {
        // Reached only with someone out. Going from one burrow on to another finds curFollower
        // empty and leaves the flags as they were, so the spouse who went in at the first still
        // comes out at the last. They are read before Unsummon, which would make both false.
        tempWifeSummonState = isWifeSummoned();
        tempChildSummonState = isChildSummoned();
        Unsummon();
    }
}

// By now the spawner may have carried the mouse into its burrow, which looked like any other trip there.
void PlayerFamilyController::OnDeath()
{
    tempWifeSummonState = false;
    tempChildSummonState = false;
    // Does nothing if the trip to the burrow has already sent the follower home.
    Unsummon();
}

bool PlayerFamilyController::isWifeSummoned() const
{
    // The first test matters in a scene without a family: both references are empty there, and two
    // empty ones would compare as equal.
    return curFollower && curFollower.Get() == wifeFollower.Get();
}

bool PlayerFamilyController::isChildSummoned() const
{
    return curFollower && curFollower.Get() == childFollower.Get();
}

bool PlayerFamilyController::CanSummon(const FamilyFollower* follower) const
{
    // The follower may be null here, and is tested before it is asked. CurLocation must already
    // give the new place when OnChangeLocation summons someone on the way out.
    return !curFollower && follower && follower->CanSummon() && HasAny(Managers::player->CurLocation(), outsideMask)
        && Managers::season->curSeason == SeasonType::Summer;
}

bool PlayerFamilyController::CanSummonWife() const
{
    const FamilyManager& family = *Managers::family;
    // A child that exists but has not got past the noChild stage keeps the spouse at home.
    const bool isExpecting = family.haveChild && family.childStageLvl() <= FamilyManager::noChild;
    return family.haveWife && !isExpecting && CanSummon(wifeFollower);
}

bool PlayerFamilyController::CanSummonChild() const
{
    const FamilyManager& family = *Managers::family;
    return family.haveChild && family.childStageLvl() >= FamilyManager::learningChild && CanSummon(childFollower);
}

bool PlayerFamilyController::TrySummonWife()
{
    return CanSummonWife() && TrySummon(*wifeFollower);
}

bool PlayerFamilyController::TrySummonChild()
{
    return CanSummonChild() && TrySummon(*childFollower);
}

bool PlayerFamilyController::TrySummon(FamilyFollower& follower)
{
    if (!follower.TrySummon())
        return false;
    // Set only on success, and before the event, so listeners to SummonEvent can ask who is out.
    curFollower = follower;
    SummonEvent.Raise();
    return true;
}

bool PlayerFamilyController::CanUnsummon() const
{
    return curFollower != nullptr;
}

void PlayerFamilyController::Unsummon()
{
    if (!CanUnsummon())
        return;
    // curFollower is emptied before the follower is dismissed, so anything that the dismissal sets
    // off finds nobody out and cannot dismiss it twice.
    std::exchange(curFollower, nullptr)->Unsummon();
    UnsummonEvent.Raise();
}

bool PlayerFamilyController::CanMakeEat() const
{
    return curFollower && curFollower->CanEat() && eater->HaveNotPoisonFood();
}

void PlayerFamilyController::TryMakeEat()
{
    if (!CanMakeEat())
        return;
    const Ref<Food> food = eater->GetFoodFromList();
    // TryEat refuses a null food, so the event below is given a real one.
    if (curFollower->TryEat(food))
        FollowerEatEvent.Raise(*food);
}

bool PlayerFamilyController::CanMakeDrink() const
{
    return curFollower && curFollower->CanDrink() && eater->HaveNearWater();
}

bool PlayerFamilyController::TryMakeDrink()
{
    // The position is read once, at the order. The follower goes to that spot even if the player
    // walks on.
    return CanMakeDrink() && curFollower->TryDrink(eater->NearWater(), drinkPos->Position());
}

bool PlayerFamilyController::CanMakeRuin() const
{
    return curFollower && curFollower->CanRuin() && ruiner->HaveNearRuinItems();
}

bool PlayerFamilyController::TryMakeRuin()
{
    // The item is fetched only after the check has passed, and TryRuin turns down a null one.
    return CanMakeRuin() && curFollower->TryRuin(ruiner->TryGetRuinItem());
}

bool PlayerFamilyController::CanCall() const
{
    return curFollower && curFollower->CanCall();
}

bool PlayerFamilyController::TryCall(std::function<void()> endAction)
{
    // On false the action is dropped and does not run, so the caller has to deal with a refusal
    // itself.
    return CanCall() && curFollower->TryCall(std::move(endAction));
}
