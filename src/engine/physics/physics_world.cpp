/*
 * Keeps Bullet's collision world in step with the colliders and works out who enters and leaves
 * triggers. Moved bodies wait in `toPlace` until Current places them and passes them on to
 * `toTest`. ReportTriggerContacts compares what those bodies overlap with their `touching` lists,
 * gathers the differences in `left` and `entered`, and calls handlers only once the tests are
 * done. `touching` is kept on both sides: a body that lists another is listed by it.
 */
#include "engine/physics/physics_world.h"

#include "engine/scene/content.h"
#include "engine/system/log.h"

#include <algorithm>
#include <utility>

namespace {

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo info;
    // Bullet sets these pools aside up front. With no pairs kept, only the single tests in Overlap
    // draw on them.
    info.m_defaultMaxPersistentManifoldPoolSize = 8;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 8;
    return info;
}

bool Holds(const std::vector<Body*>& bodies, const Body& body)
{
    return std::ranges::find(bodies, &body) != bodies.end();
}

void Tell(Collider& listener, void (Component::*hook)(Collider&), Collider& other)
{
    // By index, since a handler may add components.
    const SceneObject& object = listener.Object();
    // The size and the active state are read again in each round, so added components are told
    // too, and the rest are skipped once a handler switches the object off.
    for (size_t i = 0; i < object.Components().size() && object.IsActive(); ++i)
        Guarded([&] { (*object.Components()[i].*hook)(other); });
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : configuration(SmallPools())
{
    // Otherwise the broadphase would look for overlapping pairs whenever a body is added or moved,
    // only for `noPairs` to drop them.
    broadphase.m_deferedcollide = true;
    ReadContactTable();
}

void PhysicsWorld::ReadContactTable()
{
    for (const Node& row : Content::File("layers.yaml")["contacts"].Entries()) {
        const Layer layer = Layer::Named(row.Key());
        for (const Node& item : row.Items()) {
            const Layer other = Layer::Named(item);
            // Both directions are set, so one row is enough for a pair: if layer 3 lists layer 5,
            // entry 3 gains bit 5 and entry 5 gains bit 3.
            contacts[layer.index].bits |= 1u << other.index;
            contacts[other.index].bits |= 1u << layer.index;
        }
    }
}

void PhysicsWorld::NoteMoved(Body& body)
{
    // The flag keeps a body from being queued twice, however often it moves between two searches.
    if (!std::exchange(body.awaitsPlacing, true))
        toPlace.emplace_back(body.collider);
}

void PhysicsWorld::Remove(Body& body)
{
    if (body.getBroadphaseHandle())
        world.removeCollisionObject(&body);
    // The others hold plain pointers to this body, which must not outlast it.
    for (Body* other : std::exchange(body.touching, {}))
        std::erase(other->touching, &body);
}

btCollisionWorld& PhysicsWorld::Current()
{
    // The count before placing decides on a rebuild: from 100 bodies the tree is rebuilt at 265 or
    // more, from none at 65.
    const int before = world.getNumCollisionObjects();
    for (const Ref<Collider>& collider : toPlace) {
        if (collider)
            Guarded([&] { Place(Body::Of(*collider)); });
    }
    toPlace.clear();
    // A scene arrives in rows and clumps, which would leave the search tree lopsided.
    if (world.getNumCollisionObjects() > 2 * before + 64)
        broadphase.optimize();
    return world;
}

void PhysicsWorld::Place(Body& body)
{
    // Cleared before anything can fail or return, so that a later move can queue the body again.
    body.awaitsPlacing = false;
    if (!body.collider.IsLive())
        return;
    // The new place must be known before Bullet works out the box that it files the body under.
    body.FollowObject();
    if (body.getBroadphaseHandle())
        world.updateSingleAabb(&body);
    else
        world.addCollisionObject(&body);
    if (!std::exchange(body.awaitsTriggerTest, true))
        toTest.emplace_back(body.collider);
}

const std::vector<Body*>& PhysicsWorld::Near(const Aabb& box, LayerMask layers)
{
    struct Collector : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override
        {
            if (Body& body = Body::Of(*proxy); layers.Contains(body.GetLayer()))
                bodies->push_back(&body);
            return true;
        }
        LayerMask layers;
        std::vector<Body*>* bodies = nullptr;
    } collector;
    collector.layers = layers;
    collector.bodies = &found;
    // `found` is shared by all calls, so a caller must finish with one list before it asks for the
    // next. It holds candidates by box only; their forms are still to be tested.
    found.clear();
    Current().getBroadphase()->aabbTest(ToBullet(box.min), ToBullet(box.max), collector);
    return found;
}

