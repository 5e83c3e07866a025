#include "data/LimitesPersonaje.h"

#include <algorithm>
#include <cmath>

#include "data/ObjetoDragableLetra.h"
#include "platform/locale/Catalogue.h"

namespace LimitesPersonaje {
namespace {

// The first `max` code points of `s`, one line: line breaks and tabs become
// spaces, as a one-line field would show them. True when `s` changed.
bool Recortar(std::string& s, size_t max, bool unaLinea) {
  bool cambiado = false;
  std::string out;
  out.reserve(std::min(s.size(), max * 4));
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const bool inicio = (c & 0xC0) != 0x80;
    if (inicio && n == max) {
      cambiado = true;
      break;
    }
    if (inicio) ++n;
    if (unaLinea && c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      cambiado = true;
      continue;  // CR LF is one break
    }
    if (unaLinea && (c == '\n' || c == '\r' || c == '\t')) {
      out.push_back(' ');
      cambiado = true;
      continue;
    }
    out.push_back(static_cast<char>(c));
  }
  if (cambiado) s = std::move(out);
  return cambiado;
}

bool RecortarCampo(std::optional<std::string>& campo, size_t max, bool unaLinea = true) {
  return campo && Recortar(*campo, max, unaLinea);
}

}  // namespace

bool EsFuente(std::string_view nombre) { return std::find(kFuentes.begin(), kFuentes.end(), nombre) != kFuentes.end(); }

void Ajustes::Anotar(std::string linea) {
  if (std::find(lineas.begin(), lineas.end(), linea) == lineas.end()) lineas.push_back(std::move(linea));
}

namespace {
// Keeps the first `max` entries of a list; `nota` ({1} kept of {2}) tells so.
template <class Lista>
void Cortar(Lista& lista, size_t max, const char* nota, Ajustes& a) {
  if (lista.size() <= max) return;
  a.Anotar(tav::TrFormat(nota, std::to_string(max), std::to_string(lista.size())));
  lista.resize(max);
}
}  // namespace

float Finito(float v, float sustituto, bool& cambiado) {
  if (std::isfinite(v)) return v;
  cambiado = true;
  return sustituto;
}

float EnRango(float v, float lo, float hi, bool& cambiado) {
  const float r = std::clamp(v, lo, hi);
  if (r != v) cambiado = true;
  return r;
}

void AcotarObjeto(ObjetoDragable& o, Ajustes& a) {
  bool numeros = false, lejos = false;
  const float m = kMaxCoordenadaSticker;
  o.SetX(EnRango(Finito(o.X(), 0, numeros), -m, m, lejos));
  o.SetY(EnRango(Finito(o.Y(), 0, numeros), -m, m, lejos));
  // Size and turn: the limits the editor keeps them within.
  const float escala = ObjetoDragable::EscalaValida(o.Escala()), giro = ObjetoDragable::RotacionValida(o.Rotacion());
  if (!std::isfinite(o.Escala()) || !std::isfinite(o.Rotacion())) numeros = true;
  if (escala != o.Escala() || giro != o.Rotacion()) {
    o.SetEscala(escala);
    o.SetRotacion(giro);
    a.Anotar(tav::Tr("sticker sizes and turns were brought within the editor's range"));
  }
  if (numeros) a.Anotar(tav::Tr("numbers that were not numbers were replaced"));
  if (lejos) a.Anotar(tav::Tr("stickers far outside the picture were brought back"));
  ObjetoDragableLetra* l = o.AsLetra();
  if (!l) return;
  if (l->Color()) {
    // A label's own colour: components within 0 to 1 (alpha 1 when no number).
    bool cambiado = false;
    const ::Color c = *l->Color();
    const float tope = 1;
    ::Color v{
        EnRango(Finito(c.r, 0, cambiado), 0, tope, cambiado), EnRango(Finito(c.g, 0, cambiado), 0, tope, cambiado),
        EnRango(Finito(c.b, 0, cambiado), 0, tope, cambiado), EnRango(Finito(c.a, 1, cambiado), 0, tope, cambiado)};
    if (cambiado) {
      l->SetColor(v);
      a.Anotar("label colours were brought within range");
    }
  }
  std::optional<std::string> texto = l->Texto();
  if (RecortarCampo(texto, kMaxTextoEtiqueta)) {
    l->SetTexto(std::move(texto));
    a.Anotar(tav::TrFormat("label texts were cut to one line of {1} characters", std::to_string(kMaxTextoEtiqueta)));
  }
  if (l->TipoLetra() && !EsFuente(*l->TipoLetra())) {
    l->SetTipoLetra(std::string(kFuentePorDefecto));
    a.Anotar(tav::TrFormat("unknown fonts were replaced by the {1} font", std::string(kFuentePorDefecto)));
  }
  const int32_t t = std::clamp(l->Tamano(), kTamanoMinimo, kTamanoMaximo);
  if (t != l->Tamano()) {
    l->SetTamano(t);
    a.Anotar(tav::TrFormat("font sizes were brought within {1} to {2}", std::to_string(kTamanoMinimo),
                           std::to_string(kTamanoMaximo)));
  }
}

