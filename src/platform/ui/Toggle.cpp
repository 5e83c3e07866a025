#include "platform/ui/Toggle.h"

namespace tav {

void Toggle::Describe(ComponentInfo& d) {
  DescribeSelectable(d);
  d.Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChangedBound)
      .FieldFn<Toggle>("isOn", [](Toggle& t, const FieldInput& in, std::string& err) {
        bool v = true;
        if (!ParseValue(in, v, err)) return false;
        t.SetIsOnWithoutNotify(v);
        return true;
      });
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
  onValueChangedBound.Invoke();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnPointerClick() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// The graphic reference resolves after the scene is built.
void Toggle::Start() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

TAV_REGISTER_COMPONENT(Toggle)

}  // namespace tav
