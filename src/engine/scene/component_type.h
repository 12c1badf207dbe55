#pragma once

#include "engine/scene/value.h"

class Component;

/// One of a component's `OPERATIONS`, bound to that component.
struct Operation {
    std::string_view name;
    std::function<void(const Node& argument)> call;
};

/// A component class that data can name.
struct ComponentType {
    /// The class's name without any namespace.
    std::string name;
    std::unique_ptr<Component> (*make)();
    std::vector<Field> (*fields)(Component&);
    std::vector<Operation> (*operations)(Component&);

    static bool Register(const std::type_info& id, ComponentType type);
    static const ComponentType* Find(std::string_view name);
    /// Null for a class that was never registered.
    static const ComponentType* Of(const Component& component);
};

std::vector<Field> FieldsOf(Component& component);
/// The class's name as data writes it.
std::string TypeNameOf(const Component& component);
/// Empty when the component has no such operation.
std::function<void(const Node& argument)> FindOperation(Component& component, std::string_view name);

/// At namespace scope, lets objects write `key: value` for `Type: {field: value}`, or with no field `Type: value`.
struct Shorthand {
    Shorthand(const char* key, const char* type, const char* field = nullptr);
};
