#include "planning/schema/TableZK_NoteDEleve.h"

#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"

namespace korvo {

TXiNoteDEleve::~TXiNoteDEleve() = default;

uint32_t TXiNoteDEleve::TrouverNote(uint32_t ADevoir, uint32_t AEleve) {
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ADevoir;
  cle.NumeroEleve = AEleve;
  return IndexDevoirEleve->ChercherPremier(cle);
}

std::vector<uint32_t> TXiNoteDEleve::ChercherParNumeroDevoir(uint32_t ADevoir) {
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ADevoir;
  return IndexDevoirEleve->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiNoteDEleve::ChercherParNumeroEleve(uint32_t AEleve) {
  TypeNoteDEleve cle;
  cle.NumeroEleve = AEleve;
  return IndexEleveDevoir->ChercherNumeros(cle, 1).Items();
}

}  // namespace korvo
