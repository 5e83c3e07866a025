#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

namespace {
// The Refs are tested for null before use, since a collider may go away between steps; the raw
// pointers serve only as a lookup key. trigger is fixed when the contact begins, so the exit hook
// is of the same kind as the enter hook even if isTrigger changes meanwhile.
struct Contact {
  Ref<Collider2D> a, b;
  const Collider2D* rawA;
  const Collider2D* rawB;
  bool trigger;
};

using Pair = std::pair<const Collider2D*, const Collider2D*>;
// Sensitive to order, as is the equality of pairs, so both sides of a lookup must order their
// pointers alike; Step puts the smaller one first.
struct PairHash {
  size_t operator()(const Pair& p) const {
    return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
  }
};

struct World {
  std::vector<Contact> contacts;
  const Scene* hooked = nullptr;
};
World& W() {
  static World w;
  return w;
}

void CollectColliders(std::vector<Collider2D*>& out) {
  Scene::Current().Walk([&](GameObject* g) {
    if (!g->activeSelf()) return false;
    for (const auto& c : g->components())
      if (c->IsAlive() && c->enabled())
        if (auto* col = dynamic_cast<Collider2D*>(c.get())) out.push_back(col);
    return true;
  });
}

// Whether the projections of two convex outlines onto every edge normal of
// either overlap (touching counts).
bool Separated(const Vec2 p[4], const Vec2 q[4]) {
  // Returns true at the first edge normal on which the projections leave a gap. Ranges 0..2 and
  // 2..4 leave none, so touching shapes count as overlapping. The normals need no unit length
  // because both outlines are projected on the same one.
  for (const Vec2* poly : {p, q})
    for (int i = 0; i < 4; ++i) {
      const Vec2 e = poly[(i + 1) % 4] - poly[i];
      const Vec2 n{-e.y, e.x};
      float pmin = 1e30f, pmax = -1e30f, qmin = 1e30f, qmax = -1e30f;
      for (int k = 0; k < 4; ++k) {
        const float a = p[k].x * n.x + p[k].y * n.y, b = q[k].x * n.x + q[k].y * n.y;
        pmin = std::min(pmin, a), pmax = std::max(pmax, a);
        qmin = std::min(qmin, b), qmax = std::max(qmax, b);
      }
      if (pmax < qmin || qmax < pmin) return true;
    }
  return false;
}

void Tell(Collider2D& self, Collider2D& other, bool trigger, bool enter) {
  // Copy: a receiver may add or remove components.
  std::vector<Ref<Component>> comps;
  for (const auto& c : self.gameObject()->components()) comps.emplace_back(c.get());
  Ref<Collider2D> otherRef = &other;
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || !c->enabled() || !otherRef) continue;
    auto* r = dynamic_cast<CollisionReceiver2D*>(c);
    if (!r) continue;
    if (trigger)
      enter ? r->OnTriggerEnter2D(other) : r->OnTriggerExit2D(other);
    else
      enter ? r->OnCollisionEnter2D(other) : r->OnCollisionExit2D(other);
  }
}

bool Usable(const Collider2D* c) { return c && c->isActiveAndEnabled(); }
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
  std::vector<Collider2D*> all;
  CollectColliders(all);
  // Backwards through scene order, so the first match is the top-most.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->OverlapPoint(world)) return *it;
  return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
  std::vector<Collider2D*> all, hits;
  CollectColliders(all);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->OverlapPoint(world)) hits.push_back(*it);
  return hits;
}

bool Physics2D::Overlap(const Collider2D& a, const Collider2D& b) {
  Vec2 p[4], q[4];
  if (!a.WorldCorners(p) || !b.WorldCorners(q)) return false;
  return !Separated(p, q);
}

