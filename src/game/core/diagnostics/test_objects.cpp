// Aids that a developer puts into a scene for a while. No shipped scene has them.

#include "engine/scene/reflection.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/widgets/text.h"
#include "game/core/save/load_save_component.h"
#include "game/ui/windows/window.h"

#include <fmt/core.h>

/// Shows the smoothed frame rate, once a second.
class DG_FPS : public Component {
    FIELDS(fps, debug)

    void OnStart() override
    {
        if (debug)
            fps_text = GetComponentInChildren<Text>();
    }

    void OnFrame() override
    {
        deltaTime += (Time::Delta() - deltaTime) * 0.1f;
        cooldown -= Time::Delta();
        if (cooldown > 0 || deltaTime <= 0)
            return;
        fps = 1 / deltaTime;
        if (debug)
            fps_text->SetText(fmt::format("{:.0f}", fps));
        cooldown = 1;
    }

    float deltaTime = 0;
    float cooldown = 0;
    float fps = 0;
    Ref<Text> fps_text;
    bool debug = true;
};

/// A save module for trying out the save file.
class TestMan3 : public Component {
    struct Tur {
        float f1 = 10;
        int i1 = 5;
        std::string s1 = "fer";
        FIELDS(f1, i1, s1)
    };

    FIELDS(ter)

    void OnStart() override
    {
        const auto onLoad = [this](bool success) {
            if (success)
                Log::Info(fmt::format("{} {} {}", ter.f1, ter.i1, ter.s1));
        };
        LoadSaveComponent::LoadSaveSubscribe(
            {.vars = {"ter"}, .saveName = "TestMan3", .classInst = this, .loadEvent = onLoad});
    }

    Tur ter;
};

/// H closes a window and J opens it.
class TestUI : public Component {
    FIELDS(window)

    void OnFrame() override
    {
        if (Keys::WentDown("H"))
            window->BackClose(false);
        if (Keys::WentDown("J"))
            window->Open();
    }

    Ref<Window> window;
};

REGISTER_COMPONENT(DG_FPS, TestMan3, TestUI)
