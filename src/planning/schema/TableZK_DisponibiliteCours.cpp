#include "planning/schema/TableZK_DisponibiliteCours.h"

#include "planning/schema/TableZK_Cours.h"

namespace korvo {

TXiDisponibiliteCours_Base::TXiDisponibiliteCours_Base(TXiCours* AXiCours) : XiCours(AXiCours) {}

TXiDisponibiliteCours::~TXiDisponibiliteCours() = default;

void TXiDisponibiliteCours_Base::ApresConstruction() {
  TXiClientServeur<TypeDisponibiliteCours>::ApresConstruction();
  IndexNumeroCours = CreerIndex({"NumeroCours"}, false);
  IndexNumeroCoursGenre = CreerIndex({"NumeroCours", "Genre"}, false);
}

void TXiDisponibiliteCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDisponibiliteCours>::DeclarerReferencements();
  DeclarerReference("NumeroCours", XiCours, false);
}

std::vector<uint32_t> TXiDisponibiliteCours::ChercherParNumeroCours(uint32_t ACours) {
  TypeDisponibiliteCours cle;
  cle.NumeroCours = ACours;
  return IndexNumeroCoursGenre->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiDisponibiliteCours::ChercherParNumeroCoursEtGenre(uint32_t ACours,
                                                                           TypeGenreDisponibilite AGenre) {
  TypeDisponibiliteCours cle;
  cle.NumeroCours = ACours;
  cle.Genre = AGenre;
  return IndexNumeroCoursGenre->ChercherNumeros(cle, 2).Items();
}

}  // namespace korvo
