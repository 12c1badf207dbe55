/*
 * Builds an enum's table of names and values from the text of its enumerators, and translates
 * between the two. The constructor reads that text from left to right, so an expression can use
 * the members before it. Flag enums also accept and spell out combinations.
 */
#include "engine/scene/enums.h"

#include "engine/system/strings.h"

#include <algorithm>

namespace {

int Evaluate(const EnumInfo& info, std::string_view expression)
{
    const auto operand = [&](std::string_view text) {
        const auto named = info.Find(text);
        // Base 0 lets `stoi` read hexadecimal as well: `0x10` is 16.
        return named ? *named : std::stoi(std::string(text), nullptr, 0);
    };
    int value = 0;
    for (const auto term : Split(expression, '|')) {
        const auto shift = Split(term, '<');
        // With `Near` as 1, `Near|1<<3` gives 1 | 8 = 9.
        value |= shift.size() == 1 ? operand(shift[0]) : operand(shift[0]) << operand(shift[1]);
    }
    return value;
}

} // namespace

EnumInfo::EnumInfo(const char* typeName, std::string_view enumerators, bool areFlags)
    : name(typeName)
    , isFlags(areFlags)
{
    for (const auto enumerator : Split(enumerators, ',')) {
        const auto sides = Split(enumerator, '=');
        // Counts on from the previous member, not from the largest: `A,B=5,C` gives 0, 5 and 6.
        const int next = members.empty() ? 0 : members.back().value + 1;
        members.push_back({std::string(sides[0]), sides.size() == 1 ? next : Evaluate(*this, sides[1])});
    }
}

std::optional<int> EnumInfo::Find(std::string_view memberName) const
{
    const auto member = std::ranges::find(members, memberName, &Member::name);
    return member == members.end() ? std::nullopt : std::optional(member->value);
}

std::string EnumInfo::NameOf(int value) const
{
    if (const auto exact = std::ranges::find(members, value, &Member::value); exact != members.end())
        return exact->name;
    std::string names;
    int rest = value;
    for (const Member& member : members) {
        if (isFlags && member.value != 0 && (rest & member.value) == member.value) {
            names += (names.empty() ? "" : ", ") + member.name;
            rest &= ~member.value;
        }
    }
    // With flags `A=1,B=2`, 3 reads `A, B`, but 5 leaves bit 4 unnamed and is written as the
    // number.
    return rest == 0 && value != 0 ? names : std::to_string(value);
}

bool EnumInfo::IsValid(int value) const
{
    if (!isFlags)
        return std::ranges::find(members, value, &Member::value) != members.end();
    // Zero passes for flags even when no member has that value.
    for (const Member& member : members)
        value &= ~member.value;
    return value == 0;
}
