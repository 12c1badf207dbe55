#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"
#include "game/quests/quest.h"

/// How likely a category is to be drawn, against the others.
struct QuestCategoryChance {
    QuestCategory category{};
    float chance = 0;
    FIELDS(category, chance)
};

/// Keeps one quest going: it chooses and starts it, passes the game's events to it, and rewards it.
class QuestSpawner : public Component {
public:
    /// Comes after `QuestCompleteEvent` for a quest that completed inside its own start: ask `IsRunning`.
    Event<IQuest&> QuestStartEvent;
    Event<IQuest&> QuestCompleteEvent;
    Event<IQuest&> QuestCancelEvent;
    /// The current quest has heard an event. Null when that completed a single quest.
    Event<IQuest*> QuestEvent;

    /// A chain stays current in the pauses between its quests.
    Ref<IQuest> CurQuest() const { return m_curQuest; }
    void CancelQuest();

    /// For the interface of a new scene: calls the handler for a quest that is running already, and at every start.
    template <class Owner, class Handler>
    void BindToQuest(Owner* owner, Handler handler)
    {
        if (m_curQuest && m_curQuest->IsRunning())
            BindHandler<IQuest&>(owner, handler)(*m_curQuest);
        QuestStartEvent.Subscribe(owner, handler);
    }

private:
    FIELDS(questsParent, m_curQuestId, m_curQuest, pauseBetweenQuest, checkCancelCount, chainProgressCancel,
           curQuestCount, isInited, categoriesChances)
    OPERATIONS(CancelQuest)

    void OnCreate() override;
    void OnFrame() override;
    void Init();
    void OnPlayerSpawned(SceneObject& player);
    void OnPlayerChangeScene(LocationType prevLoc, LocationType nextLoc);
    void OnQuestEvent(QuestEventType type, const QuestEventArgs& args);

    Routine ChooseAfter(float seconds);
    void ChoiceQuest();
    IQuest* NextImportantQuest();
    IQuest* NextValidQuest() const;
    IQuest* AnyStartable(QuestCategory category) const;
    void Run(IQuest& quest);

    void OnQuestComplete();
    void OnQuestCancel();
    void CheckQuestChainCancel();
    void DropCurQuest();

    Ref<SceneObject> questsParent;
    std::vector<Ref<IQuest>> questList;
    std::vector<Ref<IQuest>> importantQuests;
    QuestId m_curQuestId{};
    Ref<IQuest> m_curQuest;
    /// What was current when an important quest was last chosen.
    Ref<IQuest> prevQuest;
    /// Where the search of `importantQuests` begins. Past the end, they are not searched at all.
    size_t curImportantQuest = 0;
    float pauseBetweenQuest = 3;
    // An important chain makes way for other quests after this many in a row, unless it is further on than this.
    int checkCancelCount = 5;
    float chainProgressCancel = 0.7f;
    int curQuestCount = 0;
    bool isInited = false;
    std::vector<QuestCategoryChance> categoriesChances;
};
