/*
 * Exposes the coin picture as field "moneda" and registers the component.
 */
#include "catalog/DicGrafico.h"

void DicGrafico::Describe(tav::ComponentInfo& d) { d.Field("moneda", &DicGrafico::moneda); }

TAV_REGISTER_COMPONENT(DicGrafico)
