/*
 * Holds the component classes that data can name and finds them by name or by C++ type. `Register`
 * fills both indexes, and the free functions go from a component to its class's fields, name and
 * operations. A class that was never registered yields empty results, though its name can still be
 * told.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/component.h"
#include "engine/system/error.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    // Points into `byName`, whose entries stay at their addresses as the map grows.
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

Registry& Types()
{
    static Registry registry;
    return registry;
}

std::string PlainName(const std::type_info& id)
{
    const std::string name = ReadableName(id);
    // `Game::Door` becomes `Door`. Without a colon `rfind` gives `npos`, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

bool ComponentType::Register(const std::type_info& id, ComponentType type)
{
    type.name = PlainName(id);
    const auto [entry, isNew] = Types().byName.emplace(type.name, type);
    if (!isNew)
        throw Error("two component classes are named " + type.name);
    Types().byId[id] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component)
{
    // `typeid` sees the object's actual class, so an unregistered subclass is not found under its
    // registered base.
    const auto found = Types().byId.find(typeid(component));
    return found == Types().byId.end() ? nullptr : found->second;
}

std::vector<Field> FieldsOf(Component& component)
{
    const ComponentType* type = ComponentType::Of(component);
    return type ? type->fields(component) : std::vector<Field>();
}

std::string TypeNameOf(const Component& component)
{
    const ComponentType* type = ComponentType::Of(component);
    return type ? type->name : PlainName(typeid(component));
}

std::function<void(const Node& argument)> FindOperation(Component& component, std::string_view name)
{
    if (const ComponentType* type = ComponentType::Of(component)) {
        for (const Operation& operation : type->operations(component)) {
            if (operation.name == name)
                return operation.call;
        }
    }
    return {};
}
