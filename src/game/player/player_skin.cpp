/*
 * Dress sets the material and the halo together from one skin type, and Init, the skin dresser's
 * event and respawning all go through it. A fatal hit turns the halo off, and respawning restores
 * it if the ghost skin is worn.
 */
#include "engine/graphics/model_renderer.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/damage_taker.h"
#include "game/ui/shop/skin_manager.h"
#include "game/ui/shop/skin_material.h"

/// Puts the look of the worn skin on the mouse.
class PlayerSkin : public Component, public IRespawnable {
public:
    void OnRespawn() override
    {
        // A respawn before Init is skipped, as Init dresses the mouse itself.
        if (isInited)
            Dress(Managers::skin->curSkin);
    }

private:
    void Init()
    {
        GetComponent<DamageTaker>()->TakeFatalDamageEvent.Subscribe(this, [this] { ghostHalo->SetActive(false); });
        Dress(Managers::skin->curSkin);
        Managers::skin->skinDresser->SkinDressEvent.Subscribe(this, &PlayerSkin::Dress);
        isInited = true;
    }

    void Dress(SkinType skin)
    {
        meshRend->SetMaterial(MaterialOf(skin, skinMaterials));
        ghostHalo->SetActive(skin == SkinType::Ghost);
    }

    std::vector<SkinMaterial> skinMaterials;
    Ref<SceneObject> ghostHalo;
    Ref<ModelRenderer> meshRend;
    bool isInited = false;
    FIELDS(skinMaterials, ghostHalo, meshRend)
    OPERATIONS(Init)
};
REGISTER_COMPONENT(PlayerSkin)
