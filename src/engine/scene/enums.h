#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The names and values of an enumeration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int value;
    };

    /// Reads the text of the enumerators, whose values may use numbers, `<<`, `|` and earlier names.
    EnumInfo(const char* typeName, std::string_view enumerators, bool areFlags);

    std::optional<int> Find(std::string_view memberName) const;
    /// "Corn", or "Corn, Berry" for several flags, or the number when no name fits.
    std::string NameOf(int value) const;
    /// A member, or for flags any combination of members.
    bool IsValid(int value) const;

    const char* name;
    bool isFlags;
    std::vector<Member> members;
};

#define BURROW_DEFINE_ENUM(linkage, Name, areFlags, ...)                                                               \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const EnumInfo& DescribeEnum(Name)                                                        \
    {                                                                                                                  \
        static const EnumInfo info(#Name, #__VA_ARGS__, areFlags);                                                     \
        return info;                                                                                                   \
    }

/// Declares an enumeration whose names data can use: `NAMED_ENUM(SeasonType, Summer = 1, Winter = 2)`.
#define NAMED_ENUM(Name, ...) BURROW_DEFINE_ENUM(inline, Name, false, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) BURROW_DEFINE_ENUM(friend, Name, false, __VA_ARGS__)

/// Declares bit flags, with `|`, `&`, `~` and `HasAny`. Data writes several as a list: `[Corn, Berry]`.
#define NAMED_FLAGS(Name, ...)                                                                                         \
    BURROW_DEFINE_ENUM(inline, Name, true, __VA_ARGS__)                                                                \
    template <>                                                                                                        \
    inline constexpr bool isFlagEnum<Name> = true;

template <class E>
inline constexpr bool isFlagEnum = false;

template <class E>
concept FlagEnum = isFlagEnum<E>;

template <class E>
concept NamedEnum = requires(E value)
{
    DescribeEnum(value);
};

template <NamedEnum E>
std::string NameOf(E value)
{
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).members)
        values.push_back(static_cast<E>(member.value));
    return values;
}

template <FlagEnum E>
constexpr E operator|(E a, E b)
{
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagEnum E>
constexpr E operator&(E a, E b)
{
    return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}

template <FlagEnum E>
constexpr E operator~(E a)
{
    return static_cast<E>(~static_cast<int>(a));
}

template <FlagEnum E>
constexpr E& operator|=(E& a, E b)
{
    return a = a | b;
}

template <FlagEnum E>
constexpr E& operator&=(E& a, E b)
{
    return a = a & b;
}

/// Whether the two share a bit.
template <FlagEnum E>
constexpr bool HasAny(E value, E mask)
{
    return (value & mask) != E{};
}
