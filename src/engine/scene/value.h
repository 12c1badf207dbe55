#pragma once

#include "engine/scene/enums.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"

#include <functional>
#include <memory>
#include <typeinfo>

class SceneObject;
class Tracked;
struct ValueType;

/// A variable of any describable type, seen without knowing that type at compile time.
struct Value {
    void* address = nullptr;
    const ValueType* type = nullptr;

    /// `T` is the C++ type of the kind; an `Enum` is read and written through `GetEnum` and `SetEnum`.
    template <class T>
    T& As() const
    {
        return *static_cast<T*>(address);
    }
    int GetEnum() const;
    void SetEnum(int number) const;
};

struct Field {
    std::string_view name;
    Value value;
};

/// How to walk the values of one C++ type. Only the members of its kind are set.
struct ValueType {
    enum class Kind { Bool, Int, Long, Float, Text, Enum, List, Map, Record, Reference, Custom };
    /// The key is empty in a list.
    using ElementVisitor = std::function<void(Value key, Value element)>;

    /// The C++ name, such as "HolesManager::StorageRes".
    std::string Name() const;

    Kind kind = Kind::Custom;
    const std::type_info* id = nullptr;

    const EnumInfo* enumeration = nullptr;

    const ValueType& (*key)() = nullptr;
    const ValueType& (*element)() = nullptr;
    void (*clear)(void* self) = nullptr;
    void (*forEach)(void* self, const ElementVisitor& visit) = nullptr;
    /// Lets `fill` set a default element, then adds it.
    void (*add)(void* self, const ElementVisitor& fill) = nullptr;

    std::vector<Field> (*fields)(void* self) = nullptr;

    /// False when the candidate is not of the type referred to.
    bool (*bind)(void* self, Tracked* candidate) = nullptr;
    Tracked* (*target)(void* self) = nullptr;

    void (*read)(void* self, const Node& node, SceneObject* from) = nullptr;
    Node (*write)(void* self) = nullptr;
};

/// Sets a value from data. References are looked up from `from`; a record keeps the fields that data leaves out.
void ReadValue(Value value, const Node& node, SceneObject* from = nullptr);
/// One line of JSON; enumerations are numbers and references are paths.
std::string ToJson(Value value);
const Field* FindField(const std::vector<Field>& fields, std::string_view name);

// Any other type becomes a field by having `void ReadField(T&, const Node&)`, with a third parameter
// `SceneObject* from` if it needs one, and if it is worth showing `Node WriteField(const T&)`.
void ReadField(Vec2& value, const Node& node);
/// `[x, y, z]`, or one number for all three.
void ReadField(Vec3& value, const Node& node);
void ReadField(Vec4& value, const Node& node);
/// A yaw, or `[pitch, yaw, roll]`.
void ReadField(Quat& value, const Node& node);
/// `"#RRGGBB"`, `"#RRGGBBAA"`, a list of three or four numbers, or a name from data/colors.
void ReadField(Color& value, const Node& node);
/// Keeps the data as it is.
void ReadField(Node& value, const Node& node);
Node WriteField(const Vec2& value);
Node WriteField(const Vec3& value);
Node WriteField(const Vec4& value);
Node WriteField(const Quat& value);
Node WriteField(const Color& value);
Node WriteField(const Node& value);