bool PhysicsWorld::Overlap(Body& a, Body& b)
{
    // If either form is a sphere, pressing it against the other answers the question without
    // Bullet's general pair test.
    for (const auto& [ball, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        if (const auto* sphere = dynamic_cast<const btSphereShape*>(ball->getCollisionShape()))
            return other->Press(ToVec3(ball->getWorldTransform().getOrigin()), sphere->getRadius()).has_value();
    }
    struct Detector : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override
        {
            overlap |= point.getDistance() <= 0; // Near misses are reported too.
            return 0;
        }
        bool overlap = false;
    } detector;
    world.contactPairTest(&a, &b, detector);
    return detector.overlap;
}

void PhysicsWorld::UpdateTouching(Body& body)
{
    overlapping.clear();
    for (Body* other : Near(body.Bounds(), ContactsOf(body.GetLayer()))) {
        // At least one side must be a trigger. Comparing the objects also rules out the body
        // itself, which Near finds along with its neighbours.
        const bool canTouch = (body.collider.isTrigger || other->collider.isTrigger)
            && &body.collider.Object() != &other->collider.Object() && other->TouchesTriggers();
        if (canTouch && Overlap(body, *other))
            overlapping.push_back(other);
    }
    for (Body* other : body.touching) {
        if (!Holds(overlapping, *other)) {
            std::erase(other->touching, &body);
            left.push_back({body.collider, other->collider});
        }
    }
    for (Body* other : overlapping) {
        if (!Holds(body.touching, *other)) {
            // Entering the contact on the other side as well keeps it from being reported twice.
            // If A and B both moved, A's test notes the pair, and B's test finds A already in its
            // list.
            other->touching.push_back(&body);
            entered.push_back({body.collider, other->collider});
        }
    }
    // Replaced last, since both loops above compare with the old list.
    body.touching = overlapping;
}

void PhysicsWorld::ReportTriggerContacts()
{
    // Placing everything first completes `toTest`. The calls to Current within Near then have
    // nothing left to place, so the list does not grow while it is walked.
    Current();
    for (const Ref<Collider>& collider : toTest) {
        if (!collider)
            continue;
        Body& body = Body::Of(*collider);
        body.awaitsTriggerTest = false;
        if (body.getBroadphaseHandle() && body.TouchesTriggers())
            UpdateTouching(body);
    }
    // Emptied before any handler runs, so that what the handlers move stays queued for the next
    // report.
    toTest.clear();

    // Leaving comes first, so that whoever is carried from one volume into another ends up in the second.
    for (const auto& [first, second] : std::exchange(left, {})) {
        if (first && second && first->IsLive() && second->IsLive()) {
            Tell(*first, &Component::OnTriggerExit, *second);
            Tell(*second, &Component::OnTriggerExit, *first);
        }
    }
    for (const auto& [first, second] : std::exchange(entered, {})) {
        // An earlier handler may have switched one of them off.
        if (first && second && Holds(Body::Of(*first).touching, Body::Of(*second))) {
            Tell(*first, &Component::OnTriggerEnter, *second);
            Tell(*second, &Component::OnTriggerEnter, *first);
        }
    }
}
