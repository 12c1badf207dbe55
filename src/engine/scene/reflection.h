/*
 * Builds a `ValueType` for each describable C++ type, so that data can be read into variables
 * through type-erased functions. `TypeOf` makes the description on first use by choosing a kind in
 * `MakeValueType`, and `ValueOf` pairs it with the address of a variable. `Describe` runs the
 * visitor methods of a class to collect its fields and operations, and registration hands those
 * collectors to `ComponentType` during static initialization. Values and operations point into the
 * object they were made from, so they must not outlive it.
 */
#pragma once

// Turns the lists of fields.h into run-time descriptions. For source files only: it is the heavy half.

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

#include <cstdint>
#include <map>
#include <optional>

/// In the source file of each component class that data may name. What its `Ref` fields refer to must be included.
#define REGISTER_COMPONENT(...) BURROW_FOR_EACH(BURROW_REGISTER, __VA_ARGS__)
// The initializer of an otherwise unused constant does the registering, so it happens as the
// program loads and needs no call.
#define BURROW_REGISTER(Type)                                                                                          \
    [[maybe_unused]] static const bool BURROW_UNIQUE(__COUNTER__) = Describe::Register<Type>();
// The extra step lets `__COUNTER__` expand to its number first; `##` would otherwise paste the
// bare word and every name would be the same.
#define BURROW_UNIQUE(number) BURROW_JOIN(isRegistered, number)
#define BURROW_JOIN(a, b) a##b

// Declared early because `ValueOf` needs it, while its definition depends on everything below.
template <class T>
const ValueType& TypeOf();

template <class T>
Value ValueOf(T& variable)
{
    return {&variable, &TypeOf<T>()};
}

/// Any describable type from data: `Read<Vec3>(node)`, `Read<MyRecord>(node)`.
template <class T>
T Read(const Node& node)
{
    T value{};
    ReadValue(ValueOf(value), node);
    return value;
}

/// The value under a key, or the fallback when the key is absent.
template <class T>
T Read(const Node& map, std::string_view key, T fallback)
{
    // Only an absent key, or a node that is no map, leaves the fallback alone. A key with a null
    // value is still read.
    if (const Node* node = map.Find(key))
        ReadValue(ValueOf(fallback), *node);
    return fallback;
}

/// Pairs a comma-separated list of names with their values.
void AppendFields(std::vector<Field>& fields, std::string_view names, std::initializer_list<Value> values);

/// The friend through which the private lists of a class are read.
struct Describe {
    // Passed to `VisitFields`, which calls it with its names and variables and may call `Inherit`
    // to add the fields of a base class.
    struct FieldList {
        std::vector<Field> fields;

        template <class... Types>
        void operator()(const char* names, Types&... variables)
        {
            AppendFields(fields, names, {ValueOf(variables)...});
        }
        template <class Base>
        void Inherit(Base& base)
        {
            // A base without a list of its own lands in the `long` overload and adds nothing.
            Visit(base, *this, 0);
        }
    };

    struct OperationList {
        std::vector<Operation> operations;

        template <class Self, class Method>
        void operator()(const char* name, Self& self, Method method)
        {
            // The object is held by reference and the method pointer by value, so the operation is
            // valid only while the object lives. Its argument is converted at the time of the
            // call.
            operations.push_back({name, [&self, method](const Node& argument) { Call(self, method, argument); }});
        }
    };

    // Callers pass 0, an int, so this overload wins whenever `VisitFields` compiles; otherwise it
    // drops out and the `long` one is taken. The return type tells which it was, and `Record`
    // reads that without running anything.
    template <class T>
    static auto Visit(T& self, FieldList& list, int) -> decltype(self.VisitFields(list), std::true_type())
    {
        self.VisitFields(list);
        return {};
    }
    template <class T>
    static auto Visit(T& self, OperationList& list, int) -> decltype(self.VisitOperations(list), std::true_type())
    {
        self.VisitOperations(list);
        return {};
    }
    template <class T, class List>
    static std::false_type Visit(T& /*self*/, List& /*list*/, long)
    {
        return {};
    }

    template <class T>
    static std::vector<Field> Fields(T& self)
    {
        FieldList list;
        Visit(self, list, 0);
        // A member of a local is not moved by itself on return, so without this the vector would
        // be copied.
        return std::move(list.fields);
    }

    template <class Self, class Method>
    static void Call(Self& self, Method method, [[maybe_unused]] const Node& argument)
    {
        // A method without parameters ignores the node; otherwise the node is read as the type of
        // its one parameter.
        if constexpr (std::is_invocable_v<Method, Self&>)
            (self.*method)();
        else
            (self.*method)(Read<decltype(ParameterOf(method))>(argument));
    }
    // Never defined, as it serves only inside `decltype`. It strips const and reference, so a
    // method taking `const Vec3&` has its argument read into a plain `Vec3`.
    template <class Result, class Class, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));

    template <class T>
    static bool Register()
    {
        // The functions cast `Component&` down to `T` unchecked, so they may only be given objects
        // that really are a `T`.
        return ComponentType::Register(typeid(T),
                                       {{},
                                        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        [](Component& self) { return Fields(static_cast<T&>(self)); },
                                        [](Component& self) {
                                            OperationList list;
                                            Visit(static_cast<T&>(self), list, 0);
                                            return std::move(list.operations);
                                        }});
    }
};

