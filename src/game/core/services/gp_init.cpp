/*
 * Keeps the outcome of a sign-in: the answer sets both flags, then raises the event, and only then
 * does the caller's action run.
 */
#include "game/core/services/gp_init.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "engine/system/social.h"

REGISTER_COMPONENT(GPInit)

void GPInit::Authenticate(std::function<void()> EndAction)
{
    Social::Get().Authenticate([self = Ref(this), then = std::move(EndAction)](bool success) {
        // An answer can arrive after the component is gone; neither event nor action follows then.
        if (!self)
            return;
        self->OnAnswer(success);
        if (then)
            then();
    });
}

void GPInit::OnAnswer(bool success)
{
    isAuthenticated = success;
    isAuthEnd = true;
    GPLoginEvent.Raise(success);
    Log::Info(success ? "AUTH True" : "AUTH False");
}
