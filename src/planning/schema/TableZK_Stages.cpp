#include "planning/schema/TableZK_Stages.h"

#include "planning/schema/CheminRelatif.h"
#include "planning/schema/ListeChamps.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiAvantageEnNature::TXiAvantageEnNature() = default;
TXiAvantageEnNature::~TXiAvantageEnNature() = default;

void TXiAvantageEnNature::ApresConstruction() {
  TXiClientServeur<TypeAvantageEnNature>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
}

uint32_t TXiAvantageEnNature::ChercherParLibelle(const std::string& ALibelle) {
  TypeAvantageEnNature cle;
  cle.Libelle = ALibelle;
  return IndexLibelle->ChercherPremier(cle);
}

TXiStage_Base::TXiStage_Base(TParametresConfiguration* AParametresConfiguration, TXiEleve* AXiEleve,
                             TXiEntreprise* AXiEntreprise, TXiMaitreDeStage* AXiMaitreDeStage,
                             TXiRessource* AXiRessource)
    : ParametresConfiguration(AParametresConfiguration),
      XiEleve(AXiEleve),
      XiEntreprise(AXiEntreprise),
      XiMaitreDeStage(AXiMaitreDeStage),
      XiRessource(AXiRessource) {}

TXiStage::~TXiStage() = default;

void TXiStage_Base::ApresConstruction() {
  TXiClientServeur<TypeStage>::ApresConstruction();
  IndexEtudiantEntrepriseMaitre = CreerIndex({"NumeroEtudiant", "NumeroEntreprise", "NumeroMaitreDeStage"}, true);
  IndexEntreprise = CreerIndex({"NumeroEntreprise"}, false);
  IndexMaitreDeStage = CreerIndex({"NumeroMaitreDeStage"}, false);
  IndexEnseignantResponsable = CreerIndex({"NumeroEnseignantResponsable"}, false);
  IndexEnseignantTuteur = CreerIndex({"NumeroEnseignantTuteur"}, false);
}

void TXiStage_Base::DeclarerReferencements() {
  TXiClientServeur<TypeStage>::DeclarerReferencements();
  DeclarerReference("NumeroEtudiant", XiEleve, false);
  DeclarerReference("NumeroEntreprise", XiEntreprise, true);
  DeclarerReference("NumeroMaitreDeStage", XiMaitreDeStage, true);
  DeclarerReference("NumeroEnseignantResponsable", XiRessource, true);
  DeclarerReference("NumeroEnseignantTuteur", XiRessource, true);
}

void TXiStage::InitialiserArticle(TypeStage& article) {
  TXiStage_Base::InitialiserArticle(article);
  if (ParametresConfiguration) article.Devise = ParametresConfiguration->GetDeviseCoutHoraire();
}

TXiDatesDeStage_Base::TXiDatesDeStage_Base(TXiStage* AXiStage) : XiStage(AXiStage) {}

TXiDatesDeStage::~TXiDatesDeStage() = default;

void TXiDatesDeStage_Base::ApresConstruction() {
  TXiClientServeur<TypeDatesDeStage>::ApresConstruction();
  IndexDateDebut = CreerIndex({"DateDebut"}, false);
  IndexStage = CreerIndex({"NumeroStage"}, false);
}

void TXiDatesDeStage_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDatesDeStage>::DeclarerReferencements();
  DeclarerReference("NumeroStage", XiStage, false);
}

std::vector<uint32_t> TXiDatesDeStage::ChercherParNumeroStage(uint32_t AStage) {
  return NumerosParChamp(IndexStage, &TypeDatesDeStage::NumeroStage, AStage);
}

TXiRelationStageAvantageEnNature_Base::TXiRelationStageAvantageEnNature_Base(TXiAvantageEnNature* AXiAvantageEnNature,
                                                                             TXiStage* AXiStage)
    : XiAvantageEnNature(AXiAvantageEnNature), XiStage(AXiStage) {}

TXiRelationStageAvantageEnNature::~TXiRelationStageAvantageEnNature() = default;

void TXiRelationStageAvantageEnNature_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationStageAvantageEnNature>::ApresConstruction();
  IndexStageAvantage = CreerIndex({"NumeroStage", "NumeroAvantageEnNature"}, true);
  IndexAvantage = CreerIndex({"NumeroAvantageEnNature"}, false);
}

void TXiRelationStageAvantageEnNature_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationStageAvantageEnNature>::DeclarerReferencements();
  DeclarerReference("NumeroAvantageEnNature", XiAvantageEnNature, false);
  DeclarerReference("NumeroStage", XiStage, false);
}

uint32_t TXiRelationStageAvantageEnNature::ChercherNumero(uint32_t AStage, uint32_t AAvantage) {
  TypeRelationStageAvantageEnNature cle;
  cle.NumeroStage = AStage;
  cle.NumeroAvantageEnNature = AAvantage;
  return IndexStageAvantage->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationStageAvantageEnNature::ChercherParNumeroStage(uint32_t AStage) {
  return NumerosParChamp(IndexStageAvantage, &TypeRelationStageAvantageEnNature::NumeroStage, AStage);
}

std::vector<uint32_t> TXiRelationStageAvantageEnNature::ChercherParNumeroAvantageEnNature(uint32_t AAvantage) {
  return NumerosParChamp(IndexAvantage, &TypeRelationStageAvantageEnNature::NumeroAvantageEnNature, AAvantage);
}

std::vector<uint32_t> TXiRelationStageAvantageEnNature::AvantagesDeStage(uint32_t AStage) {
  return ListeChamp(*this, ChercherParNumeroStage(AStage), &TypeRelationStageAvantageEnNature::NumeroAvantageEnNature);
}

TXiDocumentDeStage_Base::TXiDocumentDeStage_Base(TXiFichierExterne* AXiFichierExterne, TXiStage* AXiStage)
    : XiFichierExterne(AXiFichierExterne), XiStage(AXiStage) {}

TXiDocumentDeStage::~TXiDocumentDeStage() = default;

void TXiDocumentDeStage_Base::ApresConstruction() {
  TXiClientServeur<TypeDocumentDeStage>::ApresConstruction();
  IndexStage = CreerIndex({"NumeroStage"}, false);
  IndexFichierExterne = CreerIndex({"NumeroFichierExterne"}, false);
}

void TXiDocumentDeStage_Base::DeclarerReferencements() {
  TXiClientServeur<TypeDocumentDeStage>::DeclarerReferencements();
  DeclarerReference("NumeroFichierExterne", XiFichierExterne, false);
  DeclarerReference("NumeroStage", XiStage, false);
}

std::vector<uint32_t> TXiDocumentDeStage::ChercherParNumeroStage(uint32_t AStage) {
  return NumerosParChamp(IndexStage, &TypeDocumentDeStage::NumeroStage, AStage);
}

std::string TXiDocumentDeStage::CheminRelatifStage(uint32_t AStage, std::string_view ANomFichier) {
  TypeStage stage;
  XiStage->LireArticleExistant(AStage, stage);
  return CheminRelatifDIdent(stage.Ident, ANomFichier);
}

}  // namespace korvo