void Physics2D::Step() {
  struct Shape {
    Collider2D* c;
    Vec2 corners[4];
    Vec2 min, max;
    bool listens;  // its object has a contact receiver
  };
  std::vector<Collider2D*> all;
  CollectColliders(all);
  std::vector<Shape> shapes;
  shapes.reserve(all.size());
  for (Collider2D* c : all) {
    Shape s{c, {}, {1e30f, 1e30f}, {-1e30f, -1e30f}, false};
    // A shape without area takes no part, which also ends the contacts it had.
    if (!c->WorldCorners(s.corners)) continue;
    for (const Vec2& v : s.corners) {
      s.min = {std::min(s.min.x, v.x), std::min(s.min.y, v.y)};
      s.max = {std::max(s.max.x, v.x), std::max(s.max.y, v.y)};
    }
    // A disabled receiver counts as listening too, so its contacts are tracked, although Tell
    // passes it over.
    for (const auto& comp : c->gameObject()->components())
      if (comp->IsAlive() && dynamic_cast<CollisionReceiver2D*>(comp.get())) s.listens = true;
    shapes.push_back(s);
  }
  // Events are told in sweep order (left edge along x, then scene order).
  std::stable_sort(shapes.begin(), shapes.end(), [](const Shape& l, const Shape& r) { return l.min.x < r.min.x; });
  // Only pairs in which some object listens can produce an event, so only
  // those are tested: a listener against every shape, linear in the shapes.
  std::vector<std::pair<size_t, size_t>> found;
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (!shapes[i].listens) continue;
    const Shape& s = shapes[i];
    for (size_t j = 0; j < shapes.size(); ++j) {
      const Shape& t = shapes[j];
      // With listeners at 1 and 3, the pair is tested at i = 1 and skipped at i = 3. If only 3
      // listens, it is tested at i = 3, j = 1.
      if (j == i || (t.listens && j < i)) continue;  // a pair of listeners is tested once
      if (s.c->gameObject() == t.c->gameObject()) continue;
      if (s.max.x < t.min.x || t.max.x < s.min.x || s.max.y < t.min.y || t.max.y < s.min.y) continue;
      if (Separated(s.corners, t.corners)) continue;
      found.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  // The pairs were found listener by listener; sorting their indices restores the sweep order.
  std::sort(found.begin(), found.end());
  std::vector<std::pair<Collider2D*, Collider2D*>> now;
  now.reserve(found.size());
  std::unordered_set<Pair, PairHash> nowSet;
  for (const auto& [i, j] : found) {
    // Ordered by address, so the same two colliders give the same key in the next step even if
    // their sweep positions have changed.
    now.emplace_back(std::min(shapes[i].c, shapes[j].c), std::max(shapes[i].c, shapes[j].c));
    nowSet.insert(now.back());
  }

  World& w = W();
  auto overlapsNow = [&](const Contact& k) {
    return Usable(k.a.get()) && Usable(k.b.get()) && nowSet.count({k.a.get(), k.b.get()}) != 0;
  };
  // Ended contacts first, then the new ones, each told in a stable order.
  std::vector<Contact> ended, kept;
  std::unordered_set<Pair, PairHash> keptSet;
  for (Contact& k : w.contacts) {
    if (overlapsNow(k)) {
      kept.push_back(k);
      keptSet.insert({k.rawA, k.rawB});
    } else {
      ended.push_back(k);
    }
  }
  std::vector<Contact> begun;
  for (const auto& [a, b] : now) {
    if (!keptSet.count({a, b})) begun.push_back({a, b, a, b, a->isTrigger || b->isTrigger});
  }
  // Stored before any hook runs: a receiver that asks for contactCount sees this step's result,
  // and the loops below work on local lists.
  w.contacts = kept;
  w.contacts.insert(w.contacts.end(), begun.begin(), begun.end());
  for (Contact& k : ended) {
    // Both Refs are read again before each call because the previous hook may have destroyed
    // either collider. Once one is gone, neither side is told.
    if (Collider2D* a = k.a.get(); a && k.b) Tell(*a, *k.b, k.trigger, false);
    if (Collider2D* b = k.b.get(); b && k.a) Tell(*b, *k.a, k.trigger, false);
  }
  for (Contact& k : begun) {
    if (Collider2D* a = k.a.get(); a && k.b) Tell(*a, *k.b, k.trigger, true);
    if (Collider2D* b = k.b.get(); b && k.a) Tell(*b, *k.a, k.trigger, true);
  }
}

void Physics2D::Install(Scene& scene) {
  World& w = W();
  if (w.hooked == &scene) return;
  w.hooked = &scene;
  scene.AddHook(Scene::Phase::FixedStep, [] { Physics2D::Step(); });
}

size_t Physics2D::contactCount() { return W().contacts.size(); }

}  // namespace tav
