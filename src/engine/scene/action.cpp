/*
 * Turns text from data into a bound operation and runs it by name. ReadField finds the component
 * and checks the operation while the data is read, so a wrong name fails there, with its place,
 * and not at the first Run.
 */
#include "engine/scene/action.h"

#include "engine/scene/component_type.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"

#include <fmt/format.h>

void Action::Run(const Node& value) const
{
    if (target)
        Guarded([&] { FindOperation(*target, operation)(value); });
}

void ReadField(Action& action, const Node& node, SceneObject* from)
{
    action = {};
    if (node.IsNull())
        return;
    constexpr size_t none = std::string::npos;
    const std::string& text = node.Text();
    const size_t space = text.find(' ');
    const std::string call = text.substr(0, space);
    const size_t colon = call.find(':');
    const size_t dot = call.rfind('.');
    if (dot == none || (colon != none && dot < colon))
        node.Fail(fmt::format("'{}' is not of the form Type.Operation", text));
    // In `Lamp:Light.Toggle 3` the colon is at 4 and the dot at 10, so the type is the 5
    // characters from 5, `Light`. Without a colon, `none + 1` wraps round to 0 and the type starts
    // the text.
    const std::string type = call.substr(colon + 1, dot - (colon + 1));

    const auto hasType = [&](SceneObject& object) { return ComponentNamed(object, type) != nullptr; };
    // Without an object's name, the type itself serves as the name to look up.
    const SceneObject* owner =
        LookUp(from ? *from : Scenes::Root(), colon == none ? type : call.substr(0, colon), hasType);
    if (!owner)
        node.Fail(fmt::format("no {} is in reach of '{}'", type, text));
    action.target = ComponentNamed(*owner, type);
    action.operation = call.substr(dot + 1);
    if (!FindOperation(*action.target, action.operation))
        node.Fail(fmt::format("{} has no operation '{}'", type, action.operation));
    if (space != none)
        action.argument = Node::Parse(text.substr(space + 1), node.Place());
}

Node WriteField(const Action& action)
{
    return action ? Node::Scalar(TypeNameOf(*action.target) + '.' + action.operation) : Node();
}
