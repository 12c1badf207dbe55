/*
 * Cuts text into views without copying, so the pieces point into the caller's characters and must
 * not outlive them.
 */
#include "engine/system/strings.h"

#include <algorithm>

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // For "  ab " the first is 2 and the last 3, which gives a length of 2.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t begin = 0; begin < text.size();) {
        // After the last separator `find` returns `npos`, which the minimum turns into the end of
        // the text.
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (const auto piece = Trimmed(text.substr(begin, end - begin)); !piece.empty())
            pieces.push_back(piece);
        begin = end + 1;
    }
    return pieces;
}
