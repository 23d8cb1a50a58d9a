#include "planning/schema/TableZK_ServiceNotation.h"

#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/ValeursNotes.h"

namespace korvo {

TXiServiceNotation_Base::TXiServiceNotation_Base(TXiMatiere* AXiMatiere) : XiMatiere(AXiMatiere) {}

void TXiServiceNotation_Base::ApresConstruction() {
  TXiClientServeur<TypeServiceNotation>::ApresConstruction();
  IndexNumeroMatiere = CreerIndex({"NumeroMatiere"}, false);
}

void TXiServiceNotation_Base::DeclarerReferencements() {
  TXiClientServeur<TypeServiceNotation>::DeclarerReferencements();
  DeclarerReference("NumeroMatiere", XiMatiere, false);
}

void TXiServiceNotation::InitialiserArticle(TypeServiceNotation& article) {
  TXiServiceNotation_Base::InitialiserArticle(article);
  article.OptionsBulletin.Init(true);
  article.OptionsBulletin.AppreciationParSousService = false;
  article.MoyenneEliminatoireECTS = NoteAucuneValeur;
}

std::vector<uint32_t> TXiServiceNotation::ChercherParNumeroMatiere(uint32_t AMatiere) {
  TypeServiceNotation cle;
  cle.NumeroMatiere = AMatiere;
  return IndexNumeroMatiere->ChercherNumeros(cle).Items();
}

uint32_t TXiServiceNotation::GetMatiere(uint32_t ANumero) const {
  const TypeServiceNotation* s = Contenu(ANumero);
  return s ? s->NumeroMatiere : 0;
}

}  // namespace korvo
