#include "planning/schema/TableZK_AbsenceEleve.h"

#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_SMSType.h"

namespace korvo {

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* AXiEleve, TXiLettreType* AXiLettreType,
                                           TXiMotifAbsence* AXiMotifAbsence, TXiSMSType* AXiSMSType)
    : XiEleve(AXiEleve), XiLettreType(AXiLettreType), XiMotifAbsence(AXiMotifAbsence), XiSMSType(AXiSMSType) {}

TXiAbsenceEleve::~TXiAbsenceEleve() = default;

void TXiAbsenceEleve_Base::ApresConstruction() {
  TXiClientServeur<TypeAbsenceEleve>::ApresConstruction();
  IndexEleveFin = CreerIndex({"NumeroEleve", "SemaineFin", "PlaceFin"}, true);
  IndexMotif = CreerIndex({"NumeroMotifAbsence"}, false);
  IndexLettreTypeEleve = CreerIndex({"NumeroLettreTypeEleve"}, false);
  IndexLettreTypeResponsable = CreerIndex({"NumeroLettreTypeResponsable"}, false);
  IndexSMSTypeEleve = CreerIndex({"NumeroSMSTypeEleve"}, false);
  IndexSMSTypeResponsable = CreerIndex({"NumeroSMSTypeResponsable"}, false);
}

void TXiAbsenceEleve_Base::DeclarerReferencements() {
  TXiClientServeur<TypeAbsenceEleve>::DeclarerReferencements();
  DeclarerReference("NumeroEleve", XiEleve, false);
  DeclarerReference("NumeroMotifAbsence", XiMotifAbsence, true);
  DeclarerReference("NumeroLettreTypeEleve", XiLettreType, true);
  DeclarerReference("NumeroLettreTypeResponsable", XiLettreType, true);
  DeclarerReference("NumeroSMSTypeEleve", XiSMSType, true);
  DeclarerReference("NumeroSMSTypeResponsable", XiSMSType, true);
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParEleve(uint32_t ANumeroEleve) {
  TypeAbsenceEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  return IndexEleveFin->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParMotif(uint32_t ANumeroMotif) {
  TypeAbsenceEleve cle;
  cle.NumeroMotifAbsence = ANumeroMotif;
  return IndexMotif->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParLettreTypeEleve(uint32_t ANumeroLettreType) {
  TypeAbsenceEleve cle;
  cle.NumeroLettreTypeEleve = ANumeroLettreType;
  return IndexLettreTypeEleve->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParLettreTypeResponsable(uint32_t ANumeroLettreType) {
  TypeAbsenceEleve cle;
  cle.NumeroLettreTypeResponsable = ANumeroLettreType;
  return IndexLettreTypeResponsable->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParSMSTypeEleve(uint32_t ANumeroSMSType) {
  TypeAbsenceEleve cle;
  cle.NumeroSMSTypeEleve = ANumeroSMSType;
  return IndexSMSTypeEleve->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiAbsenceEleve::ChercherParSMSTypeResponsable(uint32_t ANumeroSMSType) {
  TypeAbsenceEleve cle;
  cle.NumeroSMSTypeResponsable = ANumeroSMSType;
  return IndexSMSTypeResponsable->ChercherNumeros(cle).Items();
}

}  // namespace korvo
