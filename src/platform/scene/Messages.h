#pragma once
// Named messages between components that do not know each other's types.
//
//   SendMessage(go, "SetDragPoint", Vec3{...})      components of `go` only
//   BroadcastMessage(root, "SetHue", 0.5f)          `root` and its subtree
//
// A component receives a message when its describe table declares it with
// ComponentInfo::Message and the argument has exactly the declared type
// (a float is not a double; pass std::any{} for a message without one).
// Disabled components still receive; a broadcast skips objects that are not
// active in the hierarchy, a send delivers to its object whatever its flag.
// Receivers are collected before the first call, so a receiver that adds or
// destroys objects does not disturb the delivery.
//
// With RequireReceiver, a message nobody received writes a diagnostic line
// (a wrong argument type is always logged). Main thread only.
#include <any>
#include <string>

namespace tav {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Returns the number of components that received the message.
int SendMessage(GameObject* go, const std::string& message, const std::any& arg = {},
                SendMessageOptions options = SendMessageOptions::RequireReceiver);
int BroadcastMessage(GameObject* root, const std::string& message, const std::any& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace tav
