#pragma once

#include "engine/scene/node.h"
#include "engine/scene/scatter.h"
#include "engine/scene/scene_object.h"

#include <span>

/// Makes objects from blueprints. All of them exist before any field is read, so references may point either way.
class SceneBuilder {
public:
    /// The new children of `parent`, with their fields set but still dormant. Bad content throws and leaves nothing.
    static std::vector<SceneObject*> Build(std::span<const Node> blueprints, SceneObject& parent);
    /// Wakes what was built, which creates its components.
    static void Activate(const std::vector<SceneObject*>& objects);

private:
    /// An object that waits for its fields or, with a scatter rule, the parent that waits for the scattered copies.
    struct Pending {
        SceneObject* object;
        const Node* blueprint;
        bool isScatter;
    };

    void Plan(std::span<const Node> blueprints, SceneObject& parent, std::vector<Pending>& pending);
    SceneObject& Make(const Node& blueprint, SceneObject& parent, std::vector<Pending>& pending);
    void Fill(std::span<const Pending> pending);
    void ScatterCopies(const Node& blueprint, SceneObject& parent);
    void NoteClearing(const SceneObject& object, const Node& blueprint);
    static void Place(SceneObject& object, const Node& blueprint);
    static void ReadComponents(SceneObject& object, const Node& blueprint);

    Clearings clearings;
};
