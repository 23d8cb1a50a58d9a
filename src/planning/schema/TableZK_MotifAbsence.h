// TXiMotifAbsence: the reasons of student absences (a label used once, a colour, whether it justifies, the letter
// and SMS templates for the student and the guardians), one of them the default reason.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

KORVO_RS(TableZK_MotifAbsence, Justifie, "Justifié");
KORVO_RS(TableZK_MotifAbsence, Injustifie, "Injustifié");

struct TypeMotifAbsence {
  uint32_t Ident = 0;
  TColor Couleur = 0;
  std::string Libelle;
  bool EstJustifie = false;
  bool EstParDefaut = false;
  uint32_t LettreTypeEleve = 0;        // a letter template
  uint32_t LettreTypeResponsable = 0;  // a letter template
  uint32_t SMSTypeEleve = 0;           // an SMS template
  uint32_t SMSTypeResponsable = 0;     // an SMS template
  friend bool operator==(const TypeMotifAbsence&, const TypeMotifAbsence&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMotifAbsence, (),
                      (Ident, Couleur, Libelle, EstJustifie, EstParDefaut, LettreTypeEleve, LettreTypeResponsable,
                       SMSTypeEleve, SMSTypeResponsable))

class TXiLettreType;
class TXiSMSType;

class TXiMotifAbsence_Base : public TXiClientServeur<TypeMotifAbsence> {
  KORVO_CLASSE(TXiMotifAbsence_Base, TXiClientServeur<TypeMotifAbsence>)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiMotifAbsence_Base(TXiLettreType* AXiLettreType, TXiSMSType* AXiSMSType);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiLettreType* XiLettreType = nullptr;
  TXiSMSType* XiSMSType = nullptr;
  TIndex* IndexLibelle = nullptr;       // unique
  TIndex* IndexEstParDefaut = nullptr;  // non-unique
};

class TXiMotifAbsence : public TXiMotifAbsence_Base {
  KORVO_CLASSE(TXiMotifAbsence, TXiMotifAbsence_Base)
 public:
  using TXiMotifAbsence_Base::TXiMotifAbsence_Base;
  ~TXiMotifAbsence() override;
  // The lowest-numbered reason marked as default, 0 when none.
  uint32_t NumeroParDefaut();
  // The reason labelled with the text "Justifié" (resp. "Injustifié"), 0 when none.
  uint32_t NumeroJustifie();
  uint32_t NumeroInjustifie();
  // The reason of that label, 0 when none.
  uint32_t ChercherParLibelle(const std::string& ALibelle);
};

}  // namespace korvo
