#include "planning/schema/TableZK_MotifAbsence.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_SMSType.h"

namespace korvo {

TXiMotifAbsence_Base::TXiMotifAbsence_Base(TXiLettreType* AXiLettreType, TXiSMSType* AXiSMSType)
    : XiLettreType(AXiLettreType), XiSMSType(AXiSMSType) {}

TXiMotifAbsence::~TXiMotifAbsence() = default;

void TXiMotifAbsence_Base::ApresConstruction() {
  TXiClientServeur<TypeMotifAbsence>::ApresConstruction();
  IndexLibelle = CreerIndex({"Libelle"}, true);
  IndexEstParDefaut = CreerIndex({"EstParDefaut"}, false);
}

void TXiMotifAbsence_Base::DeclarerReferencements() {
  TXiClientServeur<TypeMotifAbsence>::DeclarerReferencements();
  DeclarerReference("LettreTypeEleve", XiLettreType, true);
  DeclarerReference("LettreTypeResponsable", XiLettreType, true);
  DeclarerReference("SMSTypeEleve", XiSMSType, true);
  DeclarerReference("SMSTypeResponsable", XiSMSType, true);
}

uint32_t TXiMotifAbsence::NumeroParDefaut() {
  TypeMotifAbsence cle;
  cle.EstParDefaut = true;
  return IndexEstParDefaut->ChercherPremier(cle);
}

uint32_t TXiMotifAbsence::ChercherParLibelle(const std::string& ALibelle) {
  TypeMotifAbsence cle;
  cle.Libelle = ALibelle;
  return IndexLibelle->ChercherPremier(cle);
}

uint32_t TXiMotifAbsence::NumeroJustifie() { return ChercherParLibelle(LireChaine(TableZK_MotifAbsence_RS_Justifie)); }

uint32_t TXiMotifAbsence::NumeroInjustifie() {
  return ChercherParLibelle(LireChaine(TableZK_MotifAbsence_RS_Injustifie));
}

}  // namespace korvo
