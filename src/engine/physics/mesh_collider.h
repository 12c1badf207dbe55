#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/asset.h"

class Model;

/// The triangles of a model, which all its instances share. It is a shell: nothing counts as inside it.
class MeshCollider : public Collider {
public:
    Asset<Model> model; ///< Left out, it is the model that the object shows.
    int detail = 1;
    MORE_FIELDS(Collider, model, detail)

private:
    void OnRead(const Node& data) override;
    ColliderShape MakeShape(Vec3 scale) const override;
};
