/*
 * Runs the game inside this process and lets scripts steer it. Launch builds an engine from the
 * stored setup and starts the game, Frame moves it on by a fixed step, and Kill takes everything
 * down again so that Launch can follow. Exceptions that the game logs are held back and thrown by
 * FailOnException at the end of a step. Run splits a script into lines and hands each to a
 * DriverCommand found by its first word. Commands reach the game's objects through Target and
 * their fields through VisitField, which follows a dotted path by reflection.
 */
#include "drive/driver.h"

#include "desktop/live_display.h"
#include "desktop/sound/speakers.h"
#include "drive/temp_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/content.h"
#include "engine/scene/lookup.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/error.h"
#include "engine/system/input.h"
#include "engine/system/strings.h"
#include "game/core/start_up.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace {

// Held inside a function so that it exists as soon as the first command registers, whatever the
// order in which static objects are set up. The keys are views into the usage texts, which must
// live as long as the table.
std::map<std::string_view, const DriverCommand*>& Commands()
{
    static std::map<std::string_view, const DriverCommand*> commands;
    return commands;
}

void VisitInside(Value value, std::span<const std::string_view> steps, const std::function<void(Value)>& visit);

void VisitAmong(const std::vector<Field>& fields, std::span<const std::string_view> steps,
                const std::function<void(Value)>& visit)
{
    // Takes the first step, so the caller must pass at least one.
    const Field* field = FindField(fields, steps.front());
    if (!field)
        throw Error(fmt::format("there is no field '{}'", steps.front()));
    VisitInside(field->value, steps.subspan(1), visit);
}

// An enumeration key matches by its name or by its JSON form. A text key is compared as it is,
// because JSON would put quotes around it.
bool IsKey(Value key, std::string_view text)
{
    if (key.type->enumeration && key.type->enumeration->NameOf(key.GetEnum()) == text)
        return true;
    return (key.type->kind == ValueType::Kind::Text ? key.As<std::string>() : ToJson(key)) == text;
}

// Follows the steps one value at a time and calls `visit` on what the last one reaches. A value
// with fields is tried first, then a reference to a component, then a container. A reference that
// is null or leads to something else falls through to the container case.
void VisitInside(Value value, std::span<const std::string_view> steps, const std::function<void(Value)>& visit)
{
    if (steps.empty())
        return visit(value);
    if (value.type->fields)
        return VisitAmong(value.type->fields(value.address), steps, visit);
    if (auto* component = value.type->target ? dynamic_cast<Component*>(value.type->target(value.address)) : nullptr)
        return VisitAmong(FieldsOf(*component), steps, visit);

    bool isFound = false;
    if (value.type->forEach) {
        value.type->forEach(value.address, [&, index = 0](Value key, Value element) mutable {
            // Containers with keys are searched by key, others by position from 0, so
            // `list.2.count` is the count of the third element. The search does not stop at a
            // match, so every element that matches is visited.
            if (key.type ? IsKey(key, steps.front()) : std::to_string(index++) == steps.front()) {
                isFound = true;
                VisitInside(element, steps.subspan(1), visit);
            }
        });
    }
    // Also reached when steps are left over for a plain value, such as a number.
    if (!isFound)
        throw Error(fmt::format("there is nothing at '{}'", steps.front()));
}

std::vector<SceneObject*> AllWhere(const std::function<bool(SceneObject&)>& test, Inactive inactive)
{
    std::vector<SceneObject*> found;
    // The test answers false every time, so the search for a first match goes through the whole
    // tree and collects on the way.
    Scenes::Root().FindFirst(
        [&](SceneObject& object) {
            if (test(object))
                found.push_back(&object);
            return false;
        },
        inactive);
    return found;
}

/// Whether the last name of a path is the object's and the earlier ones are those of ancestors.
bool Matches(const SceneObject& object, std::span<const std::string_view> path)
{
    if (object.Name() != path.back())
        return false;
    // Counts the names still to be found, from the last backwards, and lets ancestors in between
    // go unnamed. For `a/c` and an object c under b under a, b leaves the count at 1 and a brings
    // it to 0. The path must not be empty.
    size_t left = path.size() - 1;
    for (const SceneObject* above = object.Parent(); above && left > 0; above = above->Parent())
        left -= above->Name() == path[left - 1] ? 1 : 0;
    return left == 0;
}

} // namespace

