/*
 * Reads sprites from content and writes them back by name. `ReadField` takes a map as a
 * description on the spot, an empty node as no sprite, and anything else as a name.
 * `Sprite::Named` wraps its name in a node and takes the same path.
 */
#include "engine/widgets/sprite.h"

#include "engine/scene/content.h"
#include "engine/scene/reflection.h"
#include "engine/widgets/theme.h"

namespace {

char32_t RequireIcon(const Node& name)
{
    const std::optional<char32_t> icon = Theme::Get().FindIcon(name.Text());
    if (!icon)
        name.Fail("there is no sprite or icon named '" + name.Text() + "'");
    return *icon;
}

std::string CheckedName(const Node& description, std::string_view key, std::string_view catalogue)
{
    const Node* name = description.Find(key);
    // A key that is left out gives an empty name, so it counts as not set.
    return name ? Content::Require(catalogue, *name).key : "";
}

Sprite Described(const Node& description)
{
    description.AllowKeys(
        {"icon", "text", "color", "model", "material", "yaw", "pitch", "overhead", "smallest", "modelScale"});
    Sprite sprite;
    if (const Node* icon = description.Find("icon"))
        sprite.icon = RequireIcon(*icon);
    sprite.text = Read(description, "text", sprite.text);
    sprite.color = Read(description, "color", sprite.color);
    // The model's name serves as the sprite's own until `ReadField` replaces it with a catalogue
    // or icon name.
    sprite.name = sprite.model = CheckedName(description, "model", "models");
    sprite.material = CheckedName(description, "material", "materials");
    sprite.yaw = Read(description, "yaw", sprite.yaw);
    sprite.pitch = Read(description, "pitch", sprite.pitch);
    sprite.overhead = Read(description, "overhead", sprite.overhead);
    sprite.smallest = Read(description, "smallest", sprite.smallest);
    sprite.modelScale = Read(description, "modelScale", sprite.modelScale);
    if (!sprite)
        description.Fail("a sprite needs an icon, a text, a model or an overhead area");
    return sprite;
}

} // namespace

Sprite Sprite::Named(std::string_view name)
{
    return Read<Sprite>(Node::Scalar(std::string(name)));
}

void ReadField(Sprite& sprite, const Node& node)
{
    // Starts from an empty sprite, so nothing of the old value survives.
    sprite = node.IsMap() ? Described(node) : Sprite();
    if (node.IsMap() || node.IsNull())
        return;
    // The catalogue comes first, so its entry wins over an icon of the same name.
    if (const Node* description = Content::Find(Sprite::catalogue, node.Text()))
        sprite = Described(*description);
    else
        sprite.icon = RequireIcon(node);
    // Set last, since `Described` fills in the model's name; `WriteField` writes this one back.
    sprite.name = node.Text();
}

Node WriteField(const Sprite& sprite)
{
    return sprite ? Node::Scalar(sprite.name) : Node();
}
