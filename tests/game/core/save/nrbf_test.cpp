/*
 * Checks the reader and writer of saved records against bytes put together by hand. Small helpers
 * build the pieces of a stream, and a test joins them between a fixed header and an end mark.
 * Writing is compared byte for byte, reading is checked by writing the result again, and damaged
 * streams must each fail with their own message.
 */
#include "game/core/save/nrbf.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// The s suffix keeps the zero bytes; without it the text would end at its very first byte.
const std::string header = "\x00\x01\0\0\0\xff\xff\xff\xff\x01\0\0\0\0\0\0\0"s;
const std::string messageEnd = "\x0b";

// Takes the bytes as they lie in memory, which matches the format's lowest-first order on a
// little-endian machine.
std::string Int(int32_t number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// One byte of length is enough for texts up to 127 bytes; longer ones need more bytes and are left
// to the round trip below.
std::string Text(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

// Just the start of an array: its elements must follow as records of their own.
std::string Array(int32_t id, int32_t length)
{
    return "\x10" + Int(id) + Int(length);
}

std::string Reference(int32_t id)
{
    return "\x09" + Int(id);
}

TEST(Nrbf, WritesTheRecordsThatTheStandardPrescribes)
{
    const SavedRecord root{
        "Root",
        {"count", "skin", "items"},
        {7, SavedValue::Enumeration("Skin", 3), SavedArray{true, "hi"s, {}, SavedValue::Enumeration("Skin", 4)}}};

    std::string expected = header + "\x0c" + Int(2) + Text("Burrow");
    expected += "\x05" + Int(1) + Text("Root") + Int(3) + Text("count") + Text("skin") + Text("items");
    expected += "\x00\x04\x05"s + "\x08" + Text("Skin") + Int(2) + Int(2); // the members' types, then the library
    expected += Int(7);
    // Ids go by order: root 1, library 2, this enumeration 3, the array 4, its text 5. The
    // enumeration stands in place, as a class with one number inside, while the array is referred
    // to here and follows the root.
    expected += "\x05" + Int(3) + Text("Skin") + Int(1) + Text("value__") + "\x00\x08"s + Int(2) + Int(3);
    expected += Reference(4) + Array(4, 4) + "\x08\x01\x01" + "\x06" + Int(5) + Text("hi") + "\x0a";
    // The second Skin, id 6, names object 3 for its layout instead of repeating it.
    expected += "\x01" + Int(6) + Int(3) + Int(4) + messageEnd;

    EXPECT_EQ(Nrbf::Write(root), expected);
    EXPECT_EQ(Nrbf::Write(std::get<SavedRecord>(Nrbf::Read(expected))), expected);
}

TEST(Nrbf, KeepsLongTextsAndWideNumbers)
{
    // Each value outgrows the simple case: a text whose length needs several bytes, a number
    // beyond 32 bits and a fraction.
    const SavedRecord root{"Root", {"text", "wide", "real"}, {std::string(20000, 'x'), int64_t{-1} << 40, -0.1f}};
    const auto read = std::get<SavedRecord>(Nrbf::Read(Nrbf::Write(root)));
    EXPECT_EQ(read.type, root.type);
    EXPECT_EQ(read.names, root.names);
    EXPECT_EQ(std::get<std::string>(read.values.at(0)), std::string(20000, 'x'));
    EXPECT_EQ(std::get<int64_t>(read.values.at(1)), int64_t{-1} << 40);
    EXPECT_EQ(std::get<float>(read.values.at(2)), -0.1f);
}

TEST(Nrbf, RefusesCraftedFiles)
{
    // Arrays 1 to 9999 each refer to the next, so the depth comes from following references,
    // though the records lie side by side.
    std::string chain;
    for (int id = 1; id < 10000; ++id)
        chain += Array(id, 1) + Reference(id + 1);
    std::string nested =
        "\x0c" + Int(2) + Text("L") + "\x05" + Int(1) + Text("T") + Int(1) + Text("m") + "\x02" + Int(2);
    // Here the depth is in the bytes themselves: each record begins inside the single member of
    // the one before, 19997 times over.
    for (int id = 3; id < 20000; ++id)
        nested += "\x01" + Int(id) + Int(1);

    // The five bytes of text length spell 0x7fffffff in groups of seven bits. An array holding
    // itself and an object referred to twice are both refused as leading nowhere.
    const struct {
        const char* complaint;
        std::string records;
    } cases[] = {
        {"a count exceeds the file", Array(1, 0x7fffffff)},
        {"a count exceeds the file", Array(1, -1)},
        {"the file ends too early", Array(1, 1) + "\x06" + Int(2) + "\xff\xff\xff\xff\x07"},
        {"a reference leads nowhere", Array(1, 1) + Reference(1)},
        {"a reference leads nowhere", Array(1, 2) + Reference(2) + Reference(2) + Array(2, 0)},
        {"two objects share an id", Array(1, 0) + Array(1, 0)},
        {"a record has an unknown type", "\x01" + Int(1) + Int(1)},
        {"values nest too deeply", chain + Array(10000, 0)},
        {"values nest too deeply", nested + "\x0a"},
    };
    for (const auto& [complaint, records] : cases) {
        try {
            Nrbf::Read(header + records + messageEnd);
            ADD_FAILURE() << "accepted, instead of: " << complaint;
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), complaint);
        }
    }
}

} // namespace
