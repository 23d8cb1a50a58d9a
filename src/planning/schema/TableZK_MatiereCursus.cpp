#include "planning/schema/TableZK_MatiereCursus.h"

#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo {

TXiMatiereCursus_Base::TXiMatiereCursus_Base(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                                             TXiMatiere* AXiMatiere, TXiModule* AXiModule)
    : XiCursus(AXiCursus),
      XiLibelleMatiereCursus(AXiLibelleMatiereCursus),
      XiMatiere(AXiMatiere),
      XiModule(AXiModule) {}

TXiMatiereCursus::~TXiMatiereCursus() = default;

void TXiMatiereCursus_Base::ApresConstruction() {
  TXiClientServeur<TypeMatiereCursus>::ApresConstruction();
  IndexGenreElementMatiere = CreerIndex({"GenreApport", "NumeroElement", "NumeroMatiere"}, true);
  IndexNumeroMatiere = CreerIndex({"NumeroMatiere"}, false);
  IndexNumeroLibelle = CreerIndex({"NumeroLibelle"}, false);
}

void TXiMatiereCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMatiereCursus>::DeclarerReferencements();
  DeclarerReference("NumeroLibelle", XiLibelleMatiereCursus, true);
  DeclarerReference("NumeroMatiere", XiMatiere, false);
  DeclarerReferenceParGenre<TypeGenreApport>("NumeroElement", "GenreApport", false);
}

uint32_t TXiMatiereCursus::TrouverMatiereCursus(TypeGenreApport AGenre, uint32_t AElement, uint32_t AMatiere) {
  TypeMatiereCursus cle;
  cle.GenreApport = AGenre;
  cle.NumeroElement = AElement;
  cle.NumeroMatiere = AMatiere;
  return IndexGenreElementMatiere->ChercherPremier(cle);
}

std::vector<uint32_t> TXiMatiereCursus::ChercherParGenreApportEtNumeroElement(TypeGenreApport AGenre,
                                                                              uint32_t AElement) {
  TypeMatiereCursus cle;
  cle.GenreApport = AGenre;
  cle.NumeroElement = AElement;
  return IndexGenreElementMatiere->ChercherNumeros(cle, 2).Items();
}

std::vector<uint32_t> TXiMatiereCursus::ChercherParNumeroMatiere(uint32_t AMatiere) {
  TypeMatiereCursus cle;
  cle.NumeroMatiere = AMatiere;
  return IndexNumeroMatiere->ChercherNumeros(cle).Items();
}

int32_t TXiMatiereCursus::NombreParNumeroMatiere(uint32_t AMatiere) {
  return static_cast<int32_t>(ChercherParNumeroMatiere(AMatiere).size());
}

std::vector<uint32_t> TXiMatiereCursus::ChercherParNumeroLibelle(uint32_t ALibelle) {
  TypeMatiereCursus cle;
  cle.NumeroLibelle = ALibelle;
  return IndexNumeroLibelle->ChercherNumeros(cle).Items();
}

}  // namespace korvo
