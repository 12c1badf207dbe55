#pragma once

#include "engine/physics/body.h"
#include "engine/scene/process_state.h"

#include <array>

/// Every live collider, sorted for searching. Work is done only for those that have moved.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// The body is placed, or added, before the next search.
    void NoteMoved(Body& body);
    /// Forgets what the body touched, without reporting it.
    void Remove(Body& body);

    /// The collision world with every body in its present place.
    btCollisionWorld& Current();

    /// The bodies on some layers whose bounds reach into a box. The list holds until the next call.
    const std::vector<Body*>& Near(const Aabb& box, LayerMask layers);
    /// The layers that the contact table lets this one meet.
    LayerMask ContactsOf(Layer layer) const { return contacts[layer.index]; }

    void ReportTriggerContacts();

private:
    struct Pair {
        Ref<Collider> first, second;
    };

    void ReadContactTable();
    void Place(Body& body);
    bool Overlap(Body& a, Body& b);
    void UpdateTouching(Body& body);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs; // Only triggers need pairs, and they find their own.
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::array<LayerMask, 32> contacts;
    std::vector<Ref<Collider>> toPlace, toTest;
    std::vector<Body*> found, overlapping;
    std::vector<Pair> entered, left;
};

inline ProcessWide<PhysicsWorld> physicsWorld;
