// The two buttons that take the jump button's place in a doorway.

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/core/text/locale.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/hud/special_button.h"
#include "game/world/places/teleport.h"

/// Goes into or out of a burrow.
class TeleportButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void UpdateButtonState(const ::Teleport* tp);
    void Teleport();

    Sprite tpInSprite, tpOutSprite;
    Ref<Image> buttonImg;
    Ref<SceneObject> jumpButtonGO;
    // The locations that count as outside; UpdateButtonState picks the sprite by this mask.
    LocationType outLocMask = Locations::outside;
    Ref<PlayerTeleporter> teleporter;
    FIELDS(tpInSprite, tpOutSprite, buttonImg, jumpButtonGO, outLocMask)
    OPERATIONS(Teleport)
};

/// Offers the journey between the forest and the cottage.
class SceneChangeGroup : public PlayerBoundUI {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void UpdatePanel();
    void ShowDestination();
    void SetShown(bool isShown);
    void SceneChange();

    Ref<BackgroundSound> UISound;
    Ref<SceneObject> forestImg, houseImg;
    Ref<Text> sceneNameText;
    Oskren::LocaleString forestSceneName, houseSceneName;
    Ref<SceneObject> jumpButtonGO;
    Ref<PlayerTeleporter> teleporter;
    FIELDS(UISound, forestImg, houseImg, sceneNameText, forestSceneName, houseSceneName, jumpButtonGO)
    OPERATIONS(SceneChange)
};

REGISTER_COMPONENT(TeleportButton, SceneChangeGroup)

void TeleportButton::OnPlayerSpawned(SceneObject& playerGO)
{
    if (FindParts(playerGO, "TeleportButton", teleporter))
        teleporter->NearTeleportEvent.Subscribe(this, &TeleportButton::UpdateButtonState);
}

void TeleportButton::UpdateButtonState(const ::Teleport* tp)
{
    const bool canTeleport = teleporter->CanTeleport();
    // The sprite depends on where the teleport leads: a location within outLocMask gets
    // tpOutSprite, any other tpInSprite. The event may bring a null teleport, and then the last
    // sprite stays.
    if (canTeleport && tp)
        buttonImg->sprite = HasAny(tp->TeleportOutLocation(), outLocMask) ? tpOutSprite : tpInSprite;
    SetShown(canTeleport);
    // The jump button is always switched the opposite way, so that one of the two is there to
    // press.
    jumpButtonGO->SetActive(!canTeleport);
}

void TeleportButton::Teleport()
{
    Oskren::Input::isTeleportPressed = true;
    // This counts presses, whether or not the teleport then takes place.
    ++Managers::service->curTPArrowCount;
}

void SceneChangeGroup::OnInitializeUI()
{
    // The group starts hidden, and UpdatePanel is what shows it. Unlike a SpecialButton, it
    // switches its whole object and not a child.
    Object().SetActive(false);
    // A change of language rewrites the name through ShowDestination, which leaves the visibility
    // alone and does not use teleporter, as that may still be null.
    Oskren::LocaleString::SubscribeForChangeLanguage(this, &SceneChangeGroup::ShowDestination);
    PlayerBoundUI::OnInitializeUI();
}

void SceneChangeGroup::OnPlayerSpawned(SceneObject& playerGO)
{
    if (FindParts(playerGO, "SceneChangeGroup", teleporter))
        teleporter->NearSceneChangeEvent.Subscribe(this, &SceneChangeGroup::UpdatePanel);
}

void SceneChangeGroup::UpdatePanel()
{
    // The destination is settled first, so the group never appears with an old name or picture.
    ShowDestination();
    SetShown(teleporter->CanChangeScene());
}

void SceneChangeGroup::ShowDestination()
{
    // From the lobby the journey leads to the forest; any other location offers the house.
    const bool isToForest = Managers::player->CurLocation() == LocationType::House_Lobby;
    sceneNameText->SetText((isToForest ? forestSceneName : houseSceneName).Value());
    forestImg->SetActive(isToForest);
    houseImg->SetActive(!isToForest);
}

void SceneChangeGroup::SetShown(bool isShown)
{
    Object().SetActive(isShown);
    // Whatever hides the group also brings the jump button back, including the press in
    // SceneChange.
    jumpButtonGO->SetActive(!isShown);
}

void SceneChangeGroup::SceneChange()
{
    PlayClick(UISound);
    ++Managers::service->curTPArrowCount;
    Oskren::Input::isSceneChangePressed = true;
    // The group hides at once instead of waiting for the next NearSceneChangeEvent, so a second
    // press cannot count the same journey twice.
    SetShown(false);
}
