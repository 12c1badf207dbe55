/*
 * Drives a running game through its own commands, damages or swaps its save files between
 * launches, and checks what the next launch loads and logs. The fixture saves the main file and
 * the backup with different quest counters, so the counter a test reads back tells which file was
 * used. Tests that damage single values read a file into a tree of saved values, edit the tree in
 * place and write it back before launching. The loops use one game for many rounds, so each round
 * has to leave both files fit for the next.
 */
#include "engine/system/files.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_component.h"
#include "game/core/save/load_save_manager.h"
#include "game/core/save/nrbf.h"
#include "game/quests/quest_manager.h"
#include "support/lonely_pipe.h"
#include "support/shipped_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>

namespace {

/// A game in which something has happened, saved to both files.
class Save : public testing::Test {
protected:
    // The backup is saved with 5 and the main file after it with 6. Later tests rely on this: a
    // counter of 6 means the main file was loaded, 5 the backup, and 0 neither.
    Save()
    {
        game.Run("set QuestManager.curSceneQuestCounter 5\ncall LoadSaveManager.SaveBackup");
        game.Run("set QuestManager.curSceneQuestCounter 6\ncall LoadSaveManager.SaveMain");
        good = Files::Read(main);
    }

    // Replaces the whole main file between two runs and leaves the backup as it is. The game is
    // stopped first, so the new bytes are what the next launch finds.
    void StartWith(const std::string& bytes)
    {
        game.Kill();
        std::ofstream(main, std::ios::binary) << bytes;
        game.Launch();
    }

    std::string Counter() { return game.Run("get QuestManager.curSceneQuestCounter"); }

    // The members are built in this order: main needs folder and backup needs main. The
    // constructor body fills good last, once the game has written its file.
    TestGame game{withManagers};
    const std::string folder = Files::UserFolder();
    const std::string main = folder + "save";
    const std::string backup = main + "_backup";
    std::string good;
};

// Lookup gives read-only access; the cast lets a test change the value inside the tree. The key
// must be present, because the result is dereferenced unchecked.
SavedValue& Under(SavedValue& map, std::string_view key)
{
    return const_cast<SavedValue&>(*map.Lookup(key));
}

// Works like Under, but on the named members of a record. The value must hold a record that has
// this member.
SavedValue& Member(SavedValue& record, std::string_view name)
{
    return const_cast<SavedValue&>(*record.As<SavedRecord>()->Find(name));
}

// A saved list is a record whose "items" member holds the array. If that member holds anything
// else, std::get throws and the test fails.
SavedArray& Items(SavedValue& list)
{
    return std::get<SavedArray>(Member(list, "items"));
}

// Goes through at(), so an index past the end throws instead of reaching outside the array.
SavedValue& Nth(SavedValue& list, size_t index)
{
    return Items(list).at(index);
}

SavedValue& FirstItem(SavedValue& list)
{
    return Nth(list, 0);
}

TEST_F(Save, EveryKindOfValueSurvivesARestart)
{
    // The texts are compared as they stand, so each value is written the way the game prints it.
    // The 9000000000 does not fit in 32 bits and would come back changed if it were cut to an int
    // on the way.
    const std::pair<std::string, std::string> values[] = {
        {"PlayerManager.levelingData.curLevel", "12"},
        {"PlayerManager.curLocation", "64"},
        {"PlayerManager.curHeatPercent", "0.25"},
        {"PlayerManager.exploredAreas.ForestArea2", "true"},
        {"ItemsManager.specialItemsUsingState",
         "[[true, false, false, false, false, false, false, true], [false, true, false], [true], [false], [false], "
         "[false], [false]]"},
        {"HolesManager.storageResources.1.curCount", "9"},
        {"FamilyManager.childLevelingData.curStage", "2"},
        {"FamilyManager.childLevelingData.curExp", "3.5"},
        {"SettingsManager.curJoystickType", "0"},
        {"AdManager.bannerBlockStart", "9000000000"},
        {"SkinManager.skinBuyStates.4.isBuyed", "true"},
        {"ServiceManager.achievementsData.tastedFood", "35"},
    };
    for (const auto& [field, value] : values)
        game.Run("set " + field + " " + value);
    // No save is asked for by name here; the test counts on Restart to store the values before it
    // launches again.
    game.Restart();
    for (const auto& [field, value] : values)
        EXPECT_EQ(game.Run("get " + field), value) << field;
    EXPECT_TRUE(Managers::quest->IsDataLoaded());
    // A value refused while loading would be logged with these words, so zero means that all were
    // accepted.
    EXPECT_EQ(game.CountLogged("save variable"), 0);
}

TEST_F(Save, AFileCutAtAnyLengthIsRefused)
{
    // Tries each shorter length, from the empty file to one byte less than the whole. Another kind
    // of exception would fail the test too, since callers catch std::runtime_error.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(Nrbf::Read(good.substr(0, length)), std::runtime_error) << length;
}

TEST_F(Save, TheBackupStandsInForADamagedFileButNotForAMissingOne)
{
    // Three kinds of damage: nothing at all, the first half of a real save, and a file in the
    // right format whose only record is an empty one named Other.
    for (const std::string& damaged :
         {std::string(), good.substr(0, good.size() / 2), Nrbf::Write({"Other", {}, {}})}) {
        StartWith(damaged);
        EXPECT_EQ(Counter(), "5");
        // Expecting exactly one message in each of the three rounds relies on the log starting
        // anew with a launch.
        EXPECT_EQ(game.CountLogged("LoadSaveManager: Error on loading local (MainFile) "), 1);
        EXPECT_EQ(game.CountLogged("LoadSaveManager: Loaded from local  (BackupFile)"), 1);
    }
    game.Kill();
    std::remove(main.c_str());
    game.Launch();
    // The backup has not been removed, yet the counter is 0 and not 5: without a main file the
    // game starts from the beginning.
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(game.CountLogged("save not finded"), 1);
    EXPECT_EQ(game.CountLogged("LoadSaveComponent: module QuestManager not loaded"), 1);
}

TEST_F(Save, MutatedFilesNeverBreakTheGame)
{
    // The fixed seed draws the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string mutant = good;
        // Rounds 0, 1 and 2 change up to one, two and three bytes, and then it starts over. Fewer
        // may differ in the end, as a draw can hit the same place twice or put back the same byte.
        for (int changes = 1 + round % 3; changes > 0; --changes)
            mutant[random() % mutant.size()] = static_cast<char>(random());
        try {
            // Refusing a mutant with std::runtime_error is a good outcome. Anything else that is
            // thrown leaves the loop and fails the test.
            Nrbf::Read(mutant);
        } catch (const std::runtime_error&) {
            continue;
        }
        // Starting the game takes far longer than reading, so only some go all the way.
        if (++readable % 4 == 0) {
            StartWith(mutant);
            game.Frame();
            ASSERT_TRUE(Managers::quest->IsLoadingEnd());
        }
    }
    // If no mutant were readable, the launches above would never happen and the test would pass
    // without having tried them.
    EXPECT_GT(readable, 0);
}

