#pragma once

#include "drive/autoplay/bot.h"
#include "game/quests/quest.h"

namespace Autoplay {

/// Plays the game as a keen person would: again and again it runs the most pressing errand that can be run.
/// It begins wherever the game is, the start-up included, and the game may be restarted between two calls.
class Planner {
public:
    explicit Planner(Driver& game)
        : bot(game)
    {
    }

    /// Plays until a milestone of the diary has fallen; false when so many game seconds passed first.
    [[nodiscard]] bool PlayUntil(const std::string& milestone, double seconds);

    Diary& GetDiary() { return bot.diary; }

private:
    void RunNextErrand();
    /// Runs an errand under its name in the diary.
    template <class Errand, class... Arguments>
    bool Try(const std::string& name, Errand errand, Arguments... arguments);

    // In their order of precedence.
    bool StayAlive();
    bool KeepHouse();
    bool RaiseFamily();
    bool FollowSeason();
    bool DoQuest();
    bool PursueAchievements();
    bool FillStores();

    /// An errand that gave up every time of late, as on a button that stays grey, is put off for a while, rather
    /// than tried again and again.
    void PutOffRepeatedFailure();

    bool IsQuestTime() const;
    double TimeWithoutProgress(const IQuest& quest);

    Bot bot;
    std::string errandName;
    /// Errands in a row that ended as soon as they began.
    int falseStarts = 0;
    /// Once the mouse sits down to eat, it eats its fill.
    bool isDining = false;
    /// How many times in a row each errand gave up.
    std::map<std::string, int> failures;
    /// In game seconds.
    std::map<std::string, double> putOffUntil;

    Ref<SceneObject> sceneMouse;
    double sceneEntered = 0;

    bool hadQuest = true;
    QuestId questId{};
    float questProgress = 0;
    double questAdvanced = 0;
};

} // namespace Autoplay
