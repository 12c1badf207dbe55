/*
 * Answers what the bot asks about the game: which side it is on, what it carries, which animals
 * threaten it and which thing is nearest. The free functions read the managers and the mouse
 * afresh at each call. Senses also remembers things for one scene: the fixtures, the depth of the
 * burrow and the places to shun. That memory is dropped through ForgetOldScene when the mouse it
 * belongs to is gone. Distances run through a door when the two ends lie on different sides of the
 * ground, so Nearest, Way and NearestItem all rest on DoorBetween.
 */
#include "drive/autoplay/senses.h"

#include "engine/scene/component_type.h"
#include "game/player/actions/player_picker.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/item.h"
#include "game/world/places/teleport.h"
#include "game/world/season_manager.h"

#include <algorithm>

namespace Autoplay {

namespace {

// Reads a field by its name through reflection. The name must be that of a float field of the
// component, because the result of the search is used without a test.
float Tuning(Component& component, std::string_view field)
{
    const std::vector<Field> fields = FieldsOf(component);
    return FindField(fields, field)->value.As<float>();
}

/// What a fight to the end would cost.
float HealthLostTo(AIBrain& animal)
{
    // The mouse's own attack time is stretched by this factor for bites that miss or come late.
    // With 30 health against teeth of 10 damage a second, the fight takes 3 seconds. An animal
    // that bites every 2 seconds then lands 1 + 1.3 * 3 / 2 = 2.95 bites, and at 10 damage each
    // that costs 29.5 health. The leading 1 counts a bite even in the shortest fight.
    constexpr float fumbling = 1.3f;
    const PlayerDamageDealer& teeth = Own<PlayerDamageDealer>();
    const float seconds = animal.GetComponent<DamageTaker>()->CurHealth() / teeth.Damage() * teeth.AttackInterval();
    const float bitesTaken = 1 + fumbling * seconds / Tuning(animal, "attackInterval");
    return bitesTaken * Tuning(animal, "attackDamage");
}

// Projects the point onto the line and measures from there. From (0,0,0) to (10,0,0), the point
// (4,3,0) gives 40 / 100 = 0.4, so the foot is (4,0,0) and the distance 3. The lower bound of 1
// keeps the division sound when both ends coincide.
float DistanceToLine(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 line = to - from;
    return Distance(point, Lerp(from, to, glm::dot(point - from, line) / std::max(glm::dot(line, line), 1.0f)));
}

// The hop from the door to its exit adds nothing to the way, however far apart the two are.
float WayThrough(const Teleport& door, Vec3 from, Vec3 to)
{
    return Distance(from, door.Position()) + Distance(door.teleportOut->Position(), to);
}

} // namespace

int Level()
{
    return Managers::player->levelingData.curLevel;
}

bool IsOutside()
{
    return HasAny(Managers::player->CurLocation(), Locations::outside);
}

bool IsInForest()
{
    return Managers::player->IsPlayerInForest();
}

bool IsWinter()
{
    return Managers::season->curSeason == SeasonType::Winter;
}

ItemType Carried()
{
    const Ref<Item> item = Own<PlayerPicker>().PickedItem();
    return item ? item->Type() : ItemType::None;
}

ItemType LocalFood()
{
    using enum ItemType;
    return IsInForest() ? Corn | Berry | MushroomGood : Cheese | Bread | CatFood;
}

ItemType LocalGoods()
{
    using enum ItemType;
    return LocalFood() | (IsInForest() ? Branch | Hay : Paper | Thread);
}

// Gathers the kinds whose heaps are not full, then keeps those that were asked for. With hay at 10
// of 10 and branches at 3 of 10, Branch | Hay comes back as Branch. `None` means that there is no
// room for any of them.
ItemType WithRoom(ItemType kinds)
{
    ItemType roomy = ItemType::None;
    for (const HolesManager::StorageRes& store : Managers::holes->storageResources) {
        if (store.curCount < store.maxCount)
            roomy = roomy | store.type;
    }
    return kinds & roomy;
}

ConstructionType LocalNest()
{
    return IsInForest() ? ConstructionType::Forest_Bedroom_Nest : ConstructionType::House_Bedroom_Nest;
}

// An aggression target alone is not enough: the mouse must be outside and the animal in pursuit or
// attacking. In every other case the answer is null.
Ref<AIBrain> Attacker()
{
    const Ref<SceneObject> enemy = Own<PlayerAgressor>().TryGetAggressionTarget();
    const Ref<AIBrain> animal = enemy && IsOutside() ? enemy->GetComponent<AIBrain>() : nullptr;
    using enum AIBrain::AI_State;
    return animal && (animal->State() == PURSUIT || animal->State() == ATTACK) ? animal : nullptr;
}

bool CanBeat(AIBrain& animal)
{
    return HealthLostTo(animal) < Own<PlayerDamageTaker>().CurHealth();
}

// Measured against the health of the moment, so a hurt mouse avoids more animals. A fight that
// costs 40 is avoided at 100 health, where the limit is 35, but not at 120, where it is 42.
bool IsWorthAvoiding(AIBrain* animal)
{
    return Tuning(*animal, "myAggroChance") > 0 && HealthLostTo(*animal) > 0.35f * Own<PlayerDamageTaker>().CurHealth();
}

Ref<Item> Senses::NearestItem(ItemType kinds)
{
    constexpr float respectfulDistance = 22;
    // The dangerous animals are picked out once, before the items are gone through, because
    // judging them takes several lookups by field name.
    std::vector<Ref<AIBrain>> dangers = Scenes::FindComponents<AIBrain>();
    std::erase_if(dangers, std::not_fn(IsWorthAvoiding));
    return Nearest(Scenes::FindComponents<Item>(), [&](const Item& item) {
        if (!HasAny(item.Type(), kinds) || IsInBurrow(item.Position()))
            return false;
        const Ref<Teleport> door = DoorBetween(Mouse().Position(), item.Position());
        // Behind a door the walk to the item begins at the door's exit, so the line is checked
        // from there. The stretch up to the door is not looked at.
        const Vec3 start = door ? door->teleportOut->Position() : Mouse().Position();
        const auto guards = [&](AIBrain* animal) {
            return DistanceToLine(animal->Position(), start, item.Position()) < respectfulDistance;
        };
        return std::ranges::none_of(dangers, guards);
    });
}

Ref<Building> Senses::FindBuilding(ConstructionType type)
{
    const std::vector<Ref<Building>> buildings = Fixtures<Building>();
    // Types are compared for equality, not for a shared flag. Fixtures leaves out inactive
    // buildings, so those count as not found.
    const auto found = std::ranges::find(buildings, type, [](const Building* building) { return building->Type(); });
    return found == buildings.end() ? nullptr : *found;
}

bool Senses::IsInBurrow(Vec3 place)
{
    // The depth belongs to the scene, so it has to be brought up to date before it is used. With
    // the storage at -20, everything below -10 is inside.
    ForgetOldScene();
    return place.y < burrowDepth / 2;
}

Ref<Teleport> Senses::DoorBetween(Vec3 from, Vec3 to)
{
    const bool isLeaving = IsInBurrow(from);
    if (isLeaving == IsInBurrow(to))
        return nullptr;
    // A building site and a wedding move the mouse too, but are no doors.
    std::vector<Ref<Teleport>> doors = Fixtures<Teleport>();
    // Leaves the doors on the side where the walk begins. At least one must remain, since the
    // minimum below needs an element.
    std::erase_if(doors, [&](const Teleport* door) {
        return door->Object().GetLayer() != Layer::Named("Teleport") || IsInBurrow(door->Position()) != isLeaving;
    });
    return std::ranges::min(doors, {}, [&](const Teleport* door) {
        // False sorts before true, so a door with an exit that is not shunned wins over a shorter
        // way. When all exits are shunned, the shortest way still gets through.
        return std::pair(IsShunned(door->teleportOut->Position()), WayThrough(*door, from, to));
    });
}

float Senses::Way(Vec3 from, Vec3 to)
{
    const Ref<Teleport> door = DoorBetween(from, to);
    return door ? WayThrough(*door, from, to) : Distance(from, to);
}

void Senses::Shun(Vec3 place, float radius)
{
    constexpr double seconds = 240;
    // Expired entries are cleared out when a new one comes, which keeps the list short. IsShunned
    // checks the time itself, so it does not depend on this.
    std::erase_if(shunned, [](const Shunned& entry) { return entry.until < Time::Now(); });
    shunned.push_back({place, radius, Time::Now() + seconds});
}

bool Senses::IsShunned(Vec3 place) const
{
    return std::ranges::any_of(shunned, [&](const Shunned& entry) {
        return entry.until > Time::Now() && Distance(entry.place, place) < entry.radius;
    });
}

void Senses::ForgetOldScene()
{
    // The remembered mouse stands for its scene. While the reference holds, the memory is good;
    // once it is empty, everything below is taken anew from the present scene, which must have a
    // Storage.
    if (sceneMouse)
        return;
    sceneMouse = Mouse();
    fixtures.clear();
    shunned.clear();
    burrowDepth = Scenes::FindComponent<Storage>()->Position().y;
}

} // namespace Autoplay
