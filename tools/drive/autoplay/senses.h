#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/construction_type.h"
#include "game/world/item_type.h"

#include <algorithm>
#include <map>
#include <typeindex>

class AIBrain;
class Building;
class Item;
class Teleport;

namespace Autoplay {

// What the player knows of the mouse and its stores. Nothing in this file changes the game.

inline SceneObject& Mouse()
{
    return *Managers::player->playerGO;
}

template <class Part>
Part& Own()
{
    return *Mouse().GetComponent<Part>();
}

int Level();
bool IsOutside();
bool IsInForest();
bool IsWinter();
/// The kind of thing in the paws, or `None`.
ItemType Carried();
/// The wholesome foods of the side that the mouse is on.
ItemType LocalFood();
/// The foods and building materials of this side.
ItemType LocalGoods();
/// Those of the kinds that their heaps have room for.
ItemType WithRoom(ItemType kinds);
ConstructionType LocalNest();

/// The animal that is after the mouse, if any.
Ref<AIBrain> Attacker();
/// Whether the mouse, as it is now, would win a fight.
bool CanBeat(AIBrain& animal);
/// Even a fight that is won has to be made up for with food.
bool IsWorthAvoiding(AIBrain* animal);

/// What the player knows of the scene, and remembers of it.
class Senses {
public:
    /// The active ones of the things that a scene has from its start, which are searched for only once.
    template <class T>
    std::vector<Ref<T>> Fixtures()
    {
        ForgetOldScene();
        const auto [entry, isNew] = fixtures.try_emplace(typeid(T));
        if (isNew)
            std::ranges::copy(Scenes::FindComponents<T>(Inactive::Include), std::back_inserter(entry->second));
        std::vector<Ref<T>> active;
        for (const Ref<Component>& thing : entry->second) {
            if (thing && thing->Object().IsActive())
                active.push_back(thing.As<T>());
        }
        return active;
    }

    /// Of the things that pass the test and are not shunned, the one with the shortest way to it.
    template <class T, class Test>
    Ref<T> Nearest(const std::vector<Ref<T>>& things, Test isWanted)
    {
        Ref<T> nearest;
        float shortest = std::numeric_limits<float>::max();
        for (const Ref<T>& thing : things) {
            if (!isWanted(*thing) || IsShunned(thing->Position()))
                continue;
            if (const float way = Way(Mouse().Position(), thing->Position()); way < shortest) {
                nearest = thing;
                shortest = way;
            }
        }
        return nearest;
    }
    template <class T>
    Ref<T> Nearest()
    {
        return Nearest(Fixtures<T>(), [](const T&) { return true; });
    }

    /// Something of these kinds that lies about, with a way to it that is clear of dangerous animals.
    Ref<Item> NearestItem(ItemType kinds);
    /// Null for a building of the other side.
    Ref<Building> FindBuilding(ConstructionType type);

    bool IsInBurrow(Vec3 place);
    /// The best door between two places, or null when both are inside or both outside.
    Ref<Teleport> DoorBetween(Vec3 from, Vec3 to);
    /// As the crow flies, but through a door if need be.
    float Way(Vec3 from, Vec3 to);

    /// Keeps away for a while from a place that could not be reached, or where the mouse was attacked.
    void Shun(Vec3 place, float radius = 2);

private:
    struct Shunned {
        Vec3 place;
        float radius;
        double until;
    };

    void ForgetOldScene();
    bool IsShunned(Vec3 place) const;

    Ref<SceneObject> sceneMouse;
    std::map<std::type_index, std::vector<Ref<Component>>> fixtures;
    std::vector<Shunned> shunned;
    float burrowDepth = 0;
};

} // namespace Autoplay
