#pragma once

#include "engine/scene/component.h"

/// Signs the player in to the social service when the game starts.
class GPInit : public Component {
public:
    /// An attempt has ended; true when it succeeded.
    Event<bool> GPLoginEvent;

    void Authenticate(std::function<void()> EndAction = {});

    bool IsAuthenticated() const { return isAuthenticated; }
    bool IsAuthEnd() const { return isAuthEnd; }

private:
    FIELDS(isAuthenticated, isAuthEnd)

    void OnCreate() override { Authenticate(); }
    void OnAnswer(bool success);

    bool isAuthenticated = false;
    bool isAuthEnd = false;
};