TEST_F(Save, ABadValueFallsBackToItsDefaultAndTheRestLoads)
{
    // Without a backup there is nothing better than the default.
    std::remove(backup.c_str());
    // Swaps the array for an empty one but keeps the list record around it, so the list is still
    // well formed and merely has no entries.
    const auto emptied = [](SavedValue& list) { Member(list, "items") = SavedArray(); };
    // The cases cover a value of the wrong type, an empty one, a number out of range, one that is
    // not a number, an enumeration value or type that does not fit, and bad members deep inside
    // records and lists.
    const struct {
        std::string module, key;
        std::function<void(SavedValue&)> spoil;
    } cases[] = {
        {"SettingsManager", "curVolume", [](SavedValue& value) { value = 0; }},
        {"SettingsManager", "curVolume", [](SavedValue& value) { value = SavedValue(); }},
        {"SettingsManager", "curVolume", [](SavedValue& value) { value = 40.0f; }},
        {"AdManager", "bannerRestoreCooldown", [](SavedValue& value) { value = std::nanf(""); }},
        {"SkinManager", "curSkin", [](SavedValue& value) { Member(value, "value__") = 8; }},
        {"SkinManager", "curSkin", [](SavedValue& value) { value = SavedValue::Enumeration("JoystickType", 1); }},
        {"SkinManager", "skinBuyStates",
         [](SavedValue& value) { Member(Member(FirstItem(value), "type"), "value__") = 99; }},
        {"HolesManager", "storageResources", [](SavedValue& value) { Member(FirstItem(value), "curCount") = -3; }},
        {"FamilyManager", "childLevelingData", [](SavedValue& value) { Member(value, "curStage") = 4; }},
        {"FamilyManager", "familyLocation", [](SavedValue& value) { Member(value, "value__") = 17; }},
        {"PlayerManager", "levelingData", [&](SavedValue& value) { emptied(Member(value, "levelRanges")); }},
        {"PlayerManager", "levelingData",
         [](SavedValue& value) { Member(FirstItem(Member(value, "levelRanges")), "exp") = 0.0f; }},
        {"PlayerManager", "curLoadingAdvice", [](SavedValue& value) { value = -1; }},
    };
    for (const auto& [module, key, spoil] : cases) {
        SCOPED_TRACE(key);
        StartWith(good);
        // The fixture changed nothing but the quest counter, so with the good file loaded this is
        // the key's default. Asking the game for it saves repeating the defaults here.
        const std::string fresh = game.Run("get " + module + "." + key);
        // Each case starts from a new tree, so that one case's damage does not carry over into the
        // next.
        SavedValue root = Nrbf::Read(good);
        spoil(Under(Under(root, module), key));
        StartWith(Nrbf::Write(*root.As<SavedRecord>()));
        EXPECT_EQ(game.Run("get " + module + "." + key), fresh);
        EXPECT_EQ(game.CountLogged(key + ": save variable"), 1);
        // Together with the line above this shows that the one complaint was about this key and
        // that no other key was refused. The counter of 6 then shows that the rest came from the
        // main file.
        EXPECT_EQ(game.CountLogged("save variable"), 1);
        EXPECT_EQ(Counter(), "6");
    }
}

