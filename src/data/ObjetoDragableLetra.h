#pragma once
// ObjetoDragableLetra: a text label, stored in the same list as stickers.
// Adds the font name, the text and the font size, and the text colour when
// the user chose one (none: the label template's own colour; stored only
// when set, so records without it keep their old form).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/Color.h"
#include "data/ObjetoDragable.h"

class ObjetoDragableLetra : public ObjetoDragable {
 public:
  ObjetoDragableLetra() = default;
  // Leaves the base part at its defaults: position (0, 0) and no name.
  ObjetoDragableLetra(std::optional<std::string> tipoLetra, std::optional<std::string> texto, int32_t tamano)
      : tipoLetra_(std::move(tipoLetra)), texto_(std::move(texto)), tamano_(tamano) {}
  ObjetoDragableLetra(float x, float y, std::optional<std::string> name, std::optional<std::string> tipoLetra,
                      std::optional<std::string> texto, int32_t tamano)
      : ObjetoDragable(x, y, std::move(name)),
        tipoLetra_(std::move(tipoLetra)),
        texto_(std::move(texto)),
        tamano_(tamano) {}

  // AsLetra() casts on the strength of this answer, so only this class or one derived from it may
  // return true.
  bool EsLetra() const override { return true; }

  const std::optional<std::string>& TipoLetra() const { return tipoLetra_; }
  void SetTipoLetra(std::optional<std::string> v) { tipoLetra_ = std::move(v); }
  const std::optional<std::string>& Texto() const { return texto_; }
  void SetTexto(std::optional<std::string> v) { texto_ = std::move(v); }
  int32_t Tamano() const { return tamano_; }
  void SetTamano(int32_t v) { tamano_ = v; }
  const std::optional<::Color>& Color() const { return color_; }
  void SetColor(std::optional<::Color> v) { color_ = v; }

 private:
  std::optional<std::string> tipoLetra_;
  std::optional<std::string> texto_;
  int32_t tamano_ = 0;
  std::optional<::Color> color_;
};

// Defined here because the static_cast needs the complete derived type; a source file that calls
// AsLetra() must include this header.
inline ObjetoDragableLetra* ObjetoDragable::AsLetra() {
  return EsLetra() ? static_cast<ObjetoDragableLetra*>(this) : nullptr;
}
inline const ObjetoDragableLetra* ObjetoDragable::AsLetra() const {
  return EsLetra() ? static_cast<const ObjetoDragableLetra*>(this) : nullptr;
}
