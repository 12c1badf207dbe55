/*
 * Turns reflected values and parsed nodes into JSON text. `ToJson` chooses by the kind of the
 * value, and the helpers for collections and records call it again for each part. References end
 * the recursion: they are written as paths, so links between objects are not followed.
 */
#include "engine/scene/component.h"
#include "engine/scene/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string(1, c);
    }
    return quoted + '"';
}

std::string Joined(const std::vector<std::string>& parts, bool isList)
{
    return fmt::format("{}{}{}", isList ? '[' : '{', fmt::join(parts, ", "), isList ? ']' : '}');
}

bool IsNumber(const std::string& text)
{
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so `12px` stays a text. `from_chars` also takes `inf` and
    // `nan`, which JSON cannot write.
    return failure == std::errc() && *end == '\0' && std::isfinite(number);
}

std::string NodeJson(const Node& node)
{
    if (node.IsNull())
        return "null";
    if (node.IsScalar())
        return IsNumber(node.text) ? node.text : Quoted(node.text);
    std::vector<std::string> parts;
    for (const Node& child : node.children)
        parts.push_back((node.IsMap() ? Quoted(child.key) + ": " : "") + NodeJson(child));
    return Joined(parts, node.IsList());
}

std::string KeyJson(Value key)
{
    // JSON keys must be strings, so the number 3 becomes `"3"`. A text comes out of `ToJson`
    // quoted already, and quoting it again would escape its quotes.
    return key.type->kind == ValueType::Kind::Text ? ToJson(key) : Quoted(ToJson(key));
}

std::string CollectionJson(Value value)
{
    std::vector<std::string> parts;
    value.type->forEach(value.address, [&](Value key, Value element) {
        // A key without a type means the element has no name, as in a list.
        parts.push_back((key.type ? KeyJson(key) + ": " : "") + ToJson(element));
    });
    return Joined(parts, value.type->kind == ValueType::Kind::List);
}

std::string RecordJson(Value value)
{
    std::vector<std::string> parts;
    for (const Field& field : value.type->fields(value.address))
        parts.push_back(Quoted(field.name) + ": " + ToJson(field.value));
    return Joined(parts, false);
}

// A component is written as the path of its object, without its type. A null target fails both
// casts and gives `null`.
std::string ReferenceJson(Tracked* target)
{
    if (const auto* component = dynamic_cast<Component*>(target))
        return Quoted(component->Object().Path());
    const auto* object = dynamic_cast<SceneObject*>(target);
    return object ? Quoted(object->Path()) : "null";
}

} // namespace

std::string ToJson(Value value)
{
    using Kind = ValueType::Kind;
    switch (value.type->kind) {
    case Kind::Bool: return fmt::to_string(value.As<bool>());
    case Kind::Int: return fmt::to_string(value.As<int>());
    case Kind::Long: return fmt::to_string(value.As<std::int64_t>());
    // JSON has no infinity or NaN.
    case Kind::Float: return std::isfinite(value.As<float>()) ? fmt::to_string(value.As<float>()) : "null";
    case Kind::Text: return Quoted(value.As<std::string>());
    case Kind::Enum: return fmt::to_string(value.GetEnum());
    case Kind::List:
    case Kind::Map: return CollectionJson(value);
    case Kind::Record: return RecordJson(value);
    case Kind::Reference: return ReferenceJson(value.type->target(value.address));
    case Kind::Custom: break;
    }
    // A custom type goes through the node that its `write` makes; one without `write` gives
    // `null`.
    return value.type->write ? NodeJson(value.type->write(value.address)) : "null";
}
