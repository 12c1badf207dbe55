#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// A piece of parsed data that remembers where it was written, so that every complaint can name the place.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML. Duplicate keys and empty values are errors; a deliberate nothing is written `~`.
    static Node Parse(const std::string& yaml, const std::string& fileName);
    static Node Scalar(std::string text);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails when the node is something else.
    const std::string& Text() const;
    float Float() const;
    int Int() const;
    long long Long() const;
    bool Bool() const;
    const std::vector<Node>& Items() const;
    /// The values of a map, in the order written; each has its `key`.
    const std::vector<Node>& Entries() const;
    /// The key of this entry as a text of its own, which knows its place.
    Node Key() const;

    /// The value under a key, or null when a map has none or this is no map.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// The value under a key that must be there.
    const Node& operator[](std::string_view name) const;
    /// Fails on the first key that is not among these.
    void AllowKeys(std::initializer_list<std::string_view> names) const;

    /// Lays `over` on this node: maps merge key by key, and anything else is replaced.
    void Merge(const Node& over);

    /// "file:line"
    std::string Place() const;
    /// Throws an `Error` that reads "file:line: message".
    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    std::string key;
    std::string text;
    std::vector<Node> children;
};
