#pragma once

#include "engine/scene/component.h"
#include "game/quests/quest_event.h"
#include "game/ui/audio/audio_clip_volume.h"

#include <map>

/// Marks the day's events with a sound each: a building finished, a wedding, falling asleep.
class EventSounds : public Component {
    FIELDS(audioSource, sounds)

    void OnCreate() override;
    void OnQuestEvent(QuestEventType type, const QuestEventArgs& args);

    Ref<SoundSource> audioSource;
    std::map<QuestEventType, AudioClipVolume> sounds;
};