TEST_F(Save, WhatTheFileLostIsTakenFromTheBackupAndSavedAgain)
{
    // A saved map keeps its keys and values in two arrays matched by position, so the same index
    // is erased from both; otherwise the later keys would get their neighbours' values. The key
    // must be present.
    const auto dropped = [](SavedValue& map, std::string_view key) {
        auto& keys = std::get<SavedArray>(Member(map, "keys"));
        auto& values = std::get<SavedArray>(Member(map, "values"));
        const auto at =
            std::ranges::find_if(keys, [&](const SavedValue& each) { return *each.As<std::string>() == key; })
            - keys.begin();
        keys.erase(keys.begin() + at);
        values.erase(values.begin() + at);
    };
    // Builds a list of 20 pieces, the first false and the other 19 true. The case that uses it
    // erases the first piece from the file, and reading the 19 left by position would give true
    // for piece 0.
    std::string collected = "[false";
    for (int piece = 1; piece < 20; ++piece)
        collected += ", true";
    collected += "]";
    // The fourth coin of the first kind is marked. Once the first coin is erased, the mark sits at
    // index 2 instead of 3, so taking the shorter list by position would mark the wrong coin.
    const std::string usedCoin = "[[false, false, false, true, false, false, false, false], [false, false, false], "
                                 "[false], [false], [false], [false], [false]]";
    // The field is set to the value before both files are saved. The damage is then done to the
    // main file alone, so the right value can only come from the backup.
    const struct {
        std::string field, value;
        std::function<void(SavedValue& root)> spoil;
    } cases[] = {
        {"PlayerManager.levelingData.curLevel", "12",
         [&](SavedValue& root) { dropped(Under(root, "PlayerManager"), "levelingData"); }},
        {"PlayerManager.curLocation", "64",
         [](SavedValue& root) { Under(Under(root, "PlayerManager"), "curLocation") = 64; }},
        {"FamilyManager.curWifeLove", "40",
         [](SavedValue& root) { Under(Under(root, "FamilyManager"), "curWifeLove") = 4000.0f; }},
        // Values that the game can never have saved.
        {"QuestManager.curSceneQuestCounter", "6",
         [](SavedValue& root) { Under(Under(root, "QuestManager"), "curSceneQuestCounter") = 1'000'000; }},
        {"QuestManager.curSceneQuestCounter", "6",
         [](SavedValue& root) { Under(Under(root, "QuestManager"), "curSceneQuestCounter") = -1; }},
        {"HolesManager.storageResources.0.maxCount", "50",
         [](SavedValue& root) {
             Member(FirstItem(Under(Under(root, "HolesManager"), "storageResources")), "maxCount") = 0;
         }},
        {"HolesManager.storageResources.0.maxCount", "50",
         [](SavedValue& root) {
             Member(FirstItem(Under(Under(root, "HolesManager"), "storageResources")), "maxCount") = 99;
         }},
        {"PlayerManager.levelingData.levelRanges.2.minLevel", "3",
         [](SavedValue& root) {
             Member(Nth(Member(Under(Under(root, "PlayerManager"), "levelingData"), "levelRanges"), 2), "minLevel") = 4;
         }},
        {"PlayerManager.levelingData.maxExp", "600",
         [](SavedValue& root) { Member(Under(Under(root, "PlayerManager"), "levelingData"), "maxExp") = 48'000.0f; }},
        // Lists made for other points, and a record lost.
        {"ItemsManager.goldCheeseState", collected,
         [](SavedValue& root) {
             SavedArray& pieces = Items(Under(Under(root, "ItemsManager"), "goldCheeseState"));
             pieces.erase(pieces.begin());
         }},
        {"ItemsManager.specialItemsUsingState", usedCoin,
         [](SavedValue& root) {
             SavedArray& coins = Items(FirstItem(Under(Under(root, "ItemsManager"), "specialItemsUsingState")));
             coins.erase(coins.begin());
         }},
        {"ItemsManager.specialItemsActiveState.1.state", "false",
         [](SavedValue& root) {
             SavedArray& kinds = Items(Under(Under(root, "ItemsManager"), "specialItemsActiveState"));
             kinds.erase(kinds.begin() + 1);
         }},
        // Only the spoilt record comes from the backup: the next store keeps the file's count.
        {"HolesManager.storageResources.0.curCount", "4",
         [](SavedValue& root) {
             Member(FirstItem(Under(Under(root, "HolesManager"), "storageResources")), "curCount") = -1;
         }},
        {"FamilyManager.haveWife", "true", [&](SavedValue& root) { dropped(root, "FamilyManager"); }},
    };
    for (const auto& [field, value, spoil] : cases) {
        SCOPED_TRACE(field);
        // The backup is written before the count is set to 9, so the main file is the one ahead.
        // The 9 must still be there after loading, or more than the damaged part was replaced.
        game.Run("set " + field + " " + value + "\ncall LoadSaveManager.SaveBackup");
        game.Run("set HolesManager.storageResources.1.curCount 9\ncall LoadSaveManager.SaveMain");
        SavedValue root = Nrbf::Read(Files::Read(main));
        spoil(root);
        StartWith(Nrbf::Write(*root.As<SavedRecord>()));
        EXPECT_EQ(game.Run("get " + field), value);
        EXPECT_EQ(game.Run("get HolesManager.storageResources.1.curCount"), "9");
        // One message for one damaged key: nothing else was fetched from the backup.
        EXPECT_EQ(game.CountLogged("taken from the backup"), 1);

        // What came back is in the next save, so it stays when the backup is gone too.
        game.Run("call LoadSaveManager.SaveMain");
        game.Kill();
        std::remove(backup.c_str());
        game.Launch();
        EXPECT_EQ(game.Run("get " + field), value);
    }
}

TEST_F(Save, ARecordThatLostAMemberIsTakenWholeFromTheBackup)
{
    // The format names a type's members once for all its records, so one changed byte there spoils every record.
    const auto renamed = [](std::string from, std::string to) {
        // The copies captured by value are needed because the returned function runs long after
        // from and to are gone. The new names are as long as the old ones, so the other bytes keep
        // their places.
        return [=](std::string& bytes) {
            const size_t at = bytes.find(from);
            // This leaves only the lambda, not the test, and is allowed only in a function that
            // returns nothing. The bytes then stay as they were.
            ASSERT_NE(at, std::string::npos) << from;
            bytes.replace(at, from.size(), to);
        };
    };
    // For damage that no swap of equal bytes can do: reads the file into a tree, lets the given
    // function change it and writes the result back into the same string.
    const auto edited = [](std::function<void(SavedValue & root)> edit) {
        return [=](std::string& bytes) {
            SavedValue root = Nrbf::Read(bytes);
            edit(root);
            bytes = Nrbf::Write(*root.As<SavedRecord>());
        };
    };
    // Returns a reference into the tree, so that changes to the record end up in what is written.
    const auto leveling = [](SavedValue& root) -> SavedRecord& {
        return const_cast<SavedRecord&>(*Under(Under(root, "PlayerManager"), "levelingData").As<SavedRecord>());
    };
    const struct {
        std::string about;
        std::function<void(std::string& bytes)> spoil;
        // More than one field where the damage strikes several records, to show that records far
        // apart in the list all come back.
        std::vector<std::pair<std::string, std::string>> fields;
    } cases[] = {
        {"a level's name", renamed("curLevel", "curLevem"), {{"PlayerManager.levelingData.curLevel", "21"}}},
        {"every building's level",
         renamed("curUpgrade", "curUpgradf"),
         {{"HolesManager.buildingsUpgradeState.0.curUpgrade", "1"},
          {"HolesManager.buildingsUpgradeState.4.curUpgrade", "0"}}},
        {"every store's count",
         renamed("curCount", "curCounu"),
         {{"HolesManager.storageResources.0.curCount", "4"}, {"HolesManager.storageResources.5.curCount", "30"}}},
        {"a member gone",
         edited([&](SavedValue& root) {
             SavedRecord& record = leveling(root);
             // A record's names and values are matched by position, so both lose the same index.
             // With only one of them shortened, later members would take on the wrong values.
             const auto at = std::ranges::find(record.names, "curExp") - record.names.begin();
             record.names.erase(record.names.begin() + at);
             record.values.erase(record.values.begin() + at);
         }),
         {{"PlayerManager.levelingData.curExp", "100"}, {"PlayerManager.levelingData.curLevel", "21"}}},
        {"a member of another type",
         edited([&](SavedValue& root) { const_cast<SavedValue&>(*leveling(root).Find("curLevel")) = 21.0f; }),
         {{"PlayerManager.levelingData.curLevel", "21"}}},
    };
    for (const auto& [about, spoil, fields] : cases) {
        SCOPED_TRACE(about);
        for (const auto& [field, value] : fields)
            game.Run("set " + field + " " + value);
        // The fields above are now in both files, while the counter is 5 in the backup and 7 in
        // the main file. A 7 after loading shows that the main file was used for the rest.
        game.Run("set QuestManager.curSceneQuestCounter 5\ncall LoadSaveManager.SaveBackup");
        game.Run("set QuestManager.curSceneQuestCounter 7\ncall LoadSaveManager.SaveMain");
        std::string bytes = Files::Read(main);
        spoil(bytes);
        StartWith(bytes);
        for (const auto& [field, value] : fields)
            EXPECT_EQ(game.Run("get " + field), value) << field;
        EXPECT_EQ(Counter(), "7");
        // The count stays at one even where a renamed member is missing from a whole list of
        // records.
        EXPECT_EQ(game.CountLogged("save variable lacks a member"), 1);
        EXPECT_EQ(game.CountLogged("taken from the backup"), 1);

        // Saves what was put together from the two files and then removes the backup, so the
        // second check can pass only if the restored values reached the main file.
        game.Run("call LoadSaveManager.SaveMain");
        game.Kill();
        std::remove(backup.c_str());
        game.Launch();
        for (const auto& [field, value] : fields)
            EXPECT_EQ(game.Run("get " + field), value) << field;
    }
}

// Differs from the test before in that both files lack the member, as they would after an update.
// The backup has nothing better to offer, so the record is kept and only the missing member gets
// its default.
TEST_F(Save, ARecordSavedBeforeItsTypeGainedAMemberKeepsTheRestAndTheMembersDefault)
{
    game.Run("set PlayerManager.levelingData.curLevel 21\nset PlayerManager.levelingData.curExp 100");
    game.Run("set HolesManager.buildingsUpgradeState.4.curUpgrade 0");
    game.Run("call LoadSaveManager.SaveMain\ncall LoadSaveManager.SaveBackup");
    game.Kill();
    // Erases the name and the value at the same index to keep the two arrays matched. The member
    // must be there.
    const auto lacking = [](SavedValue& record, std::string_view name) {
        auto& held = std::get<SavedRecord>(record);
        const auto at = std::ranges::find(held.names, name) - held.names.begin();
        held.names.erase(held.names.begin() + at);
        held.values.erase(held.values.begin() + at);
    };
    for (const std::string& path : {main, backup}) {
        SavedValue root = Nrbf::Read(Files::Read(path));
        lacking(Under(Under(root, "PlayerManager"), "levelingData"), "curExp");
        for (SavedValue& building :
             std::get<SavedArray>(Member(Under(Under(root, "HolesManager"), "buildingsUpgradeState"), "items")))
            lacking(building, "maxUpgrade");
        Files::WriteWhole(path, Nrbf::Write(*root.As<SavedRecord>()));
    }
    game.Launch();
    EXPECT_EQ(game.Run("get PlayerManager.levelingData.curLevel"), "21");
    // It was saved as 100, so 0 shows the default and not something left over from the file.
    EXPECT_EQ(game.Run("get PlayerManager.levelingData.curExp"), "0");
    EXPECT_EQ(game.Run("get HolesManager.buildingsUpgradeState.4"),
              R"({"type": 16, "curUpgrade": 0, "maxUpgrade": 0})");
    // The default belongs to the building: 2 here, but 0 for building 4 above. One value for all
    // of them would fail one of the two checks.
    EXPECT_EQ(game.Run("get HolesManager.buildingsUpgradeState.1.maxUpgrade"), "2");
    // One message for levelingData and one for buildingsUpgradeState, although the member was
    // taken from all the buildings.
    EXPECT_EQ(game.CountLogged("save variable lacks a member"), 2);
    EXPECT_EQ(game.CountLogged("taken from the backup"), 0);
}

TEST_F(Save, OneBadSkinRecordCostsNoOtherSkin)
{
    // With the backup gone, the damaged record can only fall back to its default.
    std::remove(backup.c_str());
    game.Run("set SkinManager.skinBuyStates.2.isBuyed true\nset SkinManager.skinBuyStates.4.isBuyed true");
    game.Run("call LoadSaveManager.SaveMain");
    SavedValue root = Nrbf::Read(Files::Read(main));
    auto& records = std::get<SavedArray>(Member(Under(Under(root, "SkinManager"), "skinBuyStates"), "items"));
    // A save from before the last skin was added, in which one record has been spoilt.
    records.pop_back();
    // Record 2 gets a type that matches no skin, so nothing in it can be kept: its true turns into
    // false below. Record 4 was set to true as well and has to keep it.
    Member(Member(records[2], "type"), "value__") = 99;
    StartWith(Nrbf::Write(*root.As<SavedRecord>()));
    EXPECT_EQ(game.Run("get SkinManager.skinBuyStates.2"), R"({"type": 2, "isBuyed": false})");
    EXPECT_EQ(game.Run("get SkinManager.skinBuyStates.4"), R"({"type": 4, "isBuyed": true})");
    EXPECT_EQ(game.Run("get SkinManager.skinBuyStates.7"), R"({"type": 7, "isBuyed": false})");
    // One message for the list, though it was both a record short and damaged.
    EXPECT_EQ(game.CountLogged("skinBuyStates: save variable"), 1);
}

TEST(SaveModules, EachKeyIsJudgedByItsOwnValue)
{
    // Each manager starts with one value out of its range, which must not stand in the way of the others.
    const struct {
        std::string manager, field, value;
    } cases[] = {
        {"FamilyManager: { curWifeLove: 900 }", "FamilyManager.haveWife", "true"},
        {"AdManager: { bannerBlockStart: -5 }", "AdManager.isBannerReady", "true"},
        {"SettingsManager: { curMusic: 7 }", "SettingsManager.curVolume", "0.25"},
        {"PlayerManager: { curHeatPercent: 3 }", "PlayerManager.curHealthPercent", "0.5"},
    };
    for (const auto& [manager, field, value] : cases) {
        SCOPED_TRACE(manager);
        // A new game for each case, with the bad starting value written into the scene. The key
        // set next belongs to the same manager and must still be saved and loaded.
        TestGame game("HostBridge: HostBridge\nManagers: { extends: Managers, " + manager + " }");
        game.Run("set " + field + " " + value + "\ncall LoadSaveManager.SaveMain");
        game.Restart();
        EXPECT_EQ(game.Run("get " + field), value);
    }
}

TEST(SaveModules, AKeyThatNamesNoFieldFailsAtRegistration)
{
    TestGame game(withManagers);
    try {
        // The first key is right and the second lacks a letter. The message has to name both the
        // module and the wrong key, so that the mistake can be found from it.
        LoadSaveComponent::LoadSaveSubscribe(
            {{"curSceneQuestCounter", "curSceneQuestCountr"}, "Quests", Managers::quest.Get(), [](bool) {}});
        ADD_FAILURE() << "registered";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(),
                    testing::AllOf(testing::HasSubstr("Quests"), testing::HasSubstr("curSceneQuestCountr")));
    }
}

TEST_F(Save, AFileLongerThanItsLimitIsReadOnlyAsFarAsIt)
{
    // The same limit is tested on the main save, the preferences and the social file, one in each
    // round.
    for (const std::string name : {"save", "preferences", "social.txt"}) {
        SCOPED_TRACE(name);
        game.Kill();
        const std::string path = folder + name;
        std::filesystem::remove(path);
        // Far longer than any file of the game may be, without taking room on the disk.
        std::ofstream{path};
        // 16 << 20 is 16777216 bytes, or 16 MiB.
        std::filesystem::resize_file(path, 16 << 20);
        game.Launch();
        EXPECT_EQ(game.CountLogged("longer than"), 1);
        // A main file that cannot be read is as good as damaged, so the backup stands in.
        EXPECT_EQ(Counter(), name == "save" ? "5" : "6");
        game.Kill();
        std::filesystem::remove(path);
        // In the first round the path removed is the main file itself. Without putting it back,
        // the later rounds would start with no save and read 0 instead of 6.
        Files::WriteWhole(main, good);
        game.Launch();
    }
}

TEST_F(Save, APipeInPlaceOfAFileHoldsUpNothingAndCostsNoOtherFile)
{
    // The second round puts a pipe in place of the backup, so its bytes have to be kept here to
    // restore it.
    const std::string spare = Files::Read(backup);
    const struct {
        // The counter is 5 only where the main file is replaced; in the other rounds the main file
        // is intact and gives 6.
        std::string name, counter;
    } cases[] = {{"save", "5"}, {"save_backup", "6"}, {"preferences", "6"}, {"social.txt", "6"}};
    for (const auto& [name, counter] : cases) {
        SCOPED_TRACE(name);
        game.Kill();
        const std::string path = folder + name;
        std::filesystem::remove(path);
        {
            // Opening a named pipe normally waits until someone opens the other end, which would
            // hold up the launch. The pipe lives just for this block, so it is gone before the
            // files are put back.
            LonelyPipe pipe(path);
            game.Launch();
            EXPECT_FALSE(pipe.GaveIn());
        }
        EXPECT_EQ(Counter(), counter);
        EXPECT_EQ(game.CountLogged("not a plain file"), 1);
        game.Kill();
        Files::WriteWhole(main, good);
        Files::WriteWhole(backup, spare);
    }
}

TEST_F(Save, ASaveThatIsThereButCannotBeOpenedIsReadAsDamaged)
{
    const std::string spare = Files::Read(backup);
    const struct {
        const char* what;
        // A relative target is looked up from the link's own folder. The link is itself called
        // save, so the target "save" leads back to it, while "gone" names nothing.
        std::string target;
    } links[] = {{"a link round in a circle", "save"}, {"a link that leads nowhere", "gone"}};
    for (const auto& [what, target] : links)
        for (const bool isBackupGood : {true, false}) {
            SCOPED_TRACE(what + std::string(isBackupGood ? "" : ", with a damaged backup"));
            game.Kill();
            std::filesystem::remove(main);
            std::filesystem::create_symlink(target, main);
            if (!isBackupGood)
                Files::WriteWhole(backup, "damaged");
            game.Launch();
            // A link that leads nowhere must count as damaged and not as missing, because a
            // missing main file would start a new game without looking at the backup.
            EXPECT_EQ(game.CountLogged("LoadSaveManager: Error on loading local (MainFile) "), 1);
            if (isBackupGood) {
                EXPECT_EQ(Counter(), "5");
                EXPECT_EQ(game.CountLogged("LoadSaveManager: Loaded from local  (BackupFile)"), 1);
            } else {
                // The link itself is moved out of the way, whatever it leads to.
                EXPECT_EQ(std::filesystem::read_symlink(main + "_unreadable"), target);
                // The names are freed for the next round; if they were taken, the files moved
                // aside would get another suffix and the check above would look in the wrong
                // place.
                std::filesystem::remove(main + "_unreadable");
                std::filesystem::remove(backup + "_unreadable");
            }
            game.Kill();
            // The link has to go before the good bytes are put back under its name.
            std::filesystem::remove(main);
            Files::WriteWhole(main, good);
            Files::WriteWhole(backup, spare);
        }
}

/// Gives the file the time of another, moved on by so much.
void Date(const std::string& path, const std::string& other, std::filesystem::file_time_type::duration later)
{
    // The other file's time is read before the new one is set, so both may be the same file:
    // Date(main, main, -hours(1)) moves it back by an hour.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(other) + later);
}

TEST_F(Save, TheNewerFileWinsWhenTheMainFileMissedTheLastSave)
{
    using std::chrono::hours, std::chrono::seconds;
    const std::string spare = Files::Read(backup);
    // The main file goes first, so the backup is normally a little newer even when nothing went
    // wrong. Being newer cannot be enough by itself to prefer it.
    const auto saveBoth = [&] { game.Run("call LoadSaveManager.SaveMain\ncall LoadSaveManager.SaveBackup"); };
    const struct {
        const char* what;
        std::function<void()> play;
        std::string counter, loaded;
        // Whether the game should report a newer backup. It does so for the damaged one too, and
        // then loads the main file after all.
        bool isBackupNewer;
    } cases[] = {
        {"the main file could not be written, an hour after it last was",
         [&] {
             Date(main, main, -hours(1));
             // A folder under the name used for writing the main file makes that save fail. The
             // backup alone gets the 7, and the main file keeps its old content and a time an hour
             // back.
             std::filesystem::create_directory(main + ".tmp");
             game.Run("set QuestManager.curSceneQuestCounter 7");
             saveBoth();
         },
         "7", "(BackupFile)", true},
        {"both were saved together", saveBoth, "6", "(MainFile)", false},
        {"both were saved together and copied, the backup an hour later",
         [&] {
             saveBoth();
             Date(backup, main, hours(1));
         },
         "6", "(MainFile)", false},
        {"an autosave after the backup, copied with the backup a moment later", [&] { Date(backup, main, seconds(1)); },
         "6", "(MainFile)", false},
        {"the newer backup is damaged",
         [&] {
             Files::WriteWhole(backup, "damaged");
             Date(backup, main, hours(1));
         },
         "6", "(MainFile)", true},
    };
    for (const auto& [what, play, counter, loaded, isBackupNewer] : cases) {
        SCOPED_TRACE(what);
        play();
        game.Kill();
        // Clears the folder left by the first case so that later saves work. Where there is none,
        // remove just returns false.
        std::filesystem::remove(main + ".tmp");
        game.Launch();
        EXPECT_EQ(Counter(), counter);
        EXPECT_EQ(game.CountLogged("LoadSaveManager: Loaded from local  " + loaded), 1);
        EXPECT_EQ(game.CountLogged("LoadSaveManager: the backup is newer"), isBackupNewer ? 1 : 0);
        game.Kill();
        // The backup is written first, as in the constructor, so the next case does not start with
        // a backup newer than the main file.
        Files::WriteWhole(backup, spare);
        Files::WriteWhole(main, good);
        game.Launch();
    }
}

// The roles are reversed: the backup is an hour newer and is loaded first, and the main file fills
// in what is damaged there. The level of 12 was saved to the backup alone, and the 6 can come only
// from the main file.
TEST_F(Save, AMainFileThatMissedTheLastSaveStandsInForWhatTheBackupLost)
{
    game.Run("set PlayerManager.levelingData.curLevel 12\ncall LoadSaveManager.SaveBackup");
    game.Kill();
    SavedValue root = Nrbf::Read(Files::Read(backup));
    // A float where the counter is saved as a whole number, so this key alone is refused.
    Under(Under(root, "QuestManager"), "curSceneQuestCounter") = 4000.0f;
    Files::WriteWhole(backup, Nrbf::Write(*root.As<SavedRecord>()));
    Date(backup, main, std::chrono::hours(1));
    game.Launch();
    EXPECT_EQ(game.Run("get PlayerManager.levelingData.curLevel"), "12");
    EXPECT_EQ(Counter(), "6");
}

TEST_F(Save, FilesThatCannotBeReadAreKeptAside)
{
    // In the second round the first name is already taken, so the damaged files must go under a
    // new one and not replace those kept before.
    for (const std::string suffix : {"_unreadable", "_unreadable2"}) {
        std::ofstream(backup) << "backup" << suffix;
        StartWith("main" + suffix);
        // Saving is the step that would destroy the damaged files if they had not been moved
        // aside. Their bytes are compared afterwards.
        game.Run("call LoadSaveManager.SaveMain\ncall LoadSaveManager.SaveBackup");
        EXPECT_EQ(Files::Read(main + suffix), "main" + suffix);
        EXPECT_EQ(Files::Read(backup + suffix), "backup" + suffix);
    }
}

TEST_F(Save, AWriteThatFailsHalfWayLeavesThePreviousSave)
{
    game.Run("set QuestManager.curSceneQuestCounter 7");
    // The constructor's saves are in the log as well and would spoil the count of zero below.
    game.log.clear();

    // A limit on the size of files does what a full disk does.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of a good save, so the write starts and then fails. Only the soft limit is
    // lowered; the hard one stays, because without it the process could not raise its limit again.
    const rlimit half{good.size() / 2, usual.rlim_max};
    // Going over the limit sends SIGXFSZ, which by default ends the process. When it is ignored,
    // the write returns an error that the game can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &half);
    int fails = 0;
    Managers::loadSave->SaveFailEvent.Subscribe(&game, [&] { ++fails; });
    Managers::loadSave->SaveMain();
    // The limit is lifted before the checks and the next launch, which would otherwise run under
    // it too.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(game.CountLogged("Ошибка при сохранении данных"), 1);
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 0);
    EXPECT_EQ(fails, 1);
    game.Kill();
    game.Launch();
    // The 7 never reached the file, and the 6 saved before is whole: the failed write did not
    // touch it.
    EXPECT_EQ(Counter(), "6");
}