template <class T>
concept Record = decltype(Describe::Visit(std::declval<T&>(), std::declval<Describe::FieldList&>(), 0))::value;

// A `ReadField` overload must be declared before its type is first described, because the answer
// to a concept must not change within a program.
template <class T>
concept ReadsAlone = requires(T& value, const Node& node)
{
    ReadField(value, node);
};

template <class T>
concept ReadsInScene = requires(T& value, const Node& node, SceneObject* from)
{
    ReadField(value, node, from);
};

// Null means no value. Otherwise a fresh value is put in place first and then filled, so nothing
// of the former content remains.
template <class T>
void ReadField(std::optional<T>& value, const Node& node, SceneObject* from)
{
    value.reset();
    if (!node.IsNull())
        ReadValue(ValueOf(value.emplace()), node, from);
}

// The tag is a null pointer that only lets overload resolution pick out `T`; it is never followed.
template <class T>
void FillValueType(ValueType& type, Ref<T>* /*tag*/)
{
    type.kind = ValueType::Kind::Reference;
    type.bind = [](void* self, Tracked* candidate) {
        // The reference is assigned even when the candidate is not a `T`: it then becomes empty
        // and the answer is false.
        return (*static_cast<Ref<T>*>(self) = dynamic_cast<T*>(candidate)) != nullptr;
    };
    type.target = [](void* self) { return dynamic_cast<Tracked*>(static_cast<Ref<T>*>(self)->Get()); };
}

template <class T>
void FillValueType(ValueType& type, std::vector<T>* /*tag*/)
{
    using List = std::vector<T>;
    type.kind = ValueType::Kind::List;
    // The function is stored, not called, so the element type is described only when somebody asks
    // for it.
    type.element = &TypeOf<T>;
    type.clear = [](void* self) { static_cast<List*>(self)->clear(); };
    type.forEach = [](void* self, const ValueType::ElementVisitor& visit) {
        // `std::vector<bool>` packs its elements and has no `bool&` to give, so the visitor sees a
        // copy and what it writes there is lost.
        if constexpr (std::is_same_v<T, bool>) {
            for (bool packed : *static_cast<List*>(self))
                visit({}, ValueOf(packed));
        } else {
            for (T& element : *static_cast<List*>(self))
                visit({}, ValueOf(element));
        }
    };
    type.add = [](void* self, const ValueType::ElementVisitor& fill) {
        // Filled before it joins the list, so a fill that throws leaves the list as it was.
        T element{};
        fill({}, ValueOf(element));
        static_cast<List*>(self)->push_back(std::move(element));
    };
}

template <class Key, class T>
void FillValueType(ValueType& type, std::map<Key, T>* /*tag*/)
{
    using Map = std::map<Key, T>;
    type.kind = ValueType::Kind::Map;
    type.key = &TypeOf<Key>;
    type.element = &TypeOf<T>;
    type.clear = [](void* self) { static_cast<Map*>(self)->clear(); };
    type.forEach = [](void* self, const ValueType::ElementVisitor& visit) {
        for (auto& entry : *static_cast<Map*>(self)) {
            // Map keys are const, so the visitor gets a copy; changing it does not rename the
            // entry.
            Key key = entry.first;
            visit(ValueOf(key), ValueOf(entry.second));
        }
    };
    type.add = [](void* self, const ValueType::ElementVisitor& fill) {
        Key key{};
        T element{};
        // The entry is stored after both halves are filled, and a key that is already there has
        // its value replaced.
        fill(ValueOf(key), ValueOf(element));
        (*static_cast<Map*>(self))[key] = std::move(element);
    };
}

template <class T>
void FillCustomType(ValueType& type)
{
    type.kind = ValueType::Kind::Custom;
    type.read = [](void* self, const Node& node, [[maybe_unused]] SceneObject* from) {
        // A type that has both forms of `ReadField` is read with the scene.
        if constexpr (ReadsInScene<T>)
            ReadField(*static_cast<T*>(self), node, from);
        else
            ReadField(*static_cast<T*>(self), node);
    };
    // Without a `WriteField` for the type, `write` is left unset.
    if constexpr (requires(const T& value) { WriteField(value); })
        type.write = [](void* self) { return WriteField(*static_cast<const T*>(self)); };
}

template <class T>
ValueType MakeValueType()
{
    using Kind = ValueType::Kind;
    ValueType type;
    type.id = &typeid(T);
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        type.kind = Kind::Int;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        type.kind = Kind::Long;
    } else if constexpr (std::is_same_v<T, float>) {
        type.kind = Kind::Float;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::Text;
    } else if constexpr (ReadsAlone<T> || ReadsInScene<T>) {
        // Tested before enums and records, so a type's own `ReadField` overrides its names or its
        // field list. `std::optional` comes this way too.
        FillCustomType<T>(type);
    } else if constexpr (NamedEnum<T>) {
        type.kind = Kind::Enum;
        type.enumeration = &DescribeEnum(T{});
    } else if constexpr (Record<T>) {
        type.kind = Kind::Record;
        type.fields = [](void* self) { return Describe::Fields(*static_cast<T*>(self)); };
    } else {
        FillValueType(type, static_cast<T*>(nullptr)); // No match here: `T` cannot be a field. See value.h.
    }
    return type;
}

template <class T>
const ValueType& TypeOf()
{
    // One description per type, kept in a static, so the addresses that `ValueOf` hands out stay
    // valid.
    static const ValueType type = MakeValueType<T>();
    return type;
}
