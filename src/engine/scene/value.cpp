/*
 * Fills variables of many types from nodes of data. ReadValue picks a reader by the kind in the
 * value's type, and the readers of lists, maps and records call it again for their parts, so
 * nested data takes the same path at each depth. The object `from` is handed down unchanged, which
 * lets a reference deep inside be looked up from the same place as one at the top. Data that does
 * not fit is reported through Fail on the node concerned. The ReadField and WriteField overloads
 * convert vectors, rotations, colours and raw nodes.
 */
#include "engine/scene/value.h"

#include "engine/scene/content.h"
#include "engine/scene/lookup.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
#include "engine/system/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {

using Kind = ValueType::Kind;

int ReadEnum(const EnumInfo& info, const Node& node)
{
    // Flags may be given as a list, whose items are combined bit by bit; an empty list gives 0.
    if (node.IsList() && info.isFlags) {
        int bits = 0;
        for (const Node& item : node.Items())
            bits |= ReadEnum(info, item);
        return bits;
    }
    if (const auto named = info.Find(node.Text()))
        return *named;
    // The characters are checked first, so Int is asked only of text made of digits and minus
    // signs. A number must also be valid for the enumeration.
    if (node.text.find_first_not_of("-0123456789") != std::string::npos || !info.IsValid(node.Int()))
        node.Fail(fmt::format("'{}' is no {}", node.text, info.name));
    return node.Int();
}

void ReadList(Value list, const Node& node, SceneObject* from)
{
    // Data replaces the old elements instead of adding to them, unlike a record, which is changed
    // in place.
    list.type->clear(list.address);
    for (const Node& item : node.Items())
        list.type->add(list.address, [&](Value /*key*/, Value element) { ReadValue(element, item, from); });
}

void ReadMap(Value map, const Node& node, SceneObject* from)
{
    map.type->clear(map.address);
    for (const Node& entry : node.Entries()) {
        map.type->add(map.address, [&](Value key, Value element) {
            // The key goes through ReadValue too, so it need not be text: a map keyed by an
            // enumeration accepts the names of its values.
            ReadValue(key, entry.Key(), from);
            ReadValue(element, entry, from);
        });
    }
}

void ReadRecord(Value record, const Node& node, SceneObject* from)
{
    const auto fields = record.type->fields(record.address);
    for (const Node& entry : node.Entries()) {
        const Field* field = FindField(fields, entry.key);
        if (!field)
            entry.Fail(fmt::format("{} has no field '{}'", record.type->Name(), entry.key));
        ReadValue(field->value, entry, from);
    }
}

void ReadReference(Value reference, const Node& node, SceneObject* from)
{
    const auto bind = [&](Tracked* candidate) { return reference.type->bind(reference.address, candidate); };
    if (node.IsNull()) {
        bind(nullptr);
        return;
    }
    // The object itself is tried first, then its component of the given name, then its components
    // in order. The first that the reference can hold is taken.
    const auto accept = [&](SceneObject& object) {
        return bind(&object) || bind(ComponentNamed(object, node.text))
            || std::ranges::any_of(object.Components(), [&](const auto& component) { return bind(component.get()); });
    };
    if (!LookUp(from ? *from : Scenes::Root(), node.Text(), accept))
        node.Fail(fmt::format("'{}' names nothing that a {} can hold", node.text, reference.type->Name()));
}

template <int count>
glm::vec<count, float> ReadNumbers(const Node& node)
{
    // A single number fills every axis, so 2 becomes (2, 2, 2) for a count of 3; a list must have
    // exactly `count` items.
    if (node.IsScalar())
        return glm::vec<count, float>(node.Float());
    if (node.Items().size() != count)
        node.Fail(fmt::format("{}: expected {} numbers", node.key, count));
    glm::vec<count, float> numbers;
    for (int i = 0; i < count; ++i)
        numbers[i] = node.children[i].Float();
    return numbers;
}

template <int count>
Node WriteNumbers(glm::vec<count, float> numbers)
{
    Node list;
    list.kind = Node::Kind::List;
    for (int i = 0; i < count; ++i)
        list.children.push_back(Node::Scalar(fmt::to_string(numbers[i])));
    return list;
}

