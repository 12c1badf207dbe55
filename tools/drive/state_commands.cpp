// The commands that let time pass and that read and change fields.

#include "drive/driver.h"
#include "engine/scene/action.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"

#include <fmt/format.h>

namespace {

using Arguments = DriverCommand::Arguments;

std::string WaitSeconds(Driver& driver, const Arguments& arguments)
{
    driver.Wait(arguments.Number(0));
    return {};
}

std::string UntilScene(Driver& driver, const Arguments& arguments)
{
    // The name must match exactly. On failure the message gives the scene that is active by then,
    // which shows where the game got stuck.
    if (!driver.WaitUntil([&] { return Scenes::ActiveName() == arguments[0]; }, 60))
        throw Error("after a minute the scene is still " + Scenes::ActiveName());
    return {};
}

std::string Get(Driver& driver, const Arguments& arguments)
{
    std::string json;
    // Turned into text during the visit, so nothing of the field is held on to afterwards.
    driver.VisitField(arguments[0], [&](Value value) { json = ToJson(value); });
    return json;
}

std::string Set(Driver& driver, const Arguments& arguments)
{
    // The remaining words are joined before parsing, so a value may contain spaces. `ReadValue`
    // writes through the visited value into the live component.
    driver.VisitField(arguments[0], [&](Value value) { ReadValue(value, Node::Parse(arguments.From(1), "value")); });
    return {};
}

std::string Call(Driver& /*driver*/, const Arguments& arguments)
{
    // The operation and its argument go in as one scalar, and the reader for `Action` takes them
    // apart.
    Read<Action>(Node::Scalar(arguments.From(0))).Run();
    return {};
}

std::string Inspect(Driver& driver, const Arguments& arguments)
{
    // Unlike `tap` or `walk-to`, this also finds inactive objects, whose state is often the
    // question.
    const SceneObject& object = driver.Target(arguments[0], Inactive::Include);
    // World values, so a child shows its place in the scene and not its offset from its parent.
    Transform world = object.World();
    std::string text =
        fmt::format("{}\n  active: {}\n  layer: {}\n  position: {}\n  rotation: {}\n  scale: {}", object.Path(),
                    object.IsActive(), object.GetLayer().Name(), ToJson(ValueOf(world.position)),
                    ToJson(ValueOf(world.rotation)), ToJson(ValueOf(world.scale)));
    // Disabled components are listed too, with a mark. Each entry starts with its own line break,
    // so the text ends without one, as a handler's result must.
    for (const auto& component : object.Components()) {
        text += fmt::format("\n  {}{}", TypeNameOf(*component), component->IsEnabled() ? "" : " (disabled)");
        for (const Field& field : FieldsOf(*component))
            text += fmt::format("\n    {}: {}", field.name, ToJson(field.value));
    }
    return text;
}

// `set` and `call` have no upper limit because they join their last words into one text.
const DriverCommand commands[] = {
    {"wait SECONDS", 1, 1, WaitSeconds},
    {"until-scene NAME", 1, 1, UntilScene},
    {"get Type.field", 1, 1, Get},
    {"set Type.field VALUE", 2, SIZE_MAX, Set},
    {"call Type.Operation [ARGUMENT]", 1, SIZE_MAX, Call},
    {"inspect TARGET", 1, 1, Inspect},
};

} // namespace
