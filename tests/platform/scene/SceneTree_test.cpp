#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class SceneTree : public SceneTest {
 protected:
  // root
  //   a            (active)
  //     hidden     (inactive)  tag "t"
  //       deep     tag "t"
  //     b          tag "t"
  //   c            tag "t"
  void Build() {
    root = scene().CreateObject("root");
    a = scene().CreateObject("a", root);
    hidden = scene().CreateObject("hidden", a);
    hidden->SetTag("t");
    deep = scene().CreateObject("deep", hidden);
    deep->SetTag("t");
    b = scene().CreateObject("b", a);
    b->SetTag("t");
    c = scene().CreateObject("c", root);
    c->SetTag("t");
    hidden->SetActive(false);
  }
  GameObject *root{}, *a{}, *hidden{}, *deep{}, *b{}, *c{};
};

TEST_F(SceneTree, FindSeesOnlyObjectsActiveInTheHierarchy) {
  Build();
  EXPECT_EQ(scene().Find("b"), b);
  EXPECT_EQ(scene().Find("hidden"), nullptr);
  EXPECT_EQ(scene().Find("deep"), nullptr) << "an active child of an inactive parent is not active in the hierarchy";
  EXPECT_EQ(scene().Find("root/a/b"), b);
  EXPECT_EQ(scene().Find("root/a/hidden/deep"), nullptr);
  EXPECT_EQ(scene().FindIncludingInactive("deep"), deep);
  EXPECT_FALSE(deep->activeInHierarchy());
  EXPECT_TRUE(deep->activeSelf());
}

TEST_F(SceneTree, TagLookupsAreActiveOnlyAndInDepthFirstOrder) {
  Build();
  EXPECT_EQ(scene().FindWithTag("t"), b);
  EXPECT_EQ(scene().FindGameObjectsWithTag("t"), (std::vector<GameObject*>{b, c}));
  hidden->SetActive(true);
  EXPECT_EQ(scene().FindGameObjectsWithTag("t"), (std::vector<GameObject*>{hidden, deep, b, c}));
}

TEST_F(SceneTree, FindChildLooksAtDirectChildrenIncludingInactive) {
  Build();
  EXPECT_EQ(a->FindChild("hidden"), hidden);
  EXPECT_EQ(a->FindChild("deep"), nullptr);
  EXPECT_EQ(a->FindChild("hidden/deep"), deep);
}

TEST_F(SceneTree, DestroyIsDeferredButLookupsAndHandlesForgetAtOnce) {
  Build();
  Ref<GameObject> hb = b;
  Ref<GameObject> hroot = root;
  bool sawDuringFrame = false;
  auto& r = root->AddComponent<Recorder>();
  (void)r;
  int hook = scene().AddHook(Scene::Phase::PostUpdate, [&] {
    if (!hb) return;
    scene().Destroy(hb.get());
    // The object is still in memory until the end of the frame, but nobody can reach it.
    sawDuringFrame = scene().Find("b") != nullptr || scene().FindWithTag("t") == hb.get();
    EXPECT_EQ(a->childCount(), 2u) << "memory is released at the end of the frame";
    EXPECT_FALSE(hb);
  });
  Frames(1);
  scene().RemoveHook(hook);
  EXPECT_FALSE(sawDuringFrame);
  EXPECT_EQ(a->childCount(), 1u);
  EXPECT_TRUE(hb == nullptr);
  EXPECT_TRUE(hroot);
}

TEST_F(SceneTree, HandleToDestroyedTreeReadsAsNone) {
  Build();
  Ref<GameObject> hdeep = deep;
  auto& rec = deep->AddComponent<Recorder>();
  Ref<Recorder> hrec = &rec;
  scene().Destroy(root);  // outside a frame: released at once
  EXPECT_EQ(hdeep.get(), nullptr);
  EXPECT_EQ(hrec.get(), nullptr);
  EXPECT_TRUE(scene().roots().empty());
  // Asking the handles again after the memory is gone is still safe (ASan checks this).
  EXPECT_FALSE(hdeep);
  EXPECT_FALSE(hrec);
}

TEST_F(SceneTree, ActivationDeliversEnableAndDisableToTheSubtree) {
  Build();
  deep->AddComponent<Recorder>();
  b->AddComponent<Recorder>();
  Journal().clear();
  hidden->SetActive(true);
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"deep:OnEnable", "deep:OnDisable", "b:OnDisable", "deep:OnEnable",
                                                 "b:OnEnable"}));
}

TEST_F(SceneTree, SetParentCanKeepTheWorldPosition) {
  Build();
  a->transform().SetLocalPosition({100, 50, 0});
  c->transform().SetLocalPosition({10, 10, 0});
  c->transform().SetLocalScale({2, 2, 1});
  b->transform().SetLocalPosition({1, 2, 0});
  Vec3 before = b->transform().position();
  b->SetParent(c, true);
  Vec3 after = b->transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-4);
  EXPECT_NEAR(after.y, before.y, 1e-4);
  EXPECT_EQ(c->child(0), b);
}

}  // namespace
}  // namespace tav::test