Color ReadHexColor(const Node& node)
{
    // Drops the leading sign and makes a colour without alpha opaque: "#FF8000" becomes
    // "FF8000FF". The test for empty text keeps substr within its range, as it would throw
    // otherwise.
    const std::string digits = node.Text().substr(node.text.empty() ? 0 : 1) + (node.text.size() == 7 ? "FF" : "");
    unsigned bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so all eight must have been used
    // up.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        node.Fail(fmt::format("'{}' is no colour", node.text));
    // Red is in the highest byte and alpha in the lowest. For "FF8000FF" the parts are 1, 128 /
    // 255 or about 0.5, 0 and 1.
    const auto part = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

} // namespace

int Value::GetEnum() const
{
    // The bytes are copied because the variable is of an enumeration type and must not be read
    // through an int pointer. That type has to be as large as an int.
    int number = 0;
    std::memcpy(&number, address, sizeof number);
    return number;
}

void Value::SetEnum(int number) const
{
    std::memcpy(address, &number, sizeof number);
}

std::string ValueType::Name() const
{
    return ReadableName(*id);
}

void AppendFields(std::vector<Field>& fields, std::string_view names, std::initializer_list<Value> values)
{
    // Names and values are paired by position with no check of their number, so `values` needs at
    // least as many entries as there are names.
    const Value* value = values.begin();
    for (const std::string_view name : Split(names, ','))
        fields.push_back({name, *value++});
}

const Field* FindField(const std::vector<Field>& fields, std::string_view name)
{
    // The result points into the caller's vector and is good only as long as that vector lives
    // unchanged.
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void ReadValue(Value value, const Node& node, SceneObject* from)
{
    switch (value.type->kind) {
    case Kind::Bool: value.As<bool>() = node.Bool(); break;
    case Kind::Int: value.As<int>() = node.Int(); break;
    case Kind::Long: value.As<std::int64_t>() = node.Long(); break;
    case Kind::Float: value.As<float>() = node.Float(); break;
    case Kind::Text: value.As<std::string>() = node.Text(); break;
    case Kind::Enum: value.SetEnum(ReadEnum(*value.type->enumeration, node)); break;
    case Kind::List: ReadList(value, node, from); break;
    case Kind::Map: ReadMap(value, node, from); break;
    case Kind::Record: ReadRecord(value, node, from); break;
    case Kind::Reference: ReadReference(value, node, from); break;
    case Kind::Custom: value.type->read(value.address, node, from); break;
    }
}

void ReadField(Vec2& value, const Node& node)
{
    value = ReadNumbers<2>(node);
}

void ReadField(Vec3& value, const Node& node)
{
    value = ReadNumbers<3>(node);
}

void ReadField(Vec4& value, const Node& node)
{
    value = ReadNumbers<4>(node);
}

void ReadField(Quat& value, const Node& node)
{
    // One number has to be caught here, since ReadNumbers would spread it over all three angles:
    // 90 means (0, 90, 0), not (90, 90, 90).
    value = Euler(node.IsScalar() ? Vec3(0, node.Float(), 0) : ReadNumbers<3>(node));
}

void ReadField(Color& value, const Node& node)
{
    if (node.IsList()) {
        // Three numbers get an alpha of 1. Any other count goes to the reader for four, which
        // refuses all but four.
        const Vec4 parts = node.children.size() == 3 ? Vec4(ReadNumbers<3>(node), 1) : ReadNumbers<4>(node);
        value = {parts.r, parts.g, parts.b, parts.a};
    } else {
        // A name is replaced by its catalogue entry, which is then read as hex digits as well.
        value = ReadHexColor(node.Text().starts_with('#') ? node : Content::Require("colors", node));
    }
}

void ReadField(Node& value, const Node& node)
{
    value = node;
}

Node WriteField(const Vec2& value)
{
    return WriteNumbers(value);
}

Node WriteField(const Vec3& value)
{
    return WriteNumbers(value);
}

Node WriteField(const Vec4& value)
{
    return WriteNumbers(value);
}

Node WriteField(const Quat& value)
{
    // Written as three angles, because ReadField would refuse a list of four numbers.
    return WriteNumbers(EulerAngles(value));
}

Node WriteField(const Color& value)
{
    return WriteNumbers(value.Rgba());
}

Node WriteField(const Node& value)
{
    return value;
}
