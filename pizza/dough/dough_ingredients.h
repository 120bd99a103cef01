/*
 * Ties each dough container to its constant row, passed to the shared drag base, so the classes
 * differ only in that row and in the name of the method that forwards to Indicate.
 */
#pragma once

#include "pizza/dough/ingredient_drag.h"

// The five dough ingredients: one behaviour, each with its own row and hint operation.

class JugDrag : public engine::Behaviour<JugDrag, dough::IngredientDrag> {
 public:
  // The separate type matters too: DoughMaking looks up JugDrag on the jug to see whether it can
  // still be dragged.
  JugDrag() : Behaviour(dough::kJug) {}
  void IndicatorJug() { Indicate(); }
};

class OliveOilDrag : public engine::Behaviour<OliveOilDrag, dough::IngredientDrag> {
 public:
  OliveOilDrag() : Behaviour(dough::kOliveOil) {}
  void IndicatorOliveOil() { Indicate(); }
};

class SaltDrag : public engine::Behaviour<SaltDrag, dough::IngredientDrag> {
 public:
  SaltDrag() : Behaviour(dough::kSalt) {}
  void IndicatorSalt() { Indicate(); }
};

class CornFlourDrag : public engine::Behaviour<CornFlourDrag, dough::IngredientDrag> {
 public:
  CornFlourDrag() : Behaviour(dough::kCornFlour) {}
  void IndicatorCornFlour() { Indicate(); }
};

class YeastDrag : public engine::Behaviour<YeastDrag, dough::IngredientDrag> {
 public:
  YeastDrag() : Behaviour(dough::kYeast) {}
  void IndicatorYeast() { Indicate(); }
};
