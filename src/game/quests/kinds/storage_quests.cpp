// Quests that are done by carrying things to the storage rooms.

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/quests/quest_behaviour.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/items_manager.h"

#include <algorithm>

/// A quest about the stores of some kinds of item, taken together.
class StorageQuest : public QuestBehaviour {
    using Store = HolesManager::StorageRes;

protected:
    StorageQuest(QuestId questId, ItemType items)
        : QuestBehaviour(questId)
        , kinds(items)
    {
    }

    // Stock, Capacity, IsAnyLeft and the event handling ask this and not the field, so a subclass
    // can supply a mask that its constructor does not know.
    virtual ItemType Kinds() const { return kinds; }
    /// Something was added to or taken from any store.
    virtual void OnStorageEvent(QuestEventType type, const QuestEventArgs& args);

    float Stock() const { return static_cast<float>(Managers::holes->Sum(Kinds(), &Store::curCount)); }
    float Capacity() const { return static_cast<float>(Managers::holes->Sum(Kinds(), &Store::maxCount)); }
    /// For the things that the cottage has only so many of.
    bool IsAnyLeft() const;

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs& args) final;

    ItemType kinds;
};

void StorageQuest::EventProcessing(QuestEventType type, const QuestEventArgs& args)
{
    if (type == QuestEventType::AddItem || type == QuestEventType::SpendItem)
        OnStorageEvent(type, args);
}

// Adds the value of what was brought to the progress of the run: 2 with 3 brought gives 5.
// Spending subtracts nothing here, though a subclass whose CurProgress reads the stock still shows
// the fall.
void StorageQuest::OnStorageEvent(QuestEventType type, const QuestEventArgs& args)
{
    const auto* brought = args.As<CollectQEA>();
    if (type == QuestEventType::AddItem && brought && HasAny(brought->type, Kinds()))
        SetCurLocalProgress(CurLocalProgress() + static_cast<float>(brought->value));
    // Runs for spent items and other kinds too, so a progress that is read live is compared with
    // the target again.
    UpdateProgress();
}

bool StorageQuest::IsAnyLeft() const
{
    return std::ranges::any_of(EnumValues<ItemType>(), [this](ItemType kind) {
        return HasAny(kind, Kinds()) && Managers::items->IsSpecialItemActive(kind);
    });
}

/// Raise a stock to the target.
class StockQuest : public StorageQuest {
public:
    // Read live from the stores, so it falls when items are used and can exceed the target. What
    // SetCurProgress writes is not seen here.
    float CurProgress() const final { return Stock(); }
    bool CanStart(int needProgress) const final
    {
        // The target must lie above the stock and strictly below the capacity: with 12 stored and
        // 20 asked, a capacity of 25 allows the quest and one of 20 does not.
        return Stock() < Asked(needProgress) && Asked(needProgress) < Capacity();
    }

protected:
    using StorageQuest::StorageQuest;

private:
    void StartQuest() final { Reach(Stock()); }
};

struct CollectFoodQuest : StockQuest {
    CollectFoodQuest()
        : StockQuest(QuestId::CollectFood, ItemType::None)
    {
    }

    // The None given to the base is not used, and the food mask is fetched anew on each call.
    ItemType Kinds() const override { return Managers::holes->FoodMask(); }
};

struct CollectBranchQuest : StockQuest {
    CollectBranchQuest()
        : StockQuest(QuestId::CollectBranch, ItemType::Branch)
    {
    }
};

struct CollectHayQuest : StockQuest {
    CollectHayQuest()
        : StockQuest(QuestId::CollectHay, ItemType::Hay)
    {
    }
};

struct CollectPaperQuest : StockQuest {
    CollectPaperQuest()
        : StockQuest(QuestId::CollectPaper, ItemType::Paper)
    {
    }
};

struct CollectThreadQuest : StockQuest {
    CollectThreadQuest()
        : StockQuest(QuestId::CollectThread, ItemType::Thread)
    {
    }
};

/// Bring a few of one food. A piece counts once whatever it is worth, and eating takes nothing back.
class BringFoodQuest : public StorageQuest {
public:
    bool CanStart(int needProgress) const final
    {
        // The stores must have more room than the target needs and be filled below the limit.
        // Capacity 50, target 5 and stock 44 pass, as 50 > 49 and 0.88 < 0.9, while stock 45 fails
        // the first test. With a target and stock of 0 or more, that test also keeps a capacity of
        // 0 away from the division.
        return Capacity() > Asked(needProgress) + Stock() && Stock() / Capacity() < maxPartToStart;
    }

protected:
    using StorageQuest::StorageQuest;

private:
    void StartQuest() final
    {
        tempRes = Stock();
        // A drawn target replaces the asked one. The clamp holds it between 1 and endRandVal, so
        // with the defaults it is at most 6, and it must be set before Reach compares progress
        // with it.
        SetNeedProgress(static_cast<float>(Clamp(Random::Range(startRandVal, endRandVal + 1), 1, endRandVal)));
        Reach(0);
    }

    void OnStorageEvent(QuestEventType type, const QuestEventArgs&) final
    {
        // The baseline moves on each event, spending included. A stock of 10 eaten down to 7 and
        // then raised to 9 is a gain of 2, which counts as 1; measured against the old 10 it would
        // be lost. Food of another kind leaves the gain at 0.
        const float gain = Stock() - std::exchange(tempRes, Stock());
        if (type == QuestEventType::AddItem && gain > 0)
            Advance(std::min(gain, 1.0f));
    }

