#include "planning/schema/TableZK_RelationCoutProfesseur.h"

#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationCoutProfesseur_Base::TXiRelationCoutProfesseur_Base(TXiCoutHoraire* AXiCoutHoraire,
                                                               TXiRessource* AXiRessource)
    : XiCoutHoraire(AXiCoutHoraire), XiRessource(AXiRessource) {}

TXiRelationCoutProfesseur::~TXiRelationCoutProfesseur() = default;

void TXiRelationCoutProfesseur_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationCoutProfesseur>::ApresConstruction();
  IndexProfesseurPromotion = CreerIndex({"NumeroProfesseur", "NumeroPromotion"}, true);
  IndexNumeroCout = CreerIndex({"NumeroCout"}, false);
  IndexNumeroPromotion = CreerIndex({"NumeroPromotion"}, false);
}

void TXiRelationCoutProfesseur_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationCoutProfesseur>::DeclarerReferencements();
  DeclarerReference("NumeroCout", XiCoutHoraire, false);
  DeclarerReference("NumeroProfesseur", XiRessource, false);
  DeclarerReference("NumeroPromotion", XiRessource, true);
}

uint32_t TXiRelationCoutProfesseur::ChercherRelation(uint32_t AProfesseur, uint32_t APromotion) {
  TypeRelationCoutProfesseur cle;
  cle.NumeroProfesseur = AProfesseur;
  cle.NumeroPromotion = APromotion;
  return IndexProfesseurPromotion->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationCoutProfesseur::ListeRelationsDeProfesseur(uint32_t AProfesseur) {
  TypeRelationCoutProfesseur cle;
  cle.NumeroProfesseur = AProfesseur;
  return IndexProfesseurPromotion->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationCoutProfesseur::ListeRelationsDePromotion(uint32_t APromotion) {
  TypeRelationCoutProfesseur cle;
  cle.NumeroPromotion = APromotion;
  return IndexNumeroPromotion->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationCoutProfesseur::ListePromotionsDeProfesseur(uint32_t AProfesseur) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeRelationsDeProfesseur(AProfesseur)) r.push_back(Contenu(n)->NumeroPromotion);
  return r;
}

}  // namespace korvo
