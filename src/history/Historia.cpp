/*
 * Works out what changed between two snapshots and keeps such steps on an undo and a redo stack,
 * within limits of count and memory. A step enters through Agregar; Deshacer and Rehacer then only
 * move it from one stack to the other and hand it out for the caller to apply. bytes_ covers both
 * stacks, so moving a step leaves it unchanged.
 */
#include "history/Historia.h"

namespace historia {
namespace {

size_t BytesStickers(const std::optional<std::vector<EstadoSticker>>& v) {
  if (!v) return 0;
  size_t n = v->capacity() * sizeof(EstadoSticker);
  for (const EstadoSticker& s : *v) n += s.name.capacity() + s.texto.capacity() + s.fuente.capacity();
  return n;
}

size_t BytesBio(const std::optional<Bio>& b) {
  if (!b) return 0;
  size_t n = sizeof(Bio);
  for (const auto* s : {&b->name, &b->edad, &b->gustos, &b->disgustos, &b->resumen})
    if (*s) n += (*s)->capacity();
  return n;
}

}  // namespace

size_t Paso::Bytes() const {
  return sizeof(Paso) + (antes.capacity() + despues.capacity()) * sizeof(EstadoSlot) + BytesStickers(stickersAntes) +
         BytesStickers(stickersDespues) + BytesBio(bioAntes) + BytesBio(bioDespues);
}

Paso Diferencia(const EstadoEditor& a, const EstadoEditor& b) {
  Paso p;
  for (const EstadoSlot& sb : b.slots) {
    const EstadoSlot* sa = nullptr;
    for (const EstadoSlot& s : a.slots)
      if (s.key == sb.key) {
        sa = &s;
        break;
      }
    if (!sa || *sa == sb) continue;
    // Both sides are pushed together, so antes[i] and despues[i] are the same slot.
    p.antes.push_back(*sa);
    p.despues.push_back(sb);
  }
  if (a.stickers != b.stickers) {
    p.stickersAntes = a.stickers;
    p.stickersDespues = b.stickers;
  }
  if (!(a.bio == b.bio)) {
    p.bioAntes = a.bio;
    p.bioDespues = b.bio;
  }
  p.antes.shrink_to_fit();
  p.despues.shrink_to_fit();
  return p;
}

Historia::Historia(size_t maxPasos, size_t maxBytes) : maxPasos_(maxPasos), maxBytes_(maxBytes) {}

void Historia::Agregar(Paso p) {
  for (const Paso& d : deshechos_) bytes_ -= d.Bytes();
  deshechos_.clear();
  bytes_ += p.Bytes();
  hechos_.push_back(std::move(p));
  Recortar();
}

const Paso* Historia::Deshacer() {
  if (hechos_.empty()) return nullptr;
  deshechos_.push_back(std::move(hechos_.back()));
  hechos_.pop_back();
  return &deshechos_.back();
}

const Paso* Historia::Rehacer() {
  if (deshechos_.empty()) return nullptr;
  hechos_.push_back(std::move(deshechos_.back()));
  deshechos_.pop_back();
  return &hechos_.back();
}

void Historia::Vaciar() {
  hechos_.clear();
  deshechos_.clear();
  bytes_ = 0;
}

void Historia::Recortar() {
  // The redo stack is empty by now, so dropping the oldest done steps is enough. With the default
  // limits step 201 pushes out step 1, but a lone step over 1 MiB stays.
  while (hechos_.size() > 1 && (hechos_.size() > maxPasos_ || bytes_ > maxBytes_)) {
    bytes_ -= hechos_.front().Bytes();
    hechos_.pop_front();
  }
}

}  // namespace historia
