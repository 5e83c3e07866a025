#pragma once
// A choice among a list of strings. value is the index of the chosen option;
// captionText shows it. A click opens a list built at run time: a root object
// "Dropdown List" placed last under this object's top-most ancestor (so it
// draws over everything) holding a transparent full-canvas "Blocker" (a press
// on it closes the list) and one button "Item <i>: <option>" per option,
// stacked under the drop-down (over it, in the same order, when the list
// would run past the canvas bottom and there is more room above). Choosing an item sets value, fires
// onValueChanged when it changed, and closes the list.
//
// Scene fields: those of Selectable, options (separated by '|', as string lists are),
// optionFonts (a font path per option, '|'-separated: each option is listed,
// and shown in the caption, in its own font; none: the caption's), value,
// captionText, itemHeight (0: the drop-down's own height), listColor, selectedColor,
// frameColor and frameWidth (an outline drawn over the open list's edges, a
// child "Frame" of the list root after the items; an alpha of 0: none),
// onValueChanged (bound calls).
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tav {

class Dropdown : public Selectable {
 public:
  static void Describe(ComponentInfo& d);

  int value() const { return value_; }
  // Out-of-range indices are clamped; fires onValueChanged when it changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // Shows options[value] in captionText.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list's root object, nullptr when closed.
  GameObject* list() const { return list_.get(); }

  void OnPointerClick() override;
  void Start() override;
  void OnDisable() override;

  std::vector<std::string> options;
  std::vector<std::string> optionFonts;
  Ref<Text> captionText;
  float itemHeight = 0;
  Color listColor = Color::White();
  // The current option's entry in the open list: this background, bold
  // words and a mark before them (an alpha of 0: drawn like the others).
  Color selectedColor = Color::Clear();
  Color frameColor = Color::Clear();
  float frameWidth = 4;
  ValueEvent<int> onValueChanged;
  Event onValueChangedBound;

 private:
  const std::string& FontOf(size_t i) const;
  int Clamp(int index) const;
  int value_ = 0;
  Ref<GameObject> list_;
};

}  // namespace tav
