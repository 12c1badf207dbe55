/*
 * Shows the spouse's mesh and enables her collider in step with the family's `haveWife` flag. The
 * flag is read once at the start and again whenever the player's keeper raises GetWifeEvent, to
 * which the handler given to BindToPlayer subscribes.
 */
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/player_manager.h"

/// The spouse at home, there from the wedding on. Beside her the player can give gifts and start a family.
class BedroomWife : public Component, public IWifeBehaviour {
    void OnStart() override
    {
        // Must come before the first check, which uses `col`. The search takes in inactive
        // children too.
        col = GetComponentInChildren<Collider>(Inactive::Include);
        CheckWifeState();
        Managers::player->BindToPlayer(this, &BedroomWife::OnPlayerSpawned);
    }

    void OnPlayerSpawned(SceneObject& player)
    {
        if (const auto wifeKeeper = player.GetComponent<PlayerWifeKeeper>())
            wifeKeeper->GetWifeEvent.Subscribe(this, &BedroomWife::CheckWifeState);
        else
            Log::Error("Null ref: BedroomWife");
    }

    void CheckWifeState()
    {
        meshObj->SetActive(Managers::family->haveWife);
        col->SetEnabled(Managers::family->haveWife);
    }

    Ref<Collider> col;
    Ref<SceneObject> meshObj;
    FIELDS(meshObj)
};

REGISTER_COMPONENT(BedroomWife)
