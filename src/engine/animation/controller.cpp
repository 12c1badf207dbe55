/*
 * Reads a controller's description, with what it extends filled in, into lists of clips under the
 * parameters that play them. Clips for a model are checked against its joints on reading, so a
 * wrong name fails here and not in play.
 */
#include "engine/animation/controller.h"

#include "engine/graphics/model.h"
#include "engine/graphics/shapes/reading.h"

AnimatorController::AnimatorController(const Node& description)
{
    const Node node = Content::Extended(catalogue, description);
    node.AllowKeys({"extends", "model", "blend", "gaits", "always", "postures", "during", "once", "hold"});
    movesObjects = !node.Find("model");
    blendSeconds = node.Find("blend") ? ReadSize(node["blend"], 1)[0] : 0.15f;

    // Needs `movesObjects` to be set already. Bare pointers are kept, so the clips must outlive
    // the controller.
    const auto clipNamed = [&](const Node& name) {
        const Clip* clip = Asset<Clip>(name).Get();
        if (!movesObjects)
            clip->CheckAgainst(*Asset<Model>(node["model"]));
        return clip;
    };
    for (const Node& gait : ItemsOf(node, "gaits")) {
        gait.AllowKeys({"speed", "clip"});
        // Equal speeds would make Animator::GaitBlend divide by zero.
        if (!gaits.empty() && gait["speed"].Float() <= gaits.back().speed)
            gait.Fail("gaits go from the slowest to the fastest");
        gaits.push_back({gait["speed"].Float(), clipNamed(gait["clip"])});
    }
    for (const Node* name : OneOrMany(node, "always"))
        always.push_back(clipNamed(*name));
    for (const Node& cue : EntriesOf(node, "postures"))
        postures.push_back({cue.key, clipNamed(cue)});
    for (const Node& cue : EntriesOf(node, "during"))
        during.push_back({cue.key, clipNamed(cue)});
    for (const Node& cue : EntriesOf(node, "once"))
        once.push_back({cue.key, clipNamed(cue)});
    // An entry without a clip is kept as null, which SetTrigger takes as letting go.
    for (const Node& cue : EntriesOf(node, "hold"))
        hold.push_back({cue.key, cue.IsNull() ? nullptr : clipNamed(cue)});
}
