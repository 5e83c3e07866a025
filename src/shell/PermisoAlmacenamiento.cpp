#include "shell/PermisoAlmacenamiento.h"

#include "platform/log/Log.h"

namespace shell {
namespace {
std::function<void()>& Ask() {
  static std::function<void()> f;
  return f;
}
}  // namespace

void PedirPermisoAlmacenamiento() {
  if (Ask())
    Ask()();
  else
    tav::Log::Write("intro: no storage permission service; nothing asked");
}

void SetPedirPermiso(std::function<void()> ask) { Ask() = std::move(ask); }

}  // namespace shell
