/*
 * Lets the player court a mate with a gift, bring her home, and later trade her love for a reward
 * at sleep. The triggers keep nearWife and wifeObject, item events keep pickedGift, and the
 * marriage itself is recorded in the family manager. HaveNearWifeEvent is raised when any of these
 * change, so it tells listeners to check again what is possible, not that she is near.
 */
#include "game/family/player_wife_keeper.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_family_controller.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/item.h"
#include "game/world/places/teleport.h"

REGISTER_COMPONENT(PlayerWifeKeeper)

using Oskren::Input;

void PlayerWifeKeeper::Init()
{
    teleporter = GetComponent<PlayerTeleporter>();
    famContr = GetComponent<PlayerFamilyController>();
    GetComponent<PlayerSleeper>()->SleepEvent.Subscribe(this, &PlayerWifeKeeper::SpendLove);
    IItemUserExt::InitItemUser(*this);
    // Tried once at the start; a refusal is simply ignored.
    TrySummonFamilyInHole();
}

bool PlayerWifeKeeper::HaveWife() const
{
    return Managers::family->haveWife;
}

bool PlayerWifeKeeper::CanHaveWife() const
{
    return Managers::family->CanHaveWife() && isGiftPicked();
}

bool PlayerWifeKeeper::IsFamilyInHole() const
{
    return Managers::family->IsFamilyInHole();
}

bool PlayerWifeKeeper::IsWifeSummoned() const
{
    return famContr->isWifeSummoned();
}

bool PlayerWifeKeeper::isGiftPicked() const
{
    return pickedGift != nullptr;
}

Ref<IWifeBehaviour> PlayerWifeKeeper::WifeOf(const Collider& collider) const
{
    return collider.Object().GetLayer() == wifeLayer ? collider.GetComponent<IWifeBehaviour>() : nullptr;
}

void PlayerWifeKeeper::OnTriggerEnter(Collider& other)
{
    if (const auto wife = WifeOf(other)) {
        nearWife = wife;
        // Kept apart from nearWife, because TryGetWife clears that one before it needs the object
        // for the way home.
        wifeObject = other.Object();
        HaveNearWifeEvent.Raise();
    }
}

void PlayerWifeKeeper::OnTriggerExit(Collider& other)
{
    if (WifeOf(other)) {
        nearWife = nullptr;
        wifeObject = nullptr;
        HaveNearWifeEvent.Raise();
    }
}

void PlayerWifeKeeper::OnItemEvent(ItemEventType kind, Item& item)
{
    // A newly picked gift replaces the one remembered. Losing some other item changes nothing and
    // raises no event.
    if (kind == ItemEventType::PICK && HasAny(item.Type(), giftMask))
        pickedGift = item;
    else if (HasAny(kind, itemLostMask) && pickedGift == &item)
        pickedGift = nullptr;
    else
        return;
    HaveNearWifeEvent.Raise();
}

bool PlayerWifeKeeper::TryGetWife()
{
    if (!IsCanGetWife())
        return false;
    // Uses up the gift and adds its love before the marriage is recorded.
    GiveGift();
    nearWife = nullptr;
    Managers::family->haveWife = true;
    Managers::family->SetIsFamilyInHole(true);
    GetWifeEvent.Raise();
    // Raised with nearWife empty and haveWife set, so listeners see the courtship as over.
    HaveNearWifeEvent.Raise();
    GoHomeWith(*wifeObject);
    Input::FireQuestEvent(QuestEventType::GetSpouse);
    Input::FireAchievementEvent(AchievementType::Marriage);
    wifeObject = nullptr;
    return true;
}

/// The way home is a teleport that lies somewhere below her grandparent object.
void PlayerWifeKeeper::GoHomeWith(SceneObject& bride)
{
    const Ref<SceneObject> place = bride.Parent() ? bride.Parent()->Parent() : nullptr;
    // Without a grandparent object there is no trip, but the marriage stands.
    if (place)
        teleporter->Teleporting(place->GetComponentInChildren<Teleport>());
}

bool PlayerWifeKeeper::TryGiveGift()
{
    if (!CanGiveGift())
        return false;
    GiveGift();
    return true;
}

void PlayerWifeKeeper::GiveGift()
{
    // The reference outlives pickedGift, which is emptied before the item is destroyed. Its worth
    // is read while it still exists.
    Item& gift = *pickedGift;
    ItemEvent.Raise(ItemEventType::LOST, gift);
    Managers::family->AddWifeLove(gift.ExpPerUse());
    pickedGift = nullptr;
    gift.SelfDestroy();
    GiveGiftEvent.Raise();
    Input::FireQuestEvent(QuestEventType::GiveGift);
    Input::FireAchievementEvent(AchievementType::Love);
}

bool PlayerWifeKeeper::TrySummonFamilyInHole()
{
    if (!CanSummonFamilyInHole())
        return false;
    // The flag is set before the event, so listeners find the family already in the burrow.
    Managers::family->SetIsFamilyInHole(true);
    FamilySummonEvent.Raise();
    Input::FireQuestEvent(QuestEventType::FamilyMigration);
    return true;
}

void PlayerWifeKeeper::SpendLove()
{
    // Love has to be above the least amount; a ratio equal to it is kept for a later sleep.
    if (Managers::family->WifeLoveRatio() <= FamilyManager::leastLoveToSpend)
        return;
    Managers::family->SpendWifeLove();
    SpendLoveEvent.Raise();
}
