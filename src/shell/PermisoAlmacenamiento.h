#pragma once
// The storage permission that saving pictures to the gallery needs, asked
// once at the first start without waiting for the answer (a refusal shows
// where a picture is saved, not here). How it is asked belongs to the
// gallery service; the app's start-up installs it with SetPedirPermiso.
// Until one is installed, asking does nothing but write a log line.
#include <functional>

namespace shell {

void PedirPermisoAlmacenamiento();
// nullptr: back to asking nothing.
void SetPedirPermiso(std::function<void()> ask);

}  // namespace shell
