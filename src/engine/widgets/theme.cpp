/*
 * Loads the theme at the first Get, and a table of icons at the first FindIcon. The table comes
 * from the style sheet that the theme's fonts name. Both are kept until the program ends, so later
 * changes to those files are not seen.
 */
#include "engine/widgets/theme.h"

#include "engine/scene/content.h"
#include "engine/scene/reflection.h"
#include "engine/system/files.h"

#include <unordered_map>

namespace {

/// Reads rules of the form `.mdi-heart:before { content: "\F2D1"; }`.
std::unordered_map<std::string, char32_t> ReadIconNames(const std::string& sheet)
{
    constexpr std::string_view prefix = "\n.mdi-", suffix = ":before";
    std::unordered_map<std::string, char32_t> icons;
    for (size_t start = sheet.find(prefix); start != sheet.npos; start = sheet.find(prefix, start)) {
        start += prefix.size();
        const std::string_view rule = std::string_view(sheet).substr(start, sheet.find('}', start) - start);
        const size_t nameEnd = rule.find(suffix);
        const size_t code = rule.find('\\');
        // For `\F2D1"` strtoul starts after the backslash and stops at the quote, giving 0xF2D1;
        // of rules with the same name the first counts.
        if (nameEnd != rule.npos && code != rule.npos)
            icons.emplace(rule.substr(0, nameEnd), std::strtoul(&rule[code + 1], nullptr, 16));
    }
    return icons;
}

} // namespace

Look::Look(const Node& description)
{
    ReadValue(ValueOf(*this), description);
}

const Theme& Theme::Get()
{
    static const Theme theme = Read<Theme>(Content::File("theme.yaml"));
    return theme;
}

std::optional<char32_t> Theme::FindIcon(std::string_view name) const
{
    static const auto icons = ReadIconNames(Files::Read(fonts.iconNames));
    const auto found = icons.find(std::string(name));
    return found == icons.end() ? std::nullopt : std::optional(found->second);
}
