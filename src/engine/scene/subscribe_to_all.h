#pragma once

/// Subscribes one handler that takes no arguments to several events, whatever theirs are.
template <class Owner, class Handler, class... Events>
void SubscribeToAll(Owner* owner, Handler handler, Events&... events)
{
    (events.Subscribe(owner, handler), ...);
}
