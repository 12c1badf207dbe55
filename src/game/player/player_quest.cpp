/*
 * Subscribes to the quest spawner's start and completion events, and answers both through one
 * audio source, with particles added on completion.
 */
#include "engine/graphics/particles.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/managers.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_spawner.h"
#include "game/ui/audio/audio_clip_volume.h"

/// Greets a new quest with a chime, and a completed one with a fanfare and sparkles.
class PlayerQuest : public Component {
    void Init()
    {
        // The quest manager and its questSpawner must both be set before Init runs, since the
        // spawner is looked up once, here.
        QuestSpawner& spawner = *Managers::quest->questSpawner;
        spawner.QuestStartEvent.Subscribe(this, [this] { newQuestSound.PlayOn(audioSource); });
        spawner.QuestCompleteEvent.Subscribe(this, &PlayerQuest::Celebrate);
    }

    void Celebrate()
    {
        completeQuestSound.PlayOn(audioSource);
        questParticle->Play();
    }

    Ref<SoundSource> audioSource;
    AudioClipVolume newQuestSound, completeQuestSound;
    Ref<Particles> questParticle;
    FIELDS(audioSource, newQuestSound, completeQuestSound, questParticle)
    OPERATIONS(Init)
};

REGISTER_COMPONENT(PlayerQuest)
