#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/draw/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tav {

void Dropdown::Describe(ComponentInfo& d) {
  DescribeSelectable(d);
  d.Field("options", &Dropdown::options)
      .Field("optionFonts", &Dropdown::optionFonts)
      .Field("captionText", &Dropdown::captionText)
      .Field("itemHeight", &Dropdown::itemHeight)
      .Field("listColor", &Dropdown::listColor)
      .Field("selectedColor", &Dropdown::selectedColor)
      .Field("frameColor", &Dropdown::frameColor)
      .Field("frameWidth", &Dropdown::frameWidth)
      .Field("onValueChanged", &Dropdown::onValueChangedBound)
      .FieldFn<Dropdown>(
          "value", [](Dropdown& dd, const FieldInput& in, std::string& err) { return ParseValue(in, dd.value_, err); });
}

int Dropdown::Clamp(int index) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  RefreshShownValue();
}

void Dropdown::SetValue(int index) {
  int before = value_;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and notifies
  // nobody.
  if (value_ == before) return;
  onValueChanged.Invoke(value_);
  onValueChangedBound.Invoke();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get()) {
    t->text = options.empty() ? std::string() : options[static_cast<size_t>(Clamp(value_))];
    const std::string& font = FontOf(static_cast<size_t>(Clamp(value_)));
    // An option without a font of its own leaves the caption's present font in place.
    if (!options.empty() && !font.empty()) t->fontPath = font;
  }
}

const std::string& Dropdown::FontOf(size_t i) const {
  // Static because a reference to it is returned.
  static const std::string none;
  return i < optionFonts.size() ? optionFonts[i] : none;
}

void Dropdown::Start() { SetValueWithoutNotify(value_); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list hangs under the top-most ancestor, not under this object, so it would stay on screen
  // if it were not closed here.
  Hide();
}

void Dropdown::OnPointerClick() {
  if (!IsInteractable()) return;
  if (isExpanded())
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable()) return;
  Scene& scene = *gameObject()->scene();
  GameObject* top = gameObject();
  while (top->parent()) top = top->parent();

  GameObject* root = scene.CreateObject("Dropdown List", top);
  const Vec2 areaMin = Screen::areaMin(), areaSize = Screen::areaSize();
  root->transform().SetPosition({areaMin.x + areaSize.x / 2, areaMin.y + areaSize.y / 2, 0});
  root->transform().SetSize(areaSize);
  list_ = root;

  GameObject* blocker = scene.CreateObject("Blocker", root);
  blocker->transform().SetSize(root->transform().size());
  blocker->AddComponent<Image>().color = Color::Clear();
  Ref<Dropdown> self = this;
  blocker->AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->Hide();
  });

  const Transform& t = transform();
  const float h = itemHeight > 0 ? itemHeight : t.size().y;
  const Vec2 mn = t.RectMin();
  // World point of the drop-down's lower-left corner, and its width there.
  const Affine world = t.WorldMatrix();
  const Vec3 lowerLeft = world.Apply({mn.x, mn.y, 0});
  const Vec3 lowerRight = world.Apply({mn.x + t.size().x, mn.y, 0});
  const Vec3 upperLeft = world.Apply({mn.x, mn.y + t.size().y, 0});
  const float width = lowerRight.x - lowerLeft.x;
  // The list hangs under the drop-down; when it would run past the canvas
  // bottom and there is more room above, it stands on top of it instead, so
  // every option stays on screen and can be chosen.
  const float listHeight = h * static_cast<float>(options.size());
  const float roomAbove = areaMin.y + areaSize.y - upperLeft.y;
  const bool upward = lowerLeft.y - listHeight < areaMin.y && roomAbove > lowerLeft.y - areaMin.y;
  const float listTop = upward ? upperLeft.y + listHeight : lowerLeft.y;
  TextStyle style;
  if (Text* c = captionText.get()) style = c->style();

  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = scene.CreateObject("Item " + std::to_string(i) + ": " + options[i], root);
    item->transform().SetSize({width, h});
    item->transform().SetPosition({lowerLeft.x + width / 2, listTop - h * (static_cast<float>(i) + 0.5f), 0});
    const bool actual = static_cast<int>(i) == value() && selectedColor.a > 0;
    Image& bg = item->AddComponent<Image>();
    bg.color = actual ? selectedColor : listColor;
    Button& b = item->AddComponent<Button>();
    const int index = static_cast<int>(i);
    b.onClick.AddListener([self, index] {
      if (!self) return;
      self->SetValue(index);
      self->Hide();
    });
    GameObject* label = scene.CreateObject("Item Label", item);
    // Where one entry carries the mark, every entry's words start after the
    // mark's margin, so that they line up in one column.
    const float side = std::min(14.0f, h / 3);
    if (selectedColor.a > 0) {
      label->transform().SetLocalPosition({side + 6, 0, 0});
      label->transform().SetSize({width - 26 - side, h});
    } else {
      label->transform().SetSize({width - 20, h});
    }
    Text& txt = label->AddComponent<Text>();
    txt.text = options[i];
    txt.fontPath = FontOf(i).empty() ? style.fontPath : FontOf(i);
    txt.fontSize = style.size;
    txt.color = style.color;
    txt.alignment = TextAlign::MiddleLeft;
    txt.raycastTarget = false;
    if (actual) {
      txt.bold = true;
      // A mark in the words' colour in the margin before them.
      GameObject* mark = scene.CreateObject("Item Mark", item);
      mark->transform().SetSize({side, side});
      mark->transform().SetLocalPosition({-width / 2 + 10 + side / 2, 0, 0});
      Image& m = mark->AddComponent<Image>();
      m.color = style.color;
      m.raycastTarget = false;
    }
  }
  if (frameColor.a > 0 && frameWidth > 0) {
    // Four bars over the list's edges, drawn after the items and never hit,
    // so that the list reads as one box over what lies under it.
    GameObject* frame = scene.CreateObject("Frame", root);
    const float w = frameWidth, cx = lowerLeft.x + width / 2, cy = listTop - listHeight / 2;
    const struct {
      Vec2 at, size;
    } bars[] = {{{cx, listTop - w / 2}, {width, w}},
                {{cx, listTop - listHeight + w / 2}, {width, w}},
                {{lowerLeft.x + w / 2, cy}, {w, listHeight}},
                {{lowerLeft.x + width - w / 2, cy}, {w, listHeight}}};
    for (const auto& b : bars) {
      GameObject* bar = scene.CreateObject("Bar", frame);
      bar->transform().SetSize(b.size);
      bar->transform().SetPosition({b.at.x, b.at.y, 0});
      Image& img = bar->AddComponent<Image>();
      img.color = frameColor;
      img.raycastTarget = false;
    }
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) gameObject()->scene()->Destroy(l);
  // Reset at once so that isExpanded is false from here on and Show can build a new list.
  list_.reset();
}

TAV_REGISTER_COMPONENT(Dropdown)

}  // namespace tav
