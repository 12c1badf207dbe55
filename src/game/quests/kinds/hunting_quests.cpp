// Quests that are done with the teeth, or by running from someone else's.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_behaviour.h"
#include "game/wildlife/ai_type.h"

/// Do one thing as many times as the target says.
class TallyQuest : public QuestBehaviour {
protected:
    TallyQuest(QuestId questId, QuestEventType event)
        : QuestBehaviour(questId)
        , counted(event)
    {
    }

private:
    // Adds 1 for each matching event and ignores what the event carries. It is final, so a
    // subclass chooses what to count through the constructor alone.
    void EventProcessing(QuestEventType type, const QuestEventArgs&) final
    {
        if (type == counted)
            Advance(1);
    }

    QuestEventType counted;
};

/// Kill animals of one kind.
class HuntingQuest : public TallyQuest {
public:
    // The limit is inclusive: with the default of 5, a level 5 player qualifies.
    bool CanStart(int) const final { return Managers::player->levelingData.curLevel >= lvlToStart; }

protected:
    using TallyQuest::TallyQuest;

private:
    int lvlToStart = 5;
    // Continues from QuestBehaviour because TallyQuest declares no fields of its own.
    MORE_FIELDS(QuestBehaviour, lvlToStart)
};

// Goes by the spider throughout: both the quest id and the counted event are the spider's.
struct HuntingBugQuest : HuntingQuest {
    HuntingBugQuest()
        : HuntingQuest(QuestId::HuntingSpider, QuestEventType::KillSpider)
    {
    }
};

struct HuntingMouseQuest : HuntingQuest {
    HuntingMouseQuest()
        : HuntingQuest(QuestId::HuntingMouse, QuestEventType::KillMouse)
    {
    }
};

/// Gnaw things in the cottage.
struct RuiningQuest : TallyQuest {
    RuiningQuest()
        : TallyQuest(QuestId::Ruining, QuestEventType::Ruining)
    {
    }

    // There is no level limit here; the player only has to be away from the forest when the quest
    // is offered.
    bool CanStart(int) const override { return !Managers::player->IsPlayerInForest(); }
};

/// Make a predator give up its chase.
class AngryPredatorQuest : public DeedQuest {
public:
    AngryPredatorQuest()
        : DeedQuest(QuestId::AngryPredator, QuestEventType::EnemyRetreat)
    {
    }

    bool CanStart(int) const override { return Managers::player->levelingData.curLevel >= lvlToStart; }

private:
    // A retreat counts only if the event names an animal and that animal is in aiMask. An event
    // without animal details is ignored.
    bool Counts(const QuestEventArgs& args) const override
    {
        const auto* animal = args.As<AIQEA>();
        return animal && HasAny(animal->type, aiMask);
    }

    int lvlToStart = 5;
    // One matching kind is enough, so any one of these four giving up completes the deed.
    AIType aiMask = AIType::Squirrel | AIType::Badger | AIType::Snake | AIType::Cat;
    MORE_FIELDS(QuestBehaviour, lvlToStart, aiMask)
};

REGISTER_COMPONENT(HuntingBugQuest, HuntingMouseQuest, RuiningQuest, AngryPredatorQuest)
