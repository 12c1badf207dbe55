/*
 * Loads the shipped scenes one after another in a single running game and builds the templates
 * that their components name, so that a broken one fails here. The two BuildNamedTemplates
 * overloads call each other to walk down through structures and containers to the template fields.
 */
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

void BuildNamedTemplates(Value value);

void BuildNamedTemplates(const std::vector<Field>& fields)
{
    for (const Field& field : fields)
        BuildNamedTemplates(field.value);
}

/// Templates that fields name are otherwise built only when the game first spawns them.
void BuildNamedTemplates(Value value)
{
    // Peek is called for the building it causes, and its result is dropped. A field that names no
    // template is passed over.
    if (*value.type->id == typeid(Asset<Template>) && value.As<Asset<Template>>())
        value.As<Asset<Template>>()->Peek<Component>();
    else if (value.type->fields)
        BuildNamedTemplates(value.type->fields(value.address));
    else if (value.type->forEach)
        value.type->forEach(value.address, [](Value /*key*/, Value element) { BuildNamedTemplates(element); });
}

TEST(ShippedContent, EverySceneLoadsAndRunsWithEveryTemplateItNames)
{
    TestGame game;
    game.Wait(8);
    for (const std::string& path : Content::Files("scenes")) {
        const std::string scene = std::filesystem::path(path).stem();
        SCOPED_TRACE(scene);
        if (scene == "health" || scene == "LoadScene")
            continue; // The start-up has been through these.
        Scenes::Load(scene);
        game.Wait(0.5f);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        // Components on inactive objects name templates too.
        for (Component* component : Scenes::FindComponents<Component>(Inactive::Include))
            BuildNamedTemplates(FieldsOf(*component));
    }
}

} // namespace
