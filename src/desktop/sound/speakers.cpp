#include "desktop/sound/speakers.h"

#include "engine/sound/listener.h"
#include "engine/sound/playback.h"
#include "engine/sound/synthesizer.h"
#include "engine/system/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int chunkSize = 32 * Synthesizer::blockSize;
/// A second and a half, to play through a slow frame.
constexpr int chunksAhead = 24;
/// Enough to keep up at 10 frames a second, and too little to hold up a frame.
constexpr int chunksPerUpdate = 3;
constexpr std::size_t maxChannels = 48;

/// Runs some work with standard error sent nowhere and gives its result. Without a sound card the sound libraries list
/// every device they tried there, which says nothing that the one line of the speakers does not.
template <class Work>
auto Hushed(Work&& work)
{
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool isHushed = kept >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    if (nowhere >= 0)
        close(nowhere);
    auto result = work();
    if (isHushed) {
        std::fflush(stderr);
        dup2(kept, STDERR_FILENO);
    }
    if (kept >= 0)
        close(kept);
    return result;
}

} // namespace

/// An open OpenAL device with its context made current.
class Speakers::Device {
public:
    static std::unique_ptr<Device> Open(Output output)
    {
        constexpr ALCint memoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           memoryRate,
                                           0};
        const bool inMemory = output == Output::Memory;
        auto device = std::make_unique<Device>();
        device->handle = inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device->handle)
            device->context = alcCreateContext(device->handle, inMemory ? memoryFormat : nullptr);
        if (!device->context || !alcMakeContextCurrent(device->context))
            return nullptr;
        alDistanceModel(AL_NONE); // The engine's listener has its own.
        return device;
    }

    ~Device()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

/// One playback, streamed through one OpenAL source.
class Speakers::Channel {
public:
    explicit Channel(std::shared_ptr<const Playback> heard)
        : playback(std::move(heard))
        , synthesizer(*playback->clip, playback->loop)
    {
        alGenSources(1, &source);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel()
    {
        alSourceStop(source);
        DropPlayedChunks();
        alDeleteSources(1, &source);
    }

    bool Plays(const Playback& other) const { return playback.get() == &other; }

    /// The device's clock and the engine's drift apart, so a finished clip is left to play out.
    bool IsDone() const
    {
        return playback->state == Playback::State::Stopped
            || (playback->IsOver() && synthesizer.HasEnded() && Get(AL_BUFFERS_QUEUED) == 0);
    }

    void Update()
    {
        Steer();
        DropPlayedChunks();
        for (int i = 0; i < chunksPerUpdate && Get(AL_BUFFERS_QUEUED) < chunksAhead && !synthesizer.HasEnded(); ++i)
            QueueChunk();
        if (playback->state == Playback::State::Paused)
            alSourcePause(source);
        else if (Get(AL_SOURCE_STATE) != AL_PLAYING && Get(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(source);
    }

private:
    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void Steer() const
    {
        const auto [volume, direction] = Listener::Hear(*playback);
        alSourcef(source, AL_GAIN, volume);
        alSourcef(source, AL_PITCH, playback->pitch);
        alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z); // OpenAL looks along -z.
    }

    void DropPlayedChunks() const
    {
        for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
        // A source that ran dry counts all that is queued later as played, until it is rewound.
        if (Get(AL_SOURCE_STATE) == AL_STOPPED && Get(AL_BUFFERS_QUEUED) == 0)
            alSourceRewind(source);
    }

    void QueueChunk()
    {
        std::array<float, chunkSize> samples;
        synthesizer.Render(samples);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), sizeof samples, Synthesizer::sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    std::shared_ptr<const Playback> playback;
    Synthesizer synthesizer;
    ALuint source = 0;
};

Speakers::Speakers(Output output)
    : device(output == Output::Memory ? Device::Open(output) : Hushed([] { return Device::Open(Output::SoundCard); }))
{
    if (!device)
        Log::Notice("No sound card was found, so the game plays in silence.");
}

Speakers::~Speakers() = default;

void Speakers::Update()
{
    if (!device)
        return;
    for (const auto& playback : Playbacks::All()) {
        const bool isNew =
            std::ranges::none_of(channels, [&](const auto& channel) { return channel->Plays(*playback); });
        if (isNew && channels.size() < maxChannels)
            channels.push_back(std::make_unique<Channel>(playback));
    }
    std::erase_if(channels, [](const auto& channel) { return channel->IsDone(); });
    for (const auto& channel : channels)
        channel->Update();
}

void Speakers::Record(std::span<float> stereo)
{
    alcRenderSamplesSOFT(device->handle, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}
