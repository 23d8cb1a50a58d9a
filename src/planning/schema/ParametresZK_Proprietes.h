// TParametresProprietes: the properties of a planning base: the date it was last written, the identity card kept
// with it (XML text), whether it is a hosted version, the product options it is used with, whether it must be
// verified.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

enum TypeOptionVS : uint8_t { OVS_EmploiDuTemps, OVS_VieScolaire };
BOOST_DESCRIBE_ENUM(TypeOptionVS, OVS_EmploiDuTemps, OVS_VieScolaire)
// A set of TypeOptionVS, bit n for option n.
using TypeOptionsVS = uint8_t;
constexpr TypeOptionsVS OptionVS(TypeOptionVS AOption) { return static_cast<TypeOptionsVS>(1u << AOption); }

struct TypeParametresProprietes {
  TDateTime DateDerniereEcriture;  // 0 when never written
  std::string CarteIdentite;
  bool VersionHebergee = false;
  TypeOptionsVS OptionsVS = 0;
  bool VerificationBaseNecessaire = false;
  friend bool operator==(const TypeParametresProprietes&, const TypeParametresProprietes&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresProprietes, (),
                      (DateDerniereEcriture, CarteIdentite, VersionHebergee, OptionsVS, VerificationBaseNecessaire))

class TParametresProprietes : public TParametresEnregistrement<TypeParametresProprietes> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresProprietes>;
  KORVO_CLASSE(TParametresProprietes, TEnregistrement)
 public:
  TParametresProprietes();
  ~TParametresProprietes() override;

  TDateTime GetDateDerniereEcriture() const { return FValeurs.DateDerniereEcriture; }
  const std::string& GetCarteIdentite() const { return FValeurs.CarteIdentite; }
  bool GetVersionHebergee() const { return FValeurs.VersionHebergee; }
  TypeOptionsVS GetOptionsVS() const { return FValeurs.OptionsVS; }
  bool GetVerificationBaseNecessaire() const { return FValeurs.VerificationBaseNecessaire; }

  void SetDateDerniereEcriture(TDateTime AValeur) {
    Changer(FValeurs.DateDerniereEcriture, AValeur, "ADateDerniereEcriture");
  }
  void SetCarteIdentite(const std::string& AValeur) { Changer(FValeurs.CarteIdentite, AValeur, "ACarteIdentite"); }
  void SetVersionHebergee(bool AValeur) { Changer(FValeurs.VersionHebergee, AValeur, "AVersionHebergee"); }
  void SetOptionsVS(TypeOptionsVS AValeur) { Changer(FValeurs.OptionsVS, AValeur, "AOptionsVS"); }
  void SetVerificationBaseNecessaire(bool AValeur) {
    Changer(FValeurs.VerificationBaseNecessaire, AValeur, "AVerificationBaseNecessaire");
  }

  // Never written, no card, not hosted, used for timetables, nothing to verify.
  void Reinitialiser() override {
    TypeParametresProprietes v;
    v.OptionsVS = OptionVS(OVS_EmploiDuTemps);
    RemplacerValeurs(v);
  }
};

}  // namespace korvo
