#pragma once
// Every key of the editor, in one place: the bindings are data of the scene
// (children of this component), each a chord and what it does: the same
// target/component/method call a button binds, or a press of a named button.
//
//   <Teclado textoAyuda="textoAyuda" pieAyuda="...">
//     <tecla chord="ctrl+z" ayuda="undo" target="Historial" component="Historial" method="Deshacer"/>
//     <tecla chord="escape" anyMods="true" enTexto="true" cuando="PanelInfo" pulsar="btnCerrarInfo"/>
//     <tecla chord="save" anyMods="true" enTexto="true" cuando="panelConfirmar"/>   (takes the key, does nothing)
//   </Teclado>
//
// Attributes of a binding:
//   chord    the key and its modifiers (KeyChord.h); by default exactly
//            those modifiers, with anyMods="true" whatever else is held.
//   cuando   the binding applies only while this object is shown. Of the
//            bindings of a pressed key, those of shown objects come first,
//            the object drawn on top (latest in scene order) before the
//            others; then the ones without `cuando`, in the order written.
//            Only the first that applies acts: the topmost open panel has
//            the first say, and a binding without an action keeps the key
//            from those below.
//   foco     applies only while the text field inside this object has the
//            focus or the selection.
//   enTexto  "true": also acts while a text field takes the keyboard;
//            otherwise typing never fires it.
//   navegando "true": applies only while the keyboard focus ring is shown;
//            "false": only while it is hidden (KeyboardFocus).
//   pulsar   presses this button as a click does; or else the bound call.
//   ayuda    the help line's text; bindings with the same text share the
//            line, their chords listed in order.
//
// The help list (`textoAyuda`'s text) is written from the bindings at start:
// one line per `ayuda`, then a blank line and `pieAyuda`, both English and
// shown in the user's language (Tr), with the keys' names in it too.
//
// No key acts while a picture is being taken, and while the house advert
// plays (it lies over everything) Escape skips it and nothing else acts.
// Main thread only; keys are read in this component's update.
#include <memory>
#include <string>
#include <vector>

#include "platform/input/core/KeyChord.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Event.h"

class Teclado : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;
  void Update() override;

  struct Atajo {
    tav::KeyChord chord;
    bool anyMods = false;
    bool enTexto = false;
    tav::Ref<tav::GameObject> cuando, foco, pulsar;
    bool tieneCuando = false, tieneFoco = false, tienePulsar = false;
    int navegando = -1;  // -1 either way, 0 ring hidden, 1 ring shown
    tav::Event llamada;  // no call and no button: the binding only takes the key
    std::string ayuda;
  };

  // The help list as the bindings give it (without the footer).
  std::string Ayuda() const;
  const std::vector<std::unique_ptr<Atajo>>& atajos() const { return atajos_; }

  tav::Ref<tav::GameObject> textoAyuda;
  std::string pieAyuda;

 private:
  bool Pulsada(const Atajo& a) const;
  bool Aplica(const Atajo& a, bool escribiendo) const;
  void Ejecutar(Atajo& a);

  // unique_ptr: a bound call's target is resolved into the event in place.
  std::vector<std::unique_ptr<Atajo>> atajos_;
};