TEST_F(Save, AFolderWhereTheSaveGoesIsToldOfAtEachSaveAndTheBackupCarriesTheGame)
{
    // The file has to be removed first, because a folder cannot be created under a name in use.
    std::filesystem::remove(main);
    std::filesystem::create_directory(main);
    int fails = 0;
    Managers::loadSave->SaveFailEvent.Subscribe(&game, [&] { ++fails; });
    game.Run("set QuestManager.curSceneQuestCounter 7\ncall LoadSaveManager.SaveMain\ncall LoadSaveManager.SaveBackup");
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(game.CountLogged("The game could not be saved: " + main + ": Is a directory."), 1);
    game.Run("call LoadSaveManager.SaveMain");
    // The second failure is reported like the first: 1 became 2, so a player who missed the first
    // warning is told again.
    EXPECT_EQ(fails, 2);

    game.Restart();
    // The main save failed both times, so the 7 can only come from the backup. The folder itself
    // is left where it is.
    EXPECT_EQ(Counter(), "7");
    EXPECT_TRUE(std::filesystem::is_directory(main));
}

TEST_F(Save, NothingIsWrittenAfterAnException)
{
    game.allowExceptions = true;
    game.log.clear();
    game.Run("set QuestManager.curSceneQuestCounter 7");
    // The exception is thrown after the counter was changed to 7, so there is something unsaved
    // when the game closes.
    Guarded([] { throw std::runtime_error("broken"); });
    game.Close();
    EXPECT_EQ(game.CountLogged("Save (MainFile)"), 0);
    // Comparing all the bytes also rules out a save that was made without being logged.
    EXPECT_EQ(Files::Read(main), good);
}

