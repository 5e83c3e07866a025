#pragma once
// Undo and redo stacks of editor steps. A step keeps only what changed: the
// slots whose state differs (before and after), and the sticker list and
// the biography only when they changed. Plain data; no scene access.
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "history/EstadoEditor.h"

namespace historia {

struct Paso {
  std::vector<EstadoSlot> antes, despues;  // the same keys, in the same order
  std::optional<std::vector<EstadoSticker>> stickersAntes, stickersDespues;
  std::optional<Bio> bioAntes, bioDespues;

  bool empty() const { return antes.empty() && !stickersAntes && !bioAntes; }
  // Approximate heap bytes held by the step.
  size_t Bytes() const;
};

// The step that turns `a` into `b` (empty when they are the same).
Paso Diferencia(const EstadoEditor& a, const EstadoEditor& b);

class Historia {
 public:
  // Keeps at most `maxPasos` steps and about `maxBytes` of them; the oldest
  // go first, but the newest step is always kept.
  explicit Historia(size_t maxPasos = 200, size_t maxBytes = size_t{1} << 20);

  // A new step; the redo stack is dropped.
  void Agregar(Paso p);
  bool PuedeDeshacer() const { return !hechos_.empty(); }
  bool PuedeRehacer() const { return !deshechos_.empty(); }
  // Moves the newest step to the redo stack and returns it (apply its
  // "antes" parts); nullptr when there is nothing to undo.
  const Paso* Deshacer();
  // Moves the newest undone step back and returns it (apply its "despues"
  // parts); nullptr when there is nothing to redo.
  const Paso* Rehacer();
  void Vaciar();

  size_t pasos() const { return hechos_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  void Recortar();
  size_t maxPasos_, maxBytes_;
  std::deque<Paso> hechos_, deshechos_;
  size_t bytes_ = 0;  // of both stacks
};

}  // namespace historia
