/*
 * Looks up the type of each quest event in a map and plays the clip found there; a type without an
 * entry is silent.
 */
#include "game/ui/audio/event_sounds.h"

#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"

REGISTER_COMPONENT(EventSounds)

void EventSounds::OnCreate()
{
    Oskren::Input::QuestEvent.Subscribe(this, &EventSounds::OnQuestEvent);
}

void EventSounds::OnQuestEvent(QuestEventType type, const QuestEventArgs& /*args*/)
{
    if (const auto sound = sounds.find(type); sound != sounds.end())
        sound->second.PlayOn(audioSource);
}
