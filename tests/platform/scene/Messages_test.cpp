#include "platform/scene/Messages.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "support/SceneFixture.h"

namespace tav::test {

// Receives "Hit" (float) and "Reset" (no argument) and records them.
class MsgTarget : public Component {
 public:
  static void Describe(ComponentInfo& d) {
    d.Message("Hit", &MsgTarget::Hit).Message("Reset", &MsgTarget::Reset).Message("Spawn", &MsgTarget::Spawn);
  }
  void Hit(float v) { Journal().push_back(name() + ":Hit:" + std::to_string(static_cast<int>(v))); }
  void Reset() { Journal().push_back(name() + ":Reset"); }
  // A receiver that changes the tree while the message is being delivered.
  void Spawn(int) {
    Journal().push_back(name() + ":Spawn");
    gameObject()->scene()->CreateObject("late", gameObject())->AddComponent<MsgTarget>();
    if (GameObject* doomed = gameObject()->FindChild("doomed")) gameObject()->scene()->Destroy(doomed);
  }
};
TAV_REGISTER_COMPONENT(MsgTarget)

class MessagesTest : public SceneTest {
 protected:
  // root ─ a ─ a1
  //      ├ off (inactive) ─ off1
  //      └ doomed
  void SetUp() override {
    SceneTest::SetUp();
    root = scene().CreateObject("root");
    root->AddComponent<MsgTarget>();
    GameObject* a = scene().CreateObject("a", root);
    a->AddComponent<MsgTarget>();
    scene().CreateObject("a1", a)->AddComponent<MsgTarget>();
    off = scene().CreateObject("off", root);
    off->AddComponent<MsgTarget>();
    scene().CreateObject("off1", off)->AddComponent<MsgTarget>();
    off->SetActive(false);
    scene().CreateObject("doomed", root)->AddComponent<MsgTarget>();
  }
  GameObject* root = nullptr;
  GameObject* off = nullptr;
};

TEST_F(MessagesTest, SendReachesOnlyTheObjectBroadcastTheActiveSubtreeInOrder) {
  EXPECT_EQ(SendMessage(root, "Hit", 3.0f), 1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Hit:3"}));
  Journal().clear();
  EXPECT_EQ(BroadcastMessage(root, "Reset"), 4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Reset", "a:Reset", "a1:Reset", "doomed:Reset"}));
  // A send goes to its object even when it is inactive.
  Journal().clear();
  EXPECT_EQ(SendMessage(off, "Reset"), 1);
}

TEST_F(MessagesTest, MissingReceiverAndWrongArgumentAreLoggedNotFatal) {
  struct Case {
    const char* message;
    std::any arg;
    SendMessageOptions options;
    const char* logged;  // nullptr: nothing logged
  };
  const Case cases[] = {
      {"Nobody", {}, SendMessageOptions::RequireReceiver, "message Nobody has no receiver on root"},
      {"Nobody", {}, SendMessageOptions::DontRequireReceiver, nullptr},
      {"Hit", std::any(3.0), SendMessageOptions::DontRequireReceiver, "message Hit: wrong argument type"},
      {"Hit", std::any(), SendMessageOptions::DontRequireReceiver, "message Hit: wrong argument type"},
  };
  for (const auto& c : cases) {
    Log::Clear();
    EXPECT_EQ(SendMessage(root, c.message, c.arg, c.options), 0) << c.message;
    if (c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    } else {
      EXPECT_TRUE(Log::Lines().empty()) << c.message;
    }
  }
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MessagesTest, ReceiversAreFixedBeforeDelivery) {
  // root's receiver adds "late" and destroys "doomed": the first is not
  // reached by this broadcast, the second no longer.
  EXPECT_EQ(BroadcastMessage(root, "Spawn", 0), 3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"root:Spawn", "a:Spawn", "a1:Spawn"}));
}

}  // namespace tav::test
