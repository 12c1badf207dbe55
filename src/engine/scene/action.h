#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// An operation that data has bound to, such as a button's click. It is written `Type.Operation` for the nearest
/// component of that type, `Object:Type.Operation` to name the object, and may end with an argument after a space.
class Action {
public:
    explicit operator bool() const { return target != nullptr; }

    /// Does nothing when unbound or when the target is gone. An exception is logged.
    void Run() const { Run(argument); }
    void Run(const Node& value) const;

private:
    friend void ReadField(Action& action, const Node& node, SceneObject* from);
    friend Node WriteField(const Action& action);

    Ref<Component> target;
    std::string operation;
    Node argument;
};

void ReadField(Action& action, const Node& node, SceneObject* from);
Node WriteField(const Action& action);