Driver::Driver(Options launchOptions)
    : options(std::move(launchOptions))
{
    // Without a folder of its own the driver makes a temporary one and keeps it across launches.
    // This has to happen before the setup is drawn from the options.
    if (options.userFolder.empty()) {
        ownFolder = std::make_unique<TempFolder>();
        options.userFolder = ownFolder->Path();
    }
    setup = options.EngineSetup();
}

Driver::~Driver()
{
    Kill();
}

void Driver::Launch()
{
    // A game that still runs is ended first, and its clock readings go into the setup that the new
    // engine starts from.
    Kill();
    log.clear();
    engine = std::make_unique<Engine>(setup);
    for (const auto& [path, text] : options.files)
        Content::AddFile(path, text);
    Log::SetEcho(options.echoLog);
    // Subscribed before the game starts, so that exceptions during start-up are caught as well.
    // The first one is kept for the report; later ones are found in the log.
    Log::MessageEvent().Subscribe(this, [this](const std::string& message, const std::string&, LogType type) {
        log.push_back({type, message});
        if (type == LogType::Exception && firstException.empty())
            firstException = message;
    });

    options.InstallServices();
    Screen::SetSize(Vec2(options.width, options.height));
    if (options.window) {
        window = std::make_unique<LiveDisplay>(Screen::Size(), *engine);
        speakers = std::make_unique<Speakers>();
    }
    if (options.beforeStart)
        options.beforeStart();
    // Without a named scene the game goes through its own start-up; otherwise that scene is
    // started directly.
    if (options.scene.empty())
        StartGame(*engine);
    else
        engine->Start(options.scene);
    FailOnException();
}

// Lets the engine close the game in its own way before it is torn down, which Kill alone does not
// do. The check comes last, so that everything is gone even when it throws.
void Driver::Close()
{
    if (engine)
        engine->Close();
    Kill();
    FailOnException();
}

void Driver::Kill()
{
    if (!engine)
        return;
    // The clocks are read while the engine still exists, so that the next launch goes on from
    // there.
    setup.millisecondsSinceBoot = Time::MillisecondsSinceBoot();
    setup.calendar = Time::Calendar();
    // The window was built on the engine, so it has to go before the engine does.
    speakers.reset();
    window.reset();
    offScreen.reset();
    engine.reset();
}

Engine& Driver::GetEngine() const
{
    if (!engine)
        throw Error("the game is not running");
    return *engine;
}

Display& Driver::GetDisplay()
{
    // The hidden display is made when it is first asked for and kept until Kill. With a window
    // open it is not needed.
    if (!window && !offScreen)
        offScreen = std::make_unique<Display>(Screen::Size(), DesktopWindow::Showing::OffScreen);
    return window ? *window : *offScreen;
}

void Driver::FailOnException()
{
    // Taken out as it is read, so an exception is reported once and cannot fail a later step. It
    // is dropped as well when exceptions are allowed.
    const std::string message = std::exchange(firstException, {});
    if (!message.empty() && !allowExceptions)
        throw Error("exception in the game: " + message);
}

void Driver::Frame()
{
    // When the window reports no further frame, the game is closed instead of advanced.
    if (window && !window->AwaitFrame(framesPerSecond))
        return Close();
    // The step is the same however long the frame really took, so game time depends on the number
    // of frames alone.
    GetEngine().Frame(1.0f / framesPerSecond);
    if (window) {
        speakers->Update();
        window->Present();
    }
    FailOnException();
    if (Application::Get().isQuitting)
        Close();
}

