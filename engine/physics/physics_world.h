#pragma once
// The physics world of a scene: a Chipmunk space that the director steps once per frame.
//
// One world per scene, made with `PhysicsWorld::createFor(scene)`; the scene keeps it. It runs as
// a director frame hook (after actions, updates and timers, before drawing), and only while its
// scene is the running scene. One physics frame of `dt` seconds does, in this order:
//   1. node -> body: every body takes its node's world position (of the anchor point), world
//      rotation and world scale. Shape geometry is rebuilt only when the node's world rotation,
//      scale or skew changed; a body already within 1e-3 points of its node's place is left
//      there, so a body that handed its position to the node keeps its exact value;
//   2. one Chipmunk step of dt x speed, with the contact callbacks during it;
//   3. the changes asked for during the step: bodies and shapes leaving or joining the world,
//      body type changes (their end reports come here, after the step's other callbacks);
//   4. body -> node: every body the step moved hands its position back to its node, converted
//      into the parent's space (rotation is not written back).
// With speed 0 (or dt 0) the frame does nothing at all: no motion and no callbacks.
//
// Changes outside a step (a node leaving the scene, `removeAllBodies`, a body attached to a
// running node) take effect at once, and a body that leaves reports the end of each of its
// reported contacts right then, before the call returns. Inside a callback the same changes are
// queued and carried out after the step; the body counts as out of the world at once (no more
// reports for it).
//
// Routing: Chipmunk's own filter drops the pairs the masks keep apart (see physics_body.h); every
// other pair goes through one Chipmunk default handler and is filtered here with the current
// masks, then handed to the contact listeners
// (physics_contact_listener.h). End reports go only to pairs whose begin was reported.
//
// Order: begins and pre-solves come in the order Chipmunk's broad phase meets the pairs, which
// follows the order shapes joined the space. Chipmunk finds the pairs that parted by walking its
// cache of touching pairs, whose order follows the shapes' addresses and so changes from run to
// run; the world gathers those ends instead and reports them together, ordered by the serial
// numbers of the pair's shapes (the lower of the two first, then the higher). The ends of a step
// come where Chipmunk finds them, after its begins and pre-solves and before its post-solves;
// the ends of a body leaving come as it leaves.
//
// Units: world units are scene (design) points; gravity in points per second squared.
// There is no debug drawing.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_contact.h"
#include "engine/physics/physics_contact_listener.h"

struct cpSpace;
struct cpArbiter;

namespace engine {

class Director;
class Scene;

class PhysicsWorld : public Ref {
public:
  // Makes the world of `scene`, installs it there (Scene::setPhysicsWorld) and hooks it into the
  // director's frame. Bodies already on running nodes of the scene join it. Autoreleased; the
  // scene keeps it.
  static PhysicsWorld* createFor(Scene* scene);
  // The world of the scene `node` is in, or null.
  static PhysicsWorld* of(const Node* node);

  Scene* getScene() const { return scene_; }

  void setGravity(Vec2 gravity);  // points / s^2; (0, 0) for the game
  Vec2 getGravity() const;
  void setSpeed(float speed) { speed_ = speed; }  // time scale of the step; 0 stops everything
  float getSpeed() const { return speed_; }

  // Takes every body out of the world. They stay attached to their nodes; their contacts are
  // reported as ended. A body comes back when its node enters the running scene again.
  void removeAllBodies();
  // Bodies in the world (including those joining after the current step).
  std::vector<PhysicsBody*> getAllBodies() const;

  // Listeners, bound to `node` (see physics_contact_listener.h). Adding one twice has no effect.
  void addContactListener(EventListenerPhysicsContact* listener, Node* node);
  void removeContactListener(EventListenerPhysicsContact* listener);

  // One physics frame (what the frame hook runs; tests may call it directly).
  void update(float dt);

  cpSpace* getChipmunkSpace() const { return space_; }

private:
  friend class PhysicsBody;

  explicit PhysicsWorld(Scene* scene);
  ~PhysicsWorld() override;

  struct ListenerEntry {
    RefPtr<EventListenerPhysicsContact> listener;  // null once removed during a dispatch
    RefPtr<Node> node;
  };

  bool isBusy() const { return busy_ > 0; }
  // Bodies of `node` and its subtree (already running) join this world.
  void adopt(Node* node);
  // Brings `body` in line with what it asks for (in or out, shapes, type): now when allowed,
  // otherwise after the current step.
  void schedule(PhysicsBody* body);
  void reconcile(PhysicsBody* body);
  void addToSpace(PhysicsBody* body);
  void removeFromSpace(PhysicsBody* body);
  void drainPending();
  void pruneListeners();

  // Contact routing (physics_world_contacts.cpp).
  void installCollisionHandler();
  bool reportable(const PhysicsShape* shape) const;
  bool handleBegin(cpArbiter* arbiter);
  bool handlePreSolve(cpArbiter* arbiter);
  void handlePostSolve(cpArbiter* arbiter);
  void handleSeparate(cpArbiter* arbiter);
  // Reports the gathered ends in serial order.
  void reportSeparations();
  bool dispatch(PhysicsContact::EventCode code, PhysicsShape* a, PhysicsShape* b);

  Scene* scene_;  // weak: the scene owns the world
  cpSpace* space_;
  float speed_ = 1;
  int busy_ = 0;         // > 0 while Chipmunk or our own bookkeeping must not be disturbed
  int dispatching_ = 0;  // > 0 while listeners run
  bool silent_ = false;  // tearing down: no reports
  Director* hookDirector_ = nullptr;  // the director our frame hook is registered with
  int frameHook_ = -1;
  std::vector<RefPtr<PhysicsBody>> bodies_;   // in the space, in order of arrival
  std::vector<RefPtr<PhysicsBody>> pending_;  // to reconcile after the step
  std::vector<ListenerEntry> listeners_;
  // Ends Chipmunk found and not reported yet; the shapes are kept for the report.
  struct Separation {
    RefPtr<PhysicsShape> a, b;
  };
  std::vector<Separation> separations_;
};

}  // namespace engine
