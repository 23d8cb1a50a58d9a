#include "planning/schema/TableZK_ModuleNotation.h"

#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/ValeursNotes.h"

namespace korvo {

TXiModuleNotation_Base::TXiModuleNotation_Base(TParametresNotation* AParametresNotation, TXiRessource* AXiRessource)
    : ParametresNotation(AParametresNotation), XiRessource(AXiRessource) {}

void TXiModuleNotation_Base::ApresConstruction() {
  TXiClientServeur<TypeModuleNotation>::ApresConstruction();
  IndexRessourceOrdre = CreerIndex({"NumeroRessource", "Ordre"}, true);
  IndexRessourceLibelle = CreerIndex({"NumeroRessource", "Libelle"}, true);
}

void TXiModuleNotation_Base::DeclarerReferencements() {
  TXiClientServeur<TypeModuleNotation>::DeclarerReferencements();
  DeclarerReference("NumeroRessource", XiRessource, false);
}

void TXiModuleNotation::InitialiserArticle(TypeModuleNotation& article) {
  TXiModuleNotation_Base::InitialiserArticle(article);
  article.Coefficient = 256;
  const int32_t bareme = ParametresNotation ? ParametresNotation->GetBaremeNotation() : BaremeNotationParDefaut;
  article.MoyenneSeuilECTS = DiviserValeurNote(static_cast<uint16_t>(bareme * 256), 2);
}

uint32_t TXiModuleNotation::TrouverParLibelle(uint32_t ARessource, const std::string& ALibelle) {
  TypeModuleNotation cle;
  cle.NumeroRessource = ARessource;
  cle.Libelle = ALibelle;
  return IndexRessourceLibelle->ChercherPremier(cle);
}

std::vector<uint32_t> TXiModuleNotation::ChercherParNumeroRessource(uint32_t ARessource) {
  TypeModuleNotation cle;
  cle.NumeroRessource = ARessource;
  return IndexRessourceLibelle->ChercherNumeros(cle, 1).Items();
}

std::string TXiModuleNotation::GetLibelle(uint32_t ANumero) const {
  const TypeModuleNotation* m = Contenu(ANumero);
  return m ? m->Libelle : std::string();
}

uint32_t TXiModuleNotation::GetRessource(uint32_t ANumero) const {
  const TypeModuleNotation* m = Contenu(ANumero);
  return m ? m->NumeroRessource : 0;
}

}  // namespace korvo
