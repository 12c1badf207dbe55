#pragma once

#include "engine/system/host.h"

/// The host of a desktop build: it belongs to the channel it is told, offers no videos, and quits when asked to.
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::string channelName)
        : channel(std::move(channelName))
    {
    }

    Value Call(std::string_view method, const Value& argument) override;

private:
    std::string channel;
};
