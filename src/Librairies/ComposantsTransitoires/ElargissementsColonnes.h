// TTableElargissementsColonnes: rules that share the free width of a list among named columns, each by a
// coefficient and up to an optional maximum. Rules with a maximum come first, in ascending maximum per coefficient
// (the last defined first among equals), those without after them in their order: a column that reaches its maximum
// leaves the rest of its share to the columns after it, and the last uncapped one receives all that remains. No Qt
// header; Elargir changes the grid's widths (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvo {

class TVeskStringList;

struct TypeElargissementColonne {
  std::string Nom;
  int32_t Coeff = 0;
  // 0: none.
  int32_t Maximum = 0;
  // Maximum / Coeff, +infinity without maximum.
  double Priorite = 0;
};

class TTableElargissementsColonnes {
 public:
  // A coefficient of 0 or below adds nothing; AMaximum 0 means no maximum.
  void DefinirElargissement(const std::string& ANomColonne, int32_t ACoefficient, int32_t AMaximum);
  // Shares AEspaceDisponible pixels among the displayed columns of the rules, in the rules' order (each part the
  // space left × its coefficient over the coefficients left, truncated, at most its maximum), widening each column by
  // its part; answers the width given out (0 when no ruled column is displayed).
  int32_t Elargir(TVeskStringList& AListe, int32_t AEspaceDisponible) const;

  int32_t Count() const { return static_cast<int32_t>(FColonnes.size()); }
  const TypeElargissementColonne& Regle(int32_t AIndex) const { return FColonnes.at(static_cast<size_t>(AIndex)); }

 private:
  std::vector<TypeElargissementColonne> FColonnes;
};

}  // namespace korvo
