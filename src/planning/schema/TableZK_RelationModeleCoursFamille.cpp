#include "planning/schema/TableZK_RelationModeleCoursFamille.h"

#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo {

TXiRelationModeleCoursFamille::~TXiRelationModeleCoursFamille() = default;

uint32_t TXiRelationModeleCoursFamille::Chercher(uint32_t AModele, uint32_t ASousFamille) {
  TypeRelationModeleCoursFamille cle;
  cle.NumeroModeleCours = AModele;
  cle.NumeroSousFamille = ASousFamille;
  return IndexModeleSousFamille->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationModeleCoursFamille::ChercherParNumeroModeleCours(uint32_t AModele) {
  TypeRelationModeleCoursFamille cle;
  cle.NumeroModeleCours = AModele;
  return IndexModeleSousFamille->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationModeleCoursFamille::ChercherParNumeroSousFamille(uint32_t ASousFamille) {
  TypeRelationModeleCoursFamille cle;
  cle.NumeroSousFamille = ASousFamille;
  return IndexNumeroSousFamille->ChercherNumeros(cle).Items();
}

}  // namespace korvo