std::vector<std::string> Acotar(Personaje& p) {
  Ajustes a;
  auto bio = [&](const std::optional<std::string>& actual, void (Personaje::*set)(std::optional<std::string>),
                 size_t max, bool unaLinea = true) {
    std::optional<std::string> v = actual;
    if (RecortarCampo(v, max, unaLinea)) {
      (p.*set)(std::move(v));
      a.Anotar(tav::Tr("biography texts were cut to the lengths of the biography form"));
    }
  };
  // The name is also the key a character is saved under: it is only cut,
  // never rewritten; a name the save question refuses stays refused.
  bio(p.Name(), &Personaje::SetName, kMaxNombre, false);
  bio(p.Edad(), &Personaje::SetEdad, kMaxEdad);
  bio(p.Gustos(), &Personaje::SetGustos, kMaxGustos);
  bio(p.Disgustos(), &Personaje::SetDisgustos, kMaxDisgustos);
  bio(p.Resumen(), &Personaje::SetResumen, kMaxResumen);

  if (p.ObjetosD()) {
    Personaje::ListaObjetos objetos = *p.ObjetosD();
    Cortar(objetos, kMaxObjetos, tav::N_("only the first {1} of its {2} stickers and labels were kept"), a);
    for (auto& o : objetos)
      if (o) AcotarObjeto(*o, a);
    p.SetObjetosD(std::move(objetos));
  }
  if (p.Elementos()) {
    Personaje::ListaElementos partes = *p.Elementos();
    Cortar(partes, kMaxElementos, tav::N_("only the first {1} of its {2} parts were kept"), a);
    for (Elemento& e : partes) {
      bool numeros = false, lejos = false;
      ::Color c = e.Color();
      c = {Finito(c.r, 1, numeros), Finito(c.g, 1, numeros), Finito(c.b, 1, numeros), Finito(c.a, 1, numeros)};
      const float m = kMaxCoordenadaParte;
      ::Vector3 v = e.Posicion();
      v = {EnRango(Finito(v.x, 0, numeros), -m, m, lejos), EnRango(Finito(v.y, 0, numeros), -m, m, lejos),
           EnRango(Finito(v.z, 0, numeros), -m, m, lejos)};
      if (numeros || lejos) {
        e.SetColor(c);
        e.SetPosicion(v);
      }
      if (numeros) a.Anotar(tav::Tr("numbers that were not numbers were replaced"));
      if (lejos) a.Anotar(tav::Tr("parts moved far outside the picture were brought back"));
    }
    p.SetElementos(std::move(partes));
  }
  return std::move(a.lineas);
}

}  // namespace LimitesPersonaje
