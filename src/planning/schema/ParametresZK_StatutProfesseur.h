// TParametresStatutProfesseur: the defaults of teacher statuses: a reference duration, the working months of a
// teacher, the minimal T3, the T1 cycle and the thresholds and maxima of overtime (durations in minutes).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

struct TypeParametresStatutProfesseur {
  int32_t DureeReference = 0;  // minutes; stored first, outside the seven values of the statuses
  int32_t NbMoisParDefaut = 0;
  int32_t T3MinParDefaut = 0;  // minutes
  int32_t CycleT1 = 0;
  int32_t SeuilHSS = 0;  // minutes
  int32_t MaxHSS = 0;    // minutes
  int32_t SeuilHSA = 0;  // minutes
  int32_t MaxHSA = 0;    // minutes
  friend bool operator==(const TypeParametresStatutProfesseur&, const TypeParametresStatutProfesseur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresStatutProfesseur, (),
                      (DureeReference, NbMoisParDefaut, T3MinParDefaut, CycleT1, SeuilHSS, MaxHSS, SeuilHSA, MaxHSA))

class TParametresStatutProfesseur : public TParametresEnregistrement<TypeParametresStatutProfesseur> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresStatutProfesseur>;
  KORVO_CLASSE(TParametresStatutProfesseur, TEnregistrement)
 public:
  TParametresStatutProfesseur();
  ~TParametresStatutProfesseur() override;

  int32_t GetDureeReference() const { return FValeurs.DureeReference; }
  int32_t GetNbMoisParDefaut() const { return FValeurs.NbMoisParDefaut; }
  int32_t GetT3MinParDefaut() const { return FValeurs.T3MinParDefaut; }
  int32_t GetCycleT1() const { return FValeurs.CycleT1; }
  int32_t GetSeuilHSS() const { return FValeurs.SeuilHSS; }
  int32_t GetMaxHSS() const { return FValeurs.MaxHSS; }
  int32_t GetSeuilHSA() const { return FValeurs.SeuilHSA; }
  int32_t GetMaxHSA() const { return FValeurs.MaxHSA; }

  void SetDureeReference(int32_t AValeur) { Changer(FValeurs.DureeReference, AValeur, "ADureeReference"); }
  void SetNbMoisParDefaut(int32_t AValeur) { Changer(FValeurs.NbMoisParDefaut, AValeur, "ANbMoisParDefaut"); }
  void SetT3MinParDefaut(int32_t AValeur) { Changer(FValeurs.T3MinParDefaut, AValeur, "AT3MinParDefaut"); }
  void SetCycleT1(int32_t AValeur) { Changer(FValeurs.CycleT1, AValeur, "ACycleT1"); }
  void SetSeuilHSS(int32_t AValeur) { Changer(FValeurs.SeuilHSS, AValeur, "ASeuilHSS"); }
  void SetMaxHSS(int32_t AValeur) { Changer(FValeurs.MaxHSS, AValeur, "AMaxHSS"); }
  void SetSeuilHSA(int32_t AValeur) { Changer(FValeurs.SeuilHSA, AValeur, "ASeuilHSA"); }
  void SetMaxHSA(int32_t AValeur) { Changer(FValeurs.MaxHSA, AValeur, "AMaxHSA"); }

  // An hour of reference, ten working months, nothing else.
  void Reinitialiser() override {
    TypeParametresStatutProfesseur v;
    v.DureeReference = 60;
    v.NbMoisParDefaut = 10;
    RemplacerValeurs(v);
  }
};

}  // namespace korvo
