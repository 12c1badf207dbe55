// The screens of a social service that has none of its own.

#include "engine/scene/reflection.h"
#include "engine/system/social.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/text/locale.h"
#include "game/quests/achievements.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/windows/window.h"

#include <fmt/format.h>

#include <algorithm>

/// Opens its window over the menu when the service asks for that screen.
class SocialWindow : public Component, public IInitializableUI {
    // Subscribing at initialization lets a window that is still closed hear the request.
    void OnInitializeUI() override { Social::Get().ShowEvent.Subscribe(this, &SocialWindow::OnShow); }

    void OnShow(SocialScreen wanted)
    {
        // Each such window hears requests for all screens and answers for its own. A request made
        // while the menu is closed is dropped, not kept for later.
        if (wanted != screen || !menuWindow->IsOpened())
            return;
        GetComponent<Window>()->Open(menuWindow);
        // The menu is closed without going back to its own previous window, since this window now
        // covers it and returns to it later.
        menuWindow->BackClose(false);
    }

    SocialScreen screen{};
    Ref<Window> menuWindow;
    FIELDS(screen, menuWindow)
};

/// The best score on one leaderboard.
class ScoreLabel : public Component {
    void OnEnable() override { GetComponent<Text>()->SetText(std::to_string(Social::Get().Score(leaderboard))); }

    std::string leaderboard;
    FIELDS(leaderboard)
};

/// One achievement with its progress.
class AchievementCard : public Component {
public:
    // The cast drops any fraction, so a progress of 99.9 shows as 99 and does not yet count as
    // earned.
    int Percent() const
    {
        return static_cast<int>(id.empty() ? playTime->ThankYouPercent() : Social::Get().Progress(id));
    }
    bool IsEarned() const { return Percent() >= 100; }

    /// The service's name for it. The thanks for time played has none, and is read from `playTime`.
    std::string id;
    Oskren::LocaleString title;
    Ref<Image> picture;

private:
    void OnEnable() override
    {
        // The cast comes before the division, because whole numbers would give 0 for everything
        // below 100; 45 percent fills 0.45 of the image.
        fill->fillAmount = static_cast<float>(Percent()) / 100;
        percentText->SetText(fmt::format("{}%", Percent()));
        for (SceneObject* mark : earnedObjs)
            mark->SetActive(IsEarned());
    }

    Ref<Achievements> playTime;
    Ref<Image> fill;
    Ref<Text> percentText;
    std::vector<Ref<SceneObject>> earnedObjs;
    FIELDS(id, title, picture, playTime, fill, percentText, earnedObjs)
};

/// Leafs through the cards of the achievements.
class AchievementsPanel : public Component {
public:
    std::vector<Ref<AchievementCard>> Cards() const
    {
        // ShowPage deactivates the cards of other pages, so a search without inactive ones would
        // lose them from the page count, the earned count and the toast's lookup.
        return GetComponentsInChildren<AchievementCard>(Inactive::Include);
    }

private:
    void OnEnable() override { ShowPage(0); }

    void Turn(int pages)
    {
        PlayClick(UISound);
        ShowPage(page + pages);
    }

    // Accepts a page one step outside the range and wraps it round. It activates the cards of that
    // page, deactivates the others and refreshes both labels.
    void ShowPage(int wanted)
    {
        const auto cards = Cards();
        // Rounds up so that a partly filled last page counts: 10 cards at 4 a page give 13 / 4 = 3
        // pages. The page size is a divisor and must not be 0.
        const int pages = (static_cast<int>(cards.size()) + cardsPerPage - 1) / cardsPerPage;
        // Adding the page count keeps the remainder from going negative: with 3 pages, -1 becomes
        // 2 and 3 becomes 0.
        page = (wanted + pages) % pages;
        for (int index = 0; index < std::ssize(cards); ++index)
            cards[index]->Object().SetActive(index / cardsPerPage == page);
        pageText->SetText(fmt::format("{} / {}", page + 1, pages));
        // Counts over all cards, not just those on the shown page.
        const auto earned = std::ranges::count_if(cards, [](const auto& card) { return card->IsEarned(); });
        earnedText->SetText(fmt::format("{} / {}", earned, cards.size()));
    }

    Ref<BackgroundSound> UISound;
    Ref<Text> pageText, earnedText;
    int cardsPerPage = 1;
    int page = 0;
    FIELDS(UISound, pageText, earnedText, cardsPerPage, page)
    OPERATIONS(Turn)
};

/// Announces achievements as they are earned, one after another.
class AchievementToast : public Component, public IInitializableUI {
    void OnInitializeUI() override { Social::Get().UnlockEvent.Subscribe(this, &AchievementToast::OnUnlock); }

    // Queues the cards instead of showing them, so an unlock during an announcement does not cut
    // it short. An id that no card carries is ignored.
    void OnUnlock(const std::string& id)
    {
        for (const Ref<AchievementCard>& card : achievementsPanel->Cards()) {
            if (card->id == id)
                waiting.push_back(card);
        }
    }

    // Frames stop with the window, so nothing is missed behind another one.
    void OnFrame() override
    {
        // While nothing is announced this keeps falling below zero, so a newly queued card is
        // shown on the next frame.
        secondsLeft -= Time::Delta();
        if (secondsLeft > 0)
            return;
        // With another card waiting, the panel is hidden and shown again within the same call, so
        // announcements follow each other without a gap.
        panelObj->SetActive(false);
        if (!waiting.empty())
            AnnounceNext();
    }

    void AnnounceNext()
    {
        nameText->SetText(waiting.front()->title.Value());
        picture->sprite = waiting.front()->picture->sprite;
        // Removed only after its title and picture have been read, because front() then means the
        // next card or none.
        waiting.erase(waiting.begin());
        panelObj->SetActive(true);
        UISound->PlayOneShot(sound.clip, sound.volume);
        secondsLeft = duration;
    }

    Ref<AchievementsPanel> achievementsPanel;
    Ref<SceneObject> panelObj;
    Ref<Text> nameText;
    Ref<Image> picture;
    Ref<BackgroundSound> UISound;
    AudioClipVolume sound;
    float duration = 4;
    std::vector<Ref<AchievementCard>> waiting;
    float secondsLeft = 0;
    FIELDS(achievementsPanel, panelObj, nameText, picture, UISound, sound, duration)
};

REGISTER_COMPONENT(SocialWindow, ScoreLabel, AchievementCard, AchievementsPanel, AchievementToast)
