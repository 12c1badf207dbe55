#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

/// The application around the game, which belongs to a distribution channel. Its methods are called by name.
class Host {
public:
    using Value = std::variant<std::monostate, bool, int, std::string>;

    /// Null on a platform that has none.
    static Host* Current();
    /// The host stays until the game ends.
    static void Install(std::unique_ptr<Host> host);

    virtual ~Host() = default;
    /// Gives nothing for a method that has no result.
    virtual Value Call(std::string_view method, const Value& argument) = 0;

    /// How a host answers later: with a message to the scene object of that name.
    static void Reply(std::string_view objectName, std::string_view message);
};
