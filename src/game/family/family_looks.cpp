/*
 * Holds the components that make the family's looks follow the game's state. Skins, halos and the
 * child's model are set once at the beginning and then again on events, while the food slots copy
 * a bone's pose in the late frame. The particles answer quest events.
 */
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/particles.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/bedroom/bedroom_child.h"
#include "game/family/family_manager.h"
#include "game/family/followers/family_follower.h"
#include "game/ui/shop/skin_manager.h"
#include "game/ui/shop/skin_material.h"

#include <algorithm>

/// Dresses the spouse, the child or the mouse behind the menu in the skin that the player wears.
class FamilySkin : public Component {
    void OnStart() override
    {
        // UpdateSkin uses the renderer at once, so it has to be found first.
        meshRend = GetComponentInChildren<ModelRenderer>(Inactive::Include);
        UpdateSkin();
        Managers::skin->skinDresser->SkinDressEvent.Subscribe(this, &FamilySkin::UpdateSkin);
        if (isChild)
            Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &FamilySkin::UpdateChildHalo);
    }

    void UpdateSkin()
    {
        // The worn skin comes first, then the Simple one. If the list has a material for neither,
        // the renderer keeps what it has.
        if (const Asset<Material> worn = MaterialOf(Managers::skin->curSkin, skinMaterials))
            meshRend->SetMaterial(worn);
        else if (const Asset<Material> simple = MaterialOf(SkinType::Simple, skinMaterials))
            meshRend->SetMaterial(simple);
        if (isChild)
            UpdateChildHalo();
        else
            ghostHalo->SetActive(Managers::skin->IsWorn(SkinType::Ghost));
    }

    void UpdateChildHalo()
    {
        // The counter moves on with every halo, whether or not the skin is worn. At stage 2 the
        // first halo is compared with 1 and stays off, and the second matches and is lit if the
        // Ghost skin is worn.
        int stage = FamilyManager::baby;
        for (const Ref<SceneObject>& halo : childHaloObjs)
            halo->SetActive(stage++ == Managers::family->childStageLvl() && Managers::skin->IsWorn(SkinType::Ghost));
    }

    std::vector<SkinMaterial> skinMaterials;
    Ref<SceneObject> ghostHalo;
    bool isChild = false;
    /// One for each stage, from the baby on.
    std::vector<Ref<SceneObject>> childHaloObjs;
    Ref<ModelRenderer> meshRend;
    FIELDS(skinMaterials, ghostHalo, isChild, childHaloObjs)
};

/// Gives the child the model of its stage.
class ChildStageModel : public Component {
    void OnCreate() override
    {
        UpdateModel();
        Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &ChildStageModel::UpdateModel);
    }

    void UpdateModel()
    {
        // A stage without an entry keeps the model of the stage before.
        if (const auto model = models.find(Managers::family->childStageLvl()); model != models.end())
            GetComponent<ModelRenderer>()->SetModel(model->second);
    }

    // Keyed by the stage numbers of FamilyManager, where 1 is the baby.
    std::map<int, Asset<Model>> models;
    FIELDS(models)
};

/// Keeps food at the mouth of whoever is chewing it, without taking on that one's size.
class FamilyPickSlot : public Component {
protected:
    Ref<SceneObject> slotBone;
    FIELDS(slotBone)

private:
    virtual bool IsItemPicked() const = 0;

    void OnLateFrame() override
    {
        // The pose is copied anew each late frame while something is held. Only position and
        // rotation are taken, and the slot is never parented to the bone. Once nothing is held, it
        // stays where it was last put.
        if (IsItemPicked())
            Object().SetPose(slotBone->Position(), slotBone->Rotation());
    }
};

class FollowerPickSlot : public FamilyPickSlot {
    bool IsItemPicked() const override { return follower->IsItemPicked(); }

    Ref<FamilyFollower> follower;
    MORE_FIELDS(FamilyPickSlot, follower)
};

class ChildPickSlot : public FamilyPickSlot {
    bool IsItemPicked() const override { return child->IsEating(); }

    Ref<BedroomChild> child;
    MORE_FIELDS(FamilyPickSlot, child)
};

/// Plays its particles when something has pleased this member of the family.
class FamilyJoy : public Component {
    void OnCreate() override { Oskren::Input::QuestEvent.Subscribe(this, &FamilyJoy::OnQuestEvent); }

    void OnQuestEvent(QuestEventType type, const QuestEventArgs& /*args*/)
    {
        // Quest events are not addressed to one member, so each component filters them by its own
        // list. A cause listed twice still plays the particles once.
        if (IsLive() && std::ranges::count(causes, type) > 0)
            GetComponent<Particles>()->Play();
    }

    std::vector<QuestEventType> causes;
    FIELDS(causes)
};

REGISTER_COMPONENT(FamilyJoy, FamilySkin, ChildStageModel, FollowerPickSlot, ChildPickSlot)
