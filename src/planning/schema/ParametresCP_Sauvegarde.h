// TParametresCPSauvegarde: the backup settings of a base (active or not, backups per day, folder, counter and date
// of the last backup), with their setters and their reset.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;  // backups per day
  std::string RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde;
  friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresSauvegarde, (),
                      (SauvegardeActive, FrequenceSauvegarde, RepertoireSauvegarde, CompteurDerniereSauvegarde,
                       DateDerniereSauvegarde))

class TParametresCPSauvegarde : public TParametresEnregistrement<TypeParametresSauvegarde> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresSauvegarde>;
  KORVO_CLASSE(TParametresCPSauvegarde, TEnregistrement)
 public:
  TParametresCPSauvegarde();

  bool GetSauvegardeActive() const { return FValeurs.SauvegardeActive; }
  int32_t GetFrequenceSauvegarde() const { return FValeurs.FrequenceSauvegarde; }
  const std::string& GetRepertoireSauvegarde() const { return FValeurs.RepertoireSauvegarde; }
  int32_t GetCompteurDerniereSauvegarde() const { return FValeurs.CompteurDerniereSauvegarde; }
  TDateTime GetDateDerniereSauvegarde() const { return FValeurs.DateDerniereSauvegarde; }

  void SetSauvegardeActive(bool AValeur) { Changer(FValeurs.SauvegardeActive, AValeur, "ASauvegardeActive"); }
  void SetFrequenceSauvegarde(int32_t AValeur) {
    Changer(FValeurs.FrequenceSauvegarde, AValeur, "AFrequenceSauvegarde");
  }
  void SetRepertoireSauvegarde(const std::string& AValeur) {
    Changer(FValeurs.RepertoireSauvegarde, AValeur, "ARepertoireSauvegarde");
  }
  void SetCompteurDerniereSauvegarde(int32_t AValeur) {
    Changer(FValeurs.CompteurDerniereSauvegarde, AValeur, "ACompteurDerniereSauvegarde");
  }
  void SetDateDerniereSauvegarde(TDateTime AValeur) {
    Changer(FValeurs.DateDerniereSauvegarde, AValeur, "ADateDerniereSauvegarde");
  }

  // Active, 24 backups per day, the default folder, counter 0, date 0.
  void Reinitialiser() override;
  // The folder "SAUVEGARDE" of the directory manager joined with "Sauvegardes_" and the base file's name without
  // extension; empty when the base has no file name or no manager is registered.
  virtual std::string RepertoireParDefaut();
};

}  // namespace korvo
