#include "planning/schema/TableZK_PersonnalisationCursus.h"

#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_RessourceCursus.h"

namespace korvo {

TXiPersonnalisationCursus_Base::TXiPersonnalisationCursus_Base(TXiApportCursus* AXiApportCursus,
                                                               TXiRessourceCursus* AXiRessourceCursus)
    : XiApportCursus(AXiApportCursus), XiRessourceCursus(AXiRessourceCursus) {}

TXiPersonnalisationCursus::~TXiPersonnalisationCursus() = default;

void TXiPersonnalisationCursus_Base::ApresConstruction() {
  TXiClientServeur<TypePersonnalisationCursus>::ApresConstruction();
  IndexRessourceCursusApport = CreerIndex({"NoRessourceCursus", "NoApportCursus"}, true);
  IndexNoApportCursus = CreerIndex({"NoApportCursus"}, false);
}

void TXiPersonnalisationCursus_Base::DeclarerReferencements() {
  TXiClientServeur<TypePersonnalisationCursus>::DeclarerReferencements();
  DeclarerReference("NoApportCursus", XiApportCursus, false);
  DeclarerReference("NoRessourceCursus", XiRessourceCursus, false);
}

uint32_t TXiPersonnalisationCursus::TrouverPersonnalisation(uint32_t ARessourceCursus, uint32_t AApportCursus) {
  TypePersonnalisationCursus cle;
  cle.NoRessourceCursus = ARessourceCursus;
  cle.NoApportCursus = AApportCursus;
  return IndexRessourceCursusApport->ChercherPremier(cle);
}

std::vector<uint32_t> TXiPersonnalisationCursus::ChercherParNoRessourceCursus(uint32_t ARessourceCursus) {
  TypePersonnalisationCursus cle;
  cle.NoRessourceCursus = ARessourceCursus;
  return IndexRessourceCursusApport->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiPersonnalisationCursus::ChercherParNoApportCursus(uint32_t AApportCursus) {
  TypePersonnalisationCursus cle;
  cle.NoApportCursus = AApportCursus;
  return IndexNoApportCursus->ChercherNumeros(cle).Items();
}

}  // namespace korvo
