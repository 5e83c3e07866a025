#pragma once
// AvisoDatos: problems with the stored data told to the user in the
// editor's hint line ("pistaCategorias"), where they look first — a
// damaged store set aside, a read-only data folder, a write refused because
// the folder is read-only or the disk is full.
#include <string>

class AvisoDatos {
 public:
  // Shows `aviso` in the hint line in the warning colour; logs it when the
  // scene has no hint line.
  static void Mostrar(const std::string& aviso);
  // From now on, shows every write the current store refuses (read-only,
  // full disk) at the end of the frame in which it happened. Safe to call
  // on every editor start: the watch is installed once.
  static void VigilarEscrituras();
  // The end-of-frame check itself: shows the latest refusal if the store
  // refused a write since the last look.
  static void Revisar();
};
