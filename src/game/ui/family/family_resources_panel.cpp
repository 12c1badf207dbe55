/*
 * Stores what each family member brought during the sleep and plays it back as rising numbers
 * beside emptying love bars. `OnFamilyAddResource` keeps the reports, `OnSleepEnd` decides whether
 * there is anything to show, and `SetUp` fixes the totals that `CountUp` then animates.
 * `ClosePanelEvent` is raised whether or not the window was opened.
 */
#include "game/ui/family/family_resources_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/events/important_events_panel.h"

#include <algorithm>

REGISTER_COMPONENT(FamilyResourcesPanel)

void FamilyResourcesPanel::OnInitializeUI()
{
    // A report has to arrive before `SleepEndEvent` to be counted, since `SetUp` sums the reports
    // once, at that moment.
    Managers::holes->AddLoveResourcesEvent.Subscribe(this, &FamilyResourcesPanel::OnFamilyAddResource);
    eventsPanel->SleepEndEvent.Subscribe(this, &FamilyResourcesPanel::OnSleepEnd);
}

// A second report for the same member replaces the first; nothing is added up here.
void FamilyResourcesPanel::OnFamilyAddResource(bool isChild, const HolesManager::AddedResources& resources,
                                               float loveAmount)
{
    (isChild ? childResources : wifeResources) = resources;
    (isChild ? childLovePerc : wifeLovePerc) = loveAmount;
}

void FamilyResourcesPanel::OnSleepEnd()
{
    // Tests whether a report came, not whether it holds anything: an empty list still opens the
    // window, so that the spent love is seen to drain.
    if (!wifeResources && !childResources) {
        ClosePanelEvent.Raise();
        return;
    }
    familyResWindow->Open();
    gameWindow->BackClose(false);
    SetUp();
}

void FamilyResourcesPanel::SetUp()
{
    getResourcesButton->SetActive(true);
    buttonNext->SetActive(false);

    const bool isInForest = Managers::player->IsPlayerInForest();
    const ItemType first = isInForest ? ItemType::Branch : ItemType::Paper;
    const ItemType second = isInForest ? ItemType::Hay : ItemType::Thread;
    ShowPicture(*resource1Img, first);
    ShowPicture(*resource2Img, second);
    res1Amount = Brought(first);
    res2Amount = Brought(second);
    foodAmount = Brought(Managers::holes->FoodMask());
    ShowProgress(0);

    const bool doesChildGather =
        Managers::family->haveChild && Managers::family->childStageLvl() == FamilyManager::grownChild;
    childNotExistObj->SetActive(!doesChildGather);
    childLoveBar.SetEnabled(doesChildGather);
}

// `kinds` may be one type or a mask of several. If the child brought 3 and the spouse 4 and 2 of
// matching kinds, the result is 9; a member without a report adds nothing.
int FamilyResourcesPanel::Brought(ItemType kinds) const
{
    int sum = 0;
    for (const auto& resources : {childResources, wifeResources}) {
        for (const auto& [store, amount] : resources.value_or(HolesManager::AddedResources()))
            sum += HasAny(store->type, kinds) ? amount : 0;
    }
    return sum;
}

// A kind without an entry leaves the image as it is.
void FamilyResourcesPanel::ShowPicture(Image& image, ItemType kind) const
{
    if (const auto entry = std::ranges::find(itemSprites, kind, &ItemSprite::type); entry != itemSprites.end())
        image.sprite = entry->sprite;
}

void FamilyResourcesPanel::GetResources()
{
    // Hidden first, so that a second press cannot start another `CountUp` beside this one.
    getResourcesButton->SetActive(false);
    StartRoutine(CountUp());
}

Routine FamilyResourcesPanel::CountUp()
{
    // With the default of 2, love of 0.5 and 0 gives 2 * 0.5 / 2 = 0.5 seconds. With no love at
    // all the loop is skipped, so nothing is divided by zero.
    const float duration = animationDuration * (wifeLovePerc + childLovePerc) / 2;
    for (float time = 0; time < duration; time += Time::stepLength) {
        ShowProgress(time / duration);
        co_await RealSeconds(Time::stepLength);
    }
    // The loop stops before drawing its end point, so the full totals are set here.
    ShowProgress(1);
    buttonNext->SetActive(true);
}

/// The two meters drain at one pace, the spouse's first.
void FamilyResourcesPanel::ShowProgress(float progress)
{
    // The cast cuts off the fraction: a total of 5 reads x2 at half way and x5 only at the end.
    const auto count = [progress](int whole) {
        return "x" + std::to_string(static_cast<int>(progress * static_cast<float>(whole)));
    };
    foodCountText->text = count(foodAmount);
    resource1Text->text = count(res1Amount);
    resource2Text->text = count(res2Amount);

    // With the spouse at 0.5 and the child at 1, a progress of 0.2 leaves 1.2, shown as 0.2 and 1.
    // At 0.5 there is 0.75 left, shown as 0 and 0.75.
    const float loveLeft = (1 - progress) * (wifeLovePerc + childLovePerc);
    wifeLoveBar.SetValueInstant(std::max(0.0f, loveLeft - childLovePerc));
    childLoveBar.SetValueInstant(std::min(loveLeft, childLovePerc));
}

void FamilyResourcesPanel::NextButton()
{
    PlayClick(UISound);
    CloseWindow();
}

void FamilyResourcesPanel::CloseWindow()
{
    // Without these resets, a later sleep with no reports would pass the test in `OnSleepEnd` and
    // show the old goods again.
    wifeResources.reset();
    childResources.reset();
    wifeLovePerc = 0;
    childLovePerc = 0;
    familyResWindow->BackClose(false);
    gameWindow->Open();
    ClosePanelEvent.Raise();
}
