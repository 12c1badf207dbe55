// Pieces that the distribution channels expect every game to offer. No shipped scene has them.

#include "engine/animation/frame_animation.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/sound/listener.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "game/core/services/constant.h"
#include "game/core/text/localization_manager.h"

#include <charconv>

namespace {

int NumberPreference(const std::string& key, int fallback)
{
    const std::string text = Preferences::Get(key);
    // `from_chars` leaves `fallback` unchanged when the text is empty, does not start with a
    // number or is too large for an `int`. Otherwise it overwrites it, so `fallback` is the answer
    // in both cases.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

} // namespace

/// Opens the scene of a numbered level. The first locked level can be unlocked by watching a video.
class LevelSelectBtn : public Component {
    FIELDS(level)
    OPERATIONS(Select)

    void Select()
    {
        // With 3 levels unlocked, 1 to 3 open at once, 4 offers the video, and 5 fails the test `5
        // - 1 > 3` and only gets the tip. Without a stored number, level 1 alone is open.
        const int unlocked = NumberPreference("UnlockLevel", 1);
        if (level <= unlocked) {
            // Stored before the load, so that the new scene can read which level it is.
            Preferences::Set("Current_Level", std::to_string(level));
            Scenes::Load(std::to_string(level));
        } else if (level - 1 > unlocked) {
            ShowTip("请先解锁之前的关卡", "Please unlock the previous level first");
        } else if (Constant::instance->getReward()) {
            // The callback copies the number and does not hold `this`, because the host may report
            // the video after this button is gone.
            Constant::instance->openVideo([next = level] { Unlock(next); });
        } else {
            ShowTip("关卡还未解锁", "Levels have not been unlocked");
        }
    }

    // Stores the new limit but does not open the level, so the player has to select it again.
    // Running it twice for one level does no more than running it once.
    static void Unlock(int next)
    {
        Log::Info("解锁新关卡");
        Preferences::Set("UnlockLevel", std::to_string(next));
    }

    static void ShowTip(const char* zh, const char* en)
    {
        // Every language other than Chinese gets the English text.
        Constant::instance->showTip(LocalizationManager::GetInstance().Language() == LocalizationManager::chinese ? zh
                                                                                                                  : en);
    }

    int level = 1;
};

/// Makes its button pulse about a size of its own.
class ButtonScaleEff : public Component {
    FIELDS(scale)

    void OnStart() override
    {
        constexpr const char* pulse = "My/Animations/Controller/ButtonScale";
        // After either error `animation` stays null, and `OnEnable` then does nothing.
        if (scale <= 0) {
            Log::Error("缩放参数错误，请重新设置");
        } else if (!Content::Find(Clip::catalogue, pulse)) {
            Log::Error(std::string("Resources 未找到指定 AnimatorController ") + pulse);
        } else {
            Object().SetLocalScale(scale);
            animation = Object().AddComponent<FrameAnimation>();
            animation->SetClip(Asset<Clip>::Named(pulse));
            animation->Play();
        }
    }

    void OnEnable() override
    {
        // Null until `OnStart` has added the animation. Later activations start the pulse again
        // from here.
        if (animation)
            animation->Play();
    }

    float scale = 1;
    Ref<FrameAnimation> animation;
};

/// One switch for all sound, kept in the preference "music".
class MusicManager : public Component {
    FIELDS(music_on, music_off)
    OPERATIONS(setMusic)

    void OnCreate() override
    {
        // Writes the default only when there is no choice yet, so an earlier mute survives.
        if (!Preferences::Has("music"))
            setMusic(1);
    }

    void OnFrame() override
    {
        // Read anew in each frame, so `setMusic` need only store the number, and volume and icons
        // follow. If the preference is deleted meanwhile, the sound comes back on.
        const bool isOn = NumberPreference("music", 1) != 0;
        Listener::SetVolume(isOn ? 1 : 0);
        music_on->SetActive(isOn);
        music_off->SetActive(!isOn);
    }

    void setMusic(int num) { Preferences::Set("music", std::to_string(num)); }

    Ref<SceneObject> music_on;
    Ref<SceneObject> music_off;
};

REGISTER_COMPONENT(LevelSelectBtn, ButtonScaleEff, MusicManager)
