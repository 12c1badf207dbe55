/*
 * Two components turn events into sound. PlayerAudio swaps the volume of the music source as the
 * location enters or leaves a mask, and PlayerItemSounds plays a clip for an item that is picked
 * up, dropped or eaten with no gain in health.
 */
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/player/item_user.h"
#include "game/player/player_teleporter.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/world/items/food.h"

/// Muffles the music while the mouse is in its forest burrow.
class PlayerAudio : public Component {
    void Init()
    {
        GetComponent<PlayerTeleporter>()->ChangeLocationEvent.Subscribe(this, &PlayerAudio::OnChangeLocation);
    }

    void OnChangeLocation(LocationType /*previous*/, LocationType next)
    {
        // Moving between two masked places finds the volume already swapped and skips the
        // exchange, which would otherwise save the burrow volume as the one to return to.
        if (!HasAny(next, forestHoleMask))
            musicSource->volume = tempVolume;
        else if (musicSource->volume != forestHoleVolume)
            tempVolume = std::exchange(musicSource->volume, forestHoleVolume);
    }

    Ref<SoundSource> musicSource;
    float forestHoleVolume = 1;
    float tempVolume = 1;
    LocationType forestHoleMask = Locations::forestHole;
    FIELDS(musicSource, forestHoleVolume, tempVolume, forestHoleMask)
    OPERATIONS(Init)
};

/// The noises of handling things. Those that go with an animation come from the animator.
class PlayerItemSounds : public Component, public IItemUser {
    void Init() { IItemUserExt::InitItemUser(*this); }

    void OnItemEvent(ItemEventType kind, Item& item) override
    {
        // The cast runs only for EAT; being a reference cast, it throws if the eaten item is not
        // Food. A health value of 0 counts as poison too.
        if (kind == ItemEventType::PICK)
            pick.PlayOn(audioSource);
        else if (kind == ItemEventType::DROP)
            drop.PlayOn(audioSource);
        else if (kind == ItemEventType::EAT && dynamic_cast<Food&>(item).HealthPerEat() <= 0)
            poison.PlayOn(audioSource);
    }

    Ref<SoundSource> audioSource;
    AudioClipVolume pick;
    AudioClipVolume drop;
    AudioClipVolume poison;
    FIELDS(audioSource, pick, drop, poison)
    OPERATIONS(Init)
};

REGISTER_COMPONENT(PlayerAudio, PlayerItemSounds)
