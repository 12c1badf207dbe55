/*
 * Keeps the list of playbacks and moves them on in time. Begin adds one that takes its settings
 * from its source, and Advance refreshes those settings before counting the time, so changes to a
 * source reach sounds already playing.
 */
#include "engine/sound/playback.h"

#include "engine/scene/process_state.h"
#include "engine/sound/sound_source.h"

namespace {

struct State {
    std::vector<std::shared_ptr<Playback>> playbacks;
};
ProcessWide<State> state;

void FollowSource(Playback& playback)
{
    constexpr float lowestPitch = 0.1f;
    constexpr float highestPitch = 4;
    // With no source to follow, the playback keeps its last settings.
    if (const SoundSource* source = playback.source) {
        playback.volume = source->mute ? 0 : Clamp01(source->volume * playback.ownVolume);
        playback.pitch = Clamp(source->pitch * playback.ownPitch, lowestPitch, highestPitch);
        playback.range = source->range;
        if (source->IsLive())
            playback.position = source->Position();
    }
}

} // namespace

std::shared_ptr<Playback> Playbacks::Begin(Playback playback)
{
    // FollowSource sets the position only for a live source, so it is given a first value here.
    playback.position = playback.source->Position();
    FollowSource(playback);
    return state->playbacks.emplace_back(std::make_shared<Playback>(std::move(playback)));
}

const std::vector<std::shared_ptr<Playback>>& Playbacks::All()
{
    return state->playbacks;
}

void Playbacks::Advance(float realSeconds)
{
    std::erase_if(state->playbacks, [](const auto& playback) { return playback->IsOver(); });
    for (const auto& playback : state->playbacks) {
        FollowSource(*playback);
        if (playback->state != Playback::State::Playing)
            continue;
        // Time is counted in seconds of the clip: 0.1 real seconds at a pitch of 2 use up 0.2.
        // Looped playbacks count on past the clip's length.
        playback->seconds += realSeconds * playback->pitch;
        if (!playback->loop && playback->seconds >= playback->clip->Length())
            playback->state = Playback::State::Finished;
    }
}
