/*
 * Turns a description from data into a plain tree in two passes. `Inherited` lays the named
 * templates under an object and its children and expands shorthand keys, while `$` parameters stay
 * as written. `Finish` then works from the outside in, putting in parameter values, multiplying
 * children that have `copies` and dropping null entries. The order matters, because a template's
 * text may use parameters that the object laid over it supplies.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/system/error.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {

/// Whatever nests deeper than this must contain itself.
constexpr int deepestNesting = 64;

// The pointers are kept as given, so they must outlive the table, as string literals do. A null
// `field` puts the value directly under the type.
struct Meaning {
    const char* type;
    const char* field;
};

std::map<std::string, Meaning>& Shorthands()
{
    // Built on first use, so `Shorthand` objects at namespace scope can register whatever order
    // the source files are initialised in.
    static std::map<std::string, Meaning> shorthands;
    return shorthands;
}

/// A map that stands where `content` stood and holds it under another key.
Node Wrapped(Node content, const std::string& innerKey)
{
    Node map;
    map.kind = Node::Kind::Map;
    map.file = content.file;
    map.line = content.line;
    map.key = std::exchange(content.key, innerKey);
    map.children.push_back(std::move(content));
    return map;
}

Node WithoutShorthand(Node entry)
{
    const auto shorthand = Shorthands().find(entry.key);
    if (shorthand == Shorthands().end())
        return entry;
    entry.key = shorthand->second.type;
    return shorthand->second.field ? Wrapped(std::move(entry), shorthand->second.field) : entry;
}

bool Mentions(const Node& node, const std::string& parameter)
{
    return node.text == parameter
        || std::ranges::any_of(node.children, [&](const Node& child) { return Mentions(child, parameter); });
}

/// A parameter that the template does not know and that nothing uses is a slip of the pen.
void CheckParameters(const Node& object, const Node& base)
{
    const Node* given = object.Find("with");
    // Parameters on their own are meant to be mixed into something else.
    if (!given || (object.children.size() == 1 && base.children.empty()))
        return;
    const Node* declared = base.Find("with");
    for (const Node& parameter : given->Entries()) {
        const std::string use = '$' + parameter.key;
        if (!(declared && declared->Find(parameter.key)) && !Mentions(base, use) && !Mentions(object, use))
            parameter.Fail(fmt::format("nothing uses the parameter '{}'", parameter.key));
    }
}

/// Lays templates under an object and its children, and spells out their shorthands.
Node Inherited(const Node& description, int depth)
{
    if (description.IsNull())
        return description;
    // A bare name stands for an object that merely extends it: `lamp: Lantern` is read as `lamp:
    // {extends: Lantern}`.
    if (description.IsScalar())
        return Inherited(Wrapped(description, "extends"), depth);

    Node object = Wrapped(Node(), "");
    object.children.clear();
    Node base = object;
    for (const Node& entry : description.Entries()) {
        if (entry.key == "extends") {
            // Following `extends` raises the depth by one; children keep their parent's. A
            // template whose child extends that same template thus climbs each round and fails at
            // 65 instead of recursing without end.
            if (depth > deepestNesting)
                entry.Fail(fmt::format("'{}' contains itself", entry.text));
            for (const Node& name : entry.IsList() ? entry.children : std::vector{entry})
                base.Merge(Inherited(Content::Require(Template::catalogue, name), depth + 1));
            continue;
        }
        Node own = WithoutShorthand(entry);
        if (own.key == "children") {
            std::ranges::transform(entry.Entries(), own.children.begin(),
                                   [&](const Node& child) { return Inherited(child, depth); });
        }
        // After expansion two entries can share a key, such as a shorthand beside its full type,
        // so they are merged into one.
        if (Node* known = object.Find(own.key))
            known->Merge(own);
        else
            object.children.push_back(std::move(own));
    }
    // Must come before the merge below, since the check needs the object's own entries apart from
    // those of its templates.
    CheckParameters(object, base);
    object.key = description.key;
    object.file = description.file;
    object.line = description.line;
    if (base.children.empty())
        return object;
    base.Merge(object);
    return base;
}

struct Scope {
    const Node* parameters;
    const Scope* outer;
    int depth;
};

void Substitute(Node& node, const Scope* scope)
{
    // Children go first, so a value put in below is not searched again. It needs no second pass:
    // `Finish` has already resolved it in the outer scope.
    for (Node& child : node.children)
        Substitute(child, scope);
    if (!node.text.starts_with('$'))
        return;
    const std::string name = node.text.substr(1);
    // A doubled sign is an escape: `$$5` becomes the literal text `$5`.
    if (name.starts_with('$')) {
        node.text = name;
        return;
    }
    while (scope && !scope->parameters->Find(name))
        scope = scope->outer;
    if (!scope)
        node.Fail(fmt::format("the parameter '{}' is not given", name));
    // The assignment would also bring the parameter's own key and turn `speed: $fast` into an
    // entry named `fast`.
    std::string key = std::move(node.key);
    node = (*scope->parameters)[name];
    node.key = std::move(key);
}

Node Take(Node& map, std::string_view key)
{
    const auto place = std::ranges::find(map.children, key, &Node::key);
    if (place == map.children.end())
        return {};
    Node taken = std::move(*place);
    map.children.erase(place);
    return taken;
}

void FinishChildren(Node& children, const Scope* scope);

/// Puts in the parameters' values, and drops what was struck out with `~`.
void Finish(Node& object, const Scope* outer)
{
    Node parameters = Take(object, "with");
    // Resolved before this object's own scope exists, so `with: {size: $size}` passes on the
    // surrounding `size` rather than referring to itself.
    Substitute(parameters, outer);
    const Scope scope{&parameters, outer, outer ? outer->depth + 1 : 0};
    if (scope.depth > deepestNesting)
        object.Fail(fmt::format("'{}' contains itself", object.key));
    for (Node& entry : object.children) {
        if (entry.key == "children")
            FinishChildren(entry, &scope);
        else
            Substitute(entry, &scope);
    }
    // Comes after substitution, so a parameter whose value is null strikes its entry out as well.
    std::erase_if(object.children, [](const Node& entry) { return entry.IsNull(); });
}

void FinishChildren(Node& children, const Scope* scope)
{
    // The old list is moved out first, because the loop appends to the very vector it would
    // otherwise be walking.
    for (Node& child : std::exchange(children.children, {})) {
        if (child.IsNull())
            continue;
        Node copies = Take(child, "copies");
        if (copies.IsNull()) {
            Finish(children.children.emplace_back(std::move(child)), scope);
            continue;
        }
        if (copies.IsScalar())
            Substitute(copies, scope);
        for (const Node& changes : copies.Items()) {
            Node& copy = children.children.emplace_back(child);
            // An item `[1, 2]` is short for `at: [1, 2]`; any other item may itself extend
            // templates.
            copy.Merge(changes.IsList() ? Wrapped(changes, "at") : Inherited(changes, 0));
            copy.key = child.key;
            Finish(copy, scope);
        }
    }
}

} // namespace

Shorthand::Shorthand(const char* key, const char* type, const char* field)
{
    Shorthands()[key] = {type, field};
}

Node ObjectBlueprint(const Node& description)
{
    Node object = Inherited(description, 0);
    Finish(object, nullptr);
    return object;
}

Node SceneBlueprint(const std::string& sceneName)
{
    const std::string path = "scenes/" + sceneName + ".yaml";
    if (!Content::HasFile(path))
        throw Error(fmt::format("there is no scene '{}'", sceneName));
    Node objects = Content::File(path);
    objects.key = "";
    // Hung under a nameless object, the top-level objects take the same path as nested ones,
    // `copies` included.
    Node scene = ObjectBlueprint(Wrapped(std::move(objects), "children"));
    return Take(scene, "children");
}
