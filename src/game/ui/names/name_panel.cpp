/*
 * Shows one name at a time, chosen anew whenever the player's name detector raises either of its
 * events. The panel hides by deactivating its own object, so those events must reach it while it
 * is inactive.
 */
#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/ui/hud/player_binding.h"
#include "game/ui/names/name_behaviour.h"
#include "game/ui/names/player_name_detector.h"

/// Names the enemy that the mouse is fighting or else the thing that it has come near.
class NamePanel : public PlayerBoundUI {
    void OnInitializeUI() override
    {
        text = GetComponentInChildren<Text>(Inactive::Include);
        ChangePanelState(false);
        PlayerBoundUI::OnInitializeUI();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "NamePanel", nameDetector))
            return;
        // Subscribed only once the detector is found, since UpdatePanel dereferences it. The
        // direct call afterwards picks up a name that the detector already holds.
        nameDetector->AggrBehEvent.Subscribe(this, &NamePanel::UpdatePanel);
        nameDetector->NearBehEvent.Subscribe(this, &NamePanel::UpdatePanel);
        UpdatePanel();
    }

    void UpdatePanel()
    {
        // A fight wins over nearness. With neither, the old text stays but the panel is hidden.
        const Ref<NameBehaviour> named = nameDetector->AggrBeh() ? nameDetector->AggrBeh() : nameDetector->CurNameBeh();
        if (named)
            text->SetText(named->Name());
        ChangePanelState(named != nullptr);
    }

    void ChangePanelState(bool isShown) { Object().SetActive(isShown); }

    Ref<PlayerNameDetector> nameDetector;
    Ref<Text> text;
};

REGISTER_COMPONENT(NamePanel)
