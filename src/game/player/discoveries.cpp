// What the mouse gains merely by getting somewhere.

#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/special_cheese.h"
#include "game/world/places/explore_area.h"

/// Marks the areas that the mouse walks into as explored.
class PlayerExplorer : public Component {
    void OnTriggerEnter(Collider& other) override
    {
        const auto area = other.GetComponent<ExploreArea>();
        // Both the layer and the component must match; any other collider is ignored.
        if (other.Object().GetLayer() != exploreLayer || !area)
            return;
        // Runs on each entry, since nothing here remembers earlier visits. The id in the quest
        // event tells which area it was.
        area->Explore();
        Oskren::Input::FireQuestEvent(QuestEventType::ExploreArea, ExploreQEA(area->Id()));
    }

    Layer exploreLayer = Layer::Named("ExploreArea");
};

/// Collects the gold cheese that the mouse touches.
class PlayerSpecialCheeseUser : public Component {
    void OnTriggerEnter(Collider& other) override
    {
        const auto cheese = other.GetComponent<SpecialCheese>();
        if (other.Object().GetLayer() != cheeseLayer || !cheese)
            return;
        goldParticle->Play();
        goldSound.PlayOn(audioSource);
        // The experience is read before PickCheese, while the cheese has not yet been taken.
        Managers::player->levelingData.ExpGain(cheese->ExpForPick());
        cheese->PickCheese();
        Oskren::Input::FireQuestEvent(QuestEventType::GoldCheese);
        Oskren::Input::FireAchievementEvent(AchievementType::GoldCorn);
    }

    // Has to be assigned before the first cheese is touched, as OnTriggerEnter calls Play on it
    // directly.
    Ref<Particles> goldParticle;
    AudioClipVolume goldSound;
    Ref<SoundSource> audioSource;
    Layer cheeseLayer = Layer::Named("SpecialCheese");
    FIELDS(goldParticle, goldSound, audioSource)
};

/// Stocks the storage with a few things from the cottage, the first time that the mouse travels.
class PlayerRewarder : public Component {
    void OnCreate() override
    {
        if (!Managers::service->isHouseRewarded)
            Managers::player->BindToPlayer(this, &PlayerRewarder::OnPlayerSpawned);
    }

    void OnPlayerSpawned(SceneObject& player)
    {
        // Tied to the player's own teleporter, so the reward comes with a change of scene and not
        // on spawning.
        player.GetComponent<PlayerTeleporter>()->ChangeSceneEvent.Subscribe(this, &PlayerRewarder::Reward);
    }

    void Reward()
    {
        // The exchange sets the flag and returns its old value in one step, so later scene changes
        // find it set and add nothing.
        if (std::exchange(Managers::service->isHouseRewarded, true))
            return;
        // Whole-number division: 20 / 3 gives 6 of each food, 18 in all, and the other 2 are not
        // handed out. A total below 3 gives no food.
        const int ofEachFood = foodForHouseVisit / 3;
        for (const ItemType food : {ItemType::Bread, ItemType::Cheese, ItemType::CatFood})
            Managers::holes->AddResource(food, ofEachFood);
        for (const ItemType material : {ItemType::Paper, ItemType::Thread})
            Managers::holes->AddResource(material, resForHouseVisit);
    }

    // The total for all three foods together.
    int foodForHouseVisit = 20;
    // The amount of each material, so 3 means 3 paper and 3 thread.
    int resForHouseVisit = 3;
    FIELDS(foodForHouseVisit, resForHouseVisit)
};

REGISTER_COMPONENT(PlayerExplorer, PlayerSpecialCheeseUser, PlayerRewarder)
