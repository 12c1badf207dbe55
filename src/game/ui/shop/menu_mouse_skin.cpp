/*
 * Keeps a menu model's material and halo in step with the worn skin, first from the stored skin
 * and then from SkinDressEvent.
 */
#include "engine/graphics/model_renderer.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/ui/shop/skin_manager.h"
#include "game/ui/shop/skin_material.h"

/// Dresses the mouse that sits behind the menu as the player's is dressed.
class MenuMouseSkin : public Component {
    void OnStart() override
    {
        // The event reports only later changes, so the skin already worn has to be applied here.
        Dress(Managers::skin->curSkin);
        Managers::skin->skinDresser->SkinDressEvent.Subscribe(this, &MenuMouseSkin::Dress);
    }

    void Dress(SkinType skin)
    {
        GetComponent<ModelRenderer>()->SetMaterial(MaterialOf(skin, skinMaterials));
        // Set on each change, so the halo also goes out when another skin replaces Ghost.
        ghostHalo->SetActive(skin == SkinType::Ghost);
    }

    std::vector<SkinMaterial> skinMaterials;
    Ref<SceneObject> ghostHalo;
    FIELDS(skinMaterials, ghostHalo)
};

REGISTER_COMPONENT(MenuMouseSkin)