void Driver::Wait(float seconds)
{
    // Seconds are rounded to whole frames: at 60 frames a second, 0.1 makes 6 and 0.005 makes
    // none. A frame can close the game, hence the test before each.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0 && IsRunning(); --frames)
        Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last, so a wait of 0
    // seconds is a plain test.
    for (long frames = std::lround(seconds * framesPerSecond); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

// Joins what the lines print with line breaks, leaving out those that print nothing. The first
// failure ends the script, and its message begins with the line at fault.
std::string Driver::Run(const std::string& script)
{
    std::string output;
    for (const std::string_view line : Split(script, '\n')) {
        try {
            const std::string printed = line.starts_with('#') ? "" : RunLine(line);
            output += (output.empty() || printed.empty() ? "" : "\n") + printed;
        } catch (const std::exception& failure) {
            throw Error(fmt::format("{}: {}", line, failure.what()));
        }
    }
    return output;
}

std::string Driver::RunLine(std::string_view line)
{
    const auto words = Split(line, ' ');
    const DriverCommand* command = DriverCommand::Find(words.front());
    if (!command)
        throw Error("unknown command");
    DriverCommand::Arguments arguments;
    for (const std::string_view word : std::span(words).subspan(1))
        arguments.emplace_back(word);
    if (arguments.size() < command->fewestArguments || arguments.size() > command->mostArguments)
        throw Error(fmt::format("write it as '{}'", command->usage));
    // Called for its error when no game is running. It comes after the checks of the name and the
    // arguments, so those mistakes are reported first.
    GetEngine();
    std::string printed = command->run(*this, arguments);
    // An exception that the game logged during the command makes the command itself fail.
    FailOnException();
    return printed;
}

// Looks for the name as a path of objects first and, when that finds nothing, for objects with a
// component of that name.
SceneObject& Driver::Target(const std::string& name, Inactive inactive) const
{
    const auto path = Split(name, '/');
    auto found = AllWhere([&](SceneObject& object) { return !path.empty() && Matches(object, path); }, inactive);
    if (found.empty())
        found = AllWhere([&](SceneObject& object) { return ComponentNamed(object, name) != nullptr; }, inactive);
    if (found.empty())
        throw Error(fmt::format("there is no {}object '{}'", inactive == Inactive::Skip ? "active " : "", name));

    const auto players = Scenes::FindTagged("Player");
    // Active objects come before inactive ones, and among equals the one nearest to the first
    // player wins. Without a player the distances are all 0, so the first one found is taken.
    return **std::ranges::min_element(found, {}, [&](const SceneObject* object) {
        return std::pair(!object->IsActive(),
                         players.empty() ? 0 : Distance(object->Position(), players[0]->Position()));
    });
}

Component& Driver::FirstComponent(const std::string& type)
{
    const auto hasOne = [&](SceneObject& object) { return ComponentNamed(object, type) != nullptr; };
    // Inactive objects are searched too, so a field can be reached while its owner is switched
    // off.
    const SceneObject* owner = Scenes::Root().FindFirst(hasOne, Inactive::Include);
    if (!owner)
        throw Error(fmt::format("there is no component '{}'", type));
    return *ComponentNamed(*owner, type);
}

void Driver::VisitField(const std::string& path, const std::function<void(Value)>& visit) const
{
    const auto steps = Split(path, '.');
    // The first step names the component's type and the rest lead into it, so fewer than two steps
    // name no field.
    if (steps.size() < 2)
        throw Error("name a field as Type.field");
    VisitAmong(FieldsOf(FirstComponent(std::string(steps.front()))), std::span(steps).subspan(1), visit);
}

float DriverCommand::Arguments::Number(size_t index) const
{
    const std::string place = "argument " + std::to_string(index + 1);
    Node word = Node::Scalar(at(index));
    // The node keeps a pointer to this text, so it must outlive the conversion. Index 0 is given
    // as `argument 1`, the way a person counts.
    word.file = &place;
    word.line = 1;
    return word.Float();
}

// Puts the words from the index onwards back together, for an argument that has spaces in it. The
// index may equal the number of words, which gives an empty text, but not exceed it.
std::string DriverCommand::Arguments::From(size_t index) const
{
    return fmt::to_string(fmt::join(std::span(*this).subspan(index), " "));
}

DriverCommand::DriverCommand(const char* usageText, size_t fewest, size_t most, Handler handler)
    : usage(usageText)
    , fewestArguments(fewest)
    , mostArguments(most)
    , run(handler)
{
    // The first word of the usage is the command's name, and a second command of the same name
    // takes the place of the first. The table holds the address, so the object must stay where it
    // is.
    Commands()[Split(usage, ' ').front()] = this;
}

const DriverCommand* DriverCommand::Find(std::string_view name)
{
    const auto found = Commands().find(name);
    return found == Commands().end() ? nullptr : found->second;
}

std::string DriverCommand::AllUsages()
{
    std::string text;
    // The map is ordered by name, so the list comes out in alphabetical order.
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {}\n", command->usage);
    return text;
}
