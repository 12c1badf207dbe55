#pragma once

#include <memory>
#include <span>
#include <vector>

/// Makes the engine's playbacks heard through OpenAL. Without a sound card it does nothing.
class Speakers {
public:
    /// `Memory` mixes only when `Record` asks, for tests.
    enum class Output { SoundCard, Memory };
    static constexpr int memoryRate = 44100;

    explicit Speakers(Output output = Output::SoundCard);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    bool IsOpen() const { return device != nullptr; }
    /// After each frame: starts, steers and ends the sounds, and synthesises a little more of each.
    void Update();
    /// The next stretch of the mix, left and right in turn. Only for `Output::Memory`.
    void Record(std::span<float> stereo);

private:
    class Channel;
    class Device;

    std::unique_ptr<Device> device;
    std::vector<std::unique_ptr<Channel>> channels;
};
