// TParametresCPArchivage: the archiving settings of a base (active or not, when, how many archives, where, the next
// archive, what goes with the base), with their setters and their reset.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
BOOST_DESCRIBE_ENUM(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
// A set of TypeOptionArchivage, bit n for option n (one byte).
using TypeOptionsArchivage = uint8_t;
constexpr TypeOptionsArchivage OptionArchivage(TypeOptionArchivage AOption) {
  return static_cast<TypeOptionsArchivage>(1u << AOption);
}

struct TypeParametresArchivage {
  bool ArchivageActif = false;
  TypeOptionsArchivage OptionsArchivage = 0;
  TDateTime HeureArchivage;  // time of day
  int32_t NombreArchivesMax = 0;
  std::string RepertoireArchivage;
  TDateTime DateProchainArchivage;
  bool AvecPhoto = false;
  bool AvecDocJoint = false;
  bool AvecLettreType = false;
  friend bool operator==(const TypeParametresArchivage&, const TypeParametresArchivage&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresArchivage, (),
                      (ArchivageActif, OptionsArchivage, HeureArchivage, NombreArchivesMax, RepertoireArchivage,
                       DateProchainArchivage, AvecPhoto, AvecDocJoint, AvecLettreType))

class TParametresCPArchivage : public TParametresEnregistrement<TypeParametresArchivage> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresArchivage>;
  KORVO_CLASSE(TParametresCPArchivage, TEnregistrement)
 public:
  TParametresCPArchivage();

  bool GetArchivageActif() const { return FValeurs.ArchivageActif; }
  TypeOptionsArchivage GetOptionsArchivage() const { return FValeurs.OptionsArchivage; }
  TDateTime GetHeureArchivage() const { return FValeurs.HeureArchivage; }
  int32_t GetNombreArchivesMax() const { return FValeurs.NombreArchivesMax; }
  const std::string& GetRepertoireArchivage() const { return FValeurs.RepertoireArchivage; }
  TDateTime GetDateProchainArchivage() const { return FValeurs.DateProchainArchivage; }
  bool GetAvecPhoto() const { return FValeurs.AvecPhoto; }
  bool GetAvecDocJoint() const { return FValeurs.AvecDocJoint; }
  bool GetAvecLettreType() const { return FValeurs.AvecLettreType; }

  void SetArchivageActif(bool AValeur) { Changer(FValeurs.ArchivageActif, AValeur, "AArchivageActif"); }
  void SetOptionsArchivage(TypeOptionsArchivage AValeur) {
    Changer(FValeurs.OptionsArchivage, AValeur, "AOptionsArchivage");
  }
  void SetHeureArchivage(TDateTime AValeur) { Changer(FValeurs.HeureArchivage, AValeur, "AHeureArchivage"); }
  void SetNombreArchivesMax(int32_t AValeur) { Changer(FValeurs.NombreArchivesMax, AValeur, "ANombreArchivesMax"); }
  void SetRepertoireArchivage(const std::string& AValeur) {
    Changer(FValeurs.RepertoireArchivage, AValeur, "ARepertoireArchivage");
  }
  void SetDateProchainArchivage(TDateTime AValeur) {
    Changer(FValeurs.DateProchainArchivage, AValeur, "ADateProchainArchivage");
  }
  void SetAvecPhoto(bool AValeur) { Changer(FValeurs.AvecPhoto, AValeur, "AAvecPhoto"); }
  void SetAvecDocJoint(bool AValeur) { Changer(FValeurs.AvecDocJoint, AValeur, "AAvecDocJoint"); }
  void SetAvecLettreType(bool AValeur) { Changer(FValeurs.AvecLettreType, AValeur, "AAvecLettreType"); }

  // Active, daily, 08:00, 15 archives, the default folder, the next archive today at 08:00 (a day later when
  // ALendemainSiPasse is set and that moment has passed), nothing archived with the base.
  void ReinitialiserArchivage(bool ALendemainSiPasse);
  void Reinitialiser() override { ReinitialiserArchivage(false); }
  // The folder of the base's archives: the folder "ARCHIVAGE" of the directory manager joined with "Archives_" and
  // the base file's name without extension; empty when the base has no file name or no manager is registered.
  std::string RepertoireParDefaut();
};

}  // namespace korvo
