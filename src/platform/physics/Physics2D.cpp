#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

namespace {
struct Contact {
  Ref<Collider2D> a, b;
  const Collider2D* rawA;
  const Collider2D* rawB;
  bool trigger;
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
    if (trigger) enter ? r->OnTriggerEnter2D(other) : r->OnTriggerExit2D(other);
    else enter ? r->OnCollisionEnter2D(other) : r->OnCollisionExit2D(other);
  }
}

bool Usable(const Collider2D* c) { return c && c->isActiveAndEnabled(); }
}  // namespace

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
  std::vector<Collider2D*> all;
  CollectColliders(all);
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
  };
  std::vector<Collider2D*> all;
  CollectColliders(all);
  std::vector<Shape> shapes;
  shapes.reserve(all.size());
  for (Collider2D* c : all) {
    Shape s{c, {}, {1e30f, 1e30f}, {-1e30f, -1e30f}};
    if (!c->WorldCorners(s.corners)) continue;
    for (const Vec2& v : s.corners) {
      s.min = {std::min(s.min.x, v.x), std::min(s.min.y, v.y)};
      s.max = {std::max(s.max.x, v.x), std::max(s.max.y, v.y)};
    }
    shapes.push_back(s);
  }
  // Sweep along x: only boxes whose x ranges overlap are tested exactly.
  std::sort(shapes.begin(), shapes.end(), [](const Shape& l, const Shape& r) { return l.min.x < r.min.x; });
  std::vector<std::pair<Collider2D*, Collider2D*>> now;
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size() && shapes[j].min.x <= shapes[i].max.x; ++j) {
      const Shape &s = shapes[i], &t = shapes[j];
      if (s.c->gameObject() == t.c->gameObject()) continue;
      if (s.max.y < t.min.y || t.max.y < s.min.y) continue;
      if (Separated(s.corners, t.corners)) continue;
      now.emplace_back(std::min(s.c, t.c), std::max(s.c, t.c));
    }

  World& w = W();
  auto overlapsNow = [&](const Contact& k) {
    return Usable(k.a.get()) && Usable(k.b.get()) &&
           std::find(now.begin(), now.end(), std::make_pair(k.a.get(), k.b.get())) != now.end();
  };
  // Ended contacts first, then the new ones, each told in a stable order.
  std::vector<Contact> ended, kept;
  for (Contact& k : w.contacts) (overlapsNow(k) ? kept : ended).push_back(k);
  std::vector<Contact> begun;
  for (const auto& pair : now) {
    Collider2D* a = pair.first;
    Collider2D* b = pair.second;
    bool known = std::any_of(kept.begin(), kept.end(), [&](const Contact& k) { return k.rawA == a && k.rawB == b; });
    if (!known) begun.push_back({a, b, a, b, a->isTrigger || b->isTrigger});
  }
  w.contacts = kept;
  w.contacts.insert(w.contacts.end(), begun.begin(), begun.end());
  for (Contact& k : ended) {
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