    /// The stock at the last event.
    float tempRes = 0;
    int startRandVal = 3;
    // Must be at least 1, the lower end of the clamp in StartQuest.
    int endRandVal = 6;
    float maxPartToStart = 0.9f;
    MORE_FIELDS(QuestBehaviour, tempRes, startRandVal, endRandVal, maxPartToStart)
};

struct CollectCornQuest : BringFoodQuest {
    CollectCornQuest()
        : BringFoodQuest(QuestId::CollectCorn, ItemType::Corn)
    {
    }
};

struct CollectMushroomQuest : BringFoodQuest {
    CollectMushroomQuest()
        : BringFoodQuest(QuestId::CollectMushroom, ItemType::MushroomGood)
    {
    }
};

struct CollectBerriesQuest : BringFoodQuest {
    CollectBerriesQuest()
        : BringFoodQuest(QuestId::CollectBerries, ItemType::Berry)
    {
    }
};

struct CollectBreadQuest : BringFoodQuest {
    CollectBreadQuest()
        : BringFoodQuest(QuestId::CollectBread, ItemType::Bread)
    {
    }
};

struct CollectCheeseQuest : BringFoodQuest {
    CollectCheeseQuest()
        : BringFoodQuest(QuestId::CollectCheese, ItemType::Cheese)
    {
    }
};

struct CollectCatFoodQuest : BringFoodQuest {
    CollectCatFoodQuest()
        : BringFoodQuest(QuestId::CollectCatFood, ItemType::CatFood)
    {
    }
};

/// Have a stolen thing in the store.
class StealOneQuest : public StorageQuest {
protected:
    using StorageQuest::StorageQuest;

private:
    void StartQuest() final { Reach(Stock()); }
    // Progress is set to the stock and not added up, so taking the thing out again during the run
    // lowers it.
    void OnStorageEvent(QuestEventType, const QuestEventArgs&) final { Reach(Stock()); }
};

struct StealDuckToyQuest : StealOneQuest {
    StealDuckToyQuest()
        : StealOneQuest(QuestId::StealDuckToy, ItemType::DuckToy)
    {
    }

    // CurProgress is what the last Reach recorded, so after a completed run the same target is
    // refused even if the toy has since left the store.
    bool CanStart(int needProgress) const override { return IsAnyLeft() && Asked(needProgress) > CurProgress(); }
};

struct StealSpoungeQuest : StealOneQuest {
    StealSpoungeQuest()
        : StealOneQuest(QuestId::StealSpounge, ItemType::Spounge)
    {
    }

    // Compares with the store as it is now, so the quest can be offered again once the store no
    // longer holds enough.
    bool CanStart(int needProgress) const override { return IsAnyLeft() && Asked(needProgress) > Stock(); }
};

/// Steal several things, counting on from those in the store.
class StealManyQuest : public StorageQuest {
public:
    float CurProgress() const final { return m_curProgress; }
    bool CanStart(int needProgress) const final { return Asked(needProgress) > m_curProgress && IsAnyLeft(); }

protected:
    using StorageQuest::StorageQuest;

private:
    void SetCurProgress(float value) final { m_curProgress = value; }
    // Without local progress the base has just set the count to 0, and the stock is the head
    // start: with 2 stored and 5 asked, 3 more are needed.
    void StartQuest() override { Reach(Stock()); }

    float m_curProgress = 0;
    MORE_FIELDS(QuestBehaviour, m_curProgress)
};

struct StealHandkerchiefQuest : StealManyQuest {
    StealHandkerchiefQuest()
        : StealManyQuest(QuestId::StealHandkerchief, ItemType::Handkerchief)
    {
    }
};

struct StealMousetrapQuest : StealManyQuest {
    StealMousetrapQuest()
        : StealManyQuest(QuestId::StealMousetrap, ItemType::None)
    {
    }

    ItemType Kinds() const override { return mousetrapMask; }

    // The parts are counted together and not by kind, so one of each adds 3.
    ItemType mousetrapMask = ItemType::MousetrapPart1 | ItemType::MousetrapPart2 | ItemType::MousetrapPart3;
    MORE_FIELDS(StealManyQuest, mousetrapMask)
};

/// Coins that were stored before the quest do not count.
struct StealCoinQuest : StealManyQuest {
    StealCoinQuest()
        : StealManyQuest(QuestId::StealCoin, ItemType::Coin)
    {
    }

    // Without local progress the base has already set the count to 0, and the stock is not added:
    // with 4 coins stored and 3 asked, 3 more must come.
    void StartQuest() override { UpdateProgress(); }
};

REGISTER_COMPONENT(CollectFoodQuest, CollectBranchQuest, CollectHayQuest, CollectPaperQuest, CollectThreadQuest,
                   CollectCornQuest, CollectMushroomQuest, CollectBerriesQuest, CollectBreadQuest, CollectCheeseQuest,
                   CollectCatFoodQuest, StealDuckToyQuest, StealSpoungeQuest, StealHandkerchiefQuest,
                   StealMousetrapQuest, StealCoinQuest)