TEST_F(Save, ARefusedModuleLeavesTheOthersWorking)
{
    // Fails the test if it is ever called, since a module that was refused must not be told about
    // loading.
    const auto never = [](bool) { ADD_FAILURE(); };
    // The name QuestManager is already taken by the manager itself, and the module on the next
    // line has no keys. Both are refused with a message, not an exception.
    LoadSaveComponent::LoadSaveSubscribe({{"maxSceneQuestCounter"}, "QuestManager", Managers::quest.Get(), never});
    LoadSaveComponent::LoadSaveSubscribe({{}, "Empty", Managers::quest.Get(), never});
    EXPECT_EQ(game.CountLogged("Subscribe error"), 2);
    game.Restart();
    // The file written on restart equals the first one byte for byte, so the refused modules left
    // nothing in it.
    EXPECT_EQ(Files::Read(main), good);
}

TEST(SavingManager, TellsThoseWhoWaitBeforeItCountsAsLoaded)
{
    TestGame game("Quests: { QuestManager: { enableLoadSave: false } }");
    auto& manager = game.The<QuestManager>();
    std::vector<bool> seen;
    // Notes at each call whether the manager already counts as loaded.
    const auto look = [&] { seen.push_back(manager.IsLoadingEnd()); };
    // Registered before Init, so it is called while Init runs and still sees false. The one
    // registered after Init finds loading finished and sees true.
    manager.WhenLoaded(&game, look);
    manager.Init();
    manager.WhenLoaded(&game, look);
    EXPECT_EQ(seen, (std::vector{false, true}));
    // With loading switched off the manager finishes its loading but has received no data; the two
    // questions have different answers.
    EXPECT_FALSE(manager.IsDataLoaded());
}

TEST(SaveModules, OneThatRegistersBeforeTheFileIsReadIsServedAfterwards)
{
    TestGame game("Root: { TestMan3: {}, children: { LoadSaveManager: { LoadSaveManager: {} } } }");
    // A small scene without the usual managers, in which the test itself decides when the save
    // manager starts.
    game.Run("wait 0.1\nset TestMan3.ter.s1 kept");
    game.The<LoadSaveManager>().Init();
    game.Restart();
    game.Frame();
    // TestMan3 has had a frame to register, but the file has not been read, so its saved text must
    // not have appeared yet. Init then reads the file and serves it exactly once.
    EXPECT_EQ(game.CountLogged("10 5 kept"), 0);
    game.The<LoadSaveManager>().Init();
    EXPECT_EQ(game.CountLogged("10 5 kept"), 1);
}

} // namespace
