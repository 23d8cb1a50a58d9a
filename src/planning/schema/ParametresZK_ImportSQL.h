// TParametresImportSQL: the automatic imports of a planning base through an SQL connection, one set of settings per
// kind of data.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresImportSQL {
  std::array<TParametresImportAutoSQL, NombreImportsAsciiAutomatiques> Genres;
  friend bool operator==(const TypeParametresImportSQL&, const TypeParametresImportSQL&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresImportSQL, (), (Genres))

class TParametresImportSQL : public TParametresEnregistrement<TypeParametresImportSQL> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresImportSQL>;
  KORVO_CLASSE(TParametresImportSQL, TEnregistrement)
 public:
  TParametresImportSQL();

  // The settings of one kind (the defaults for a kind out of range).
  TParametresImportAutoSQL GetRec(TypeImportAsciiAutomatique AType) const;
  std::string GetNomFormat(TypeImportAsciiAutomatique AType) const { return GetRec(AType).NomFormat; }
  bool GetActif(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Actif; }
  TypeFrequenceImportExport GetFrequence(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Frequence; }
  TDateTime GetHeure(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Heure; }
  int32_t GetIntervalle(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Intervalle; }
  // A kind out of range is ignored.
  void SetNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) {
    ChangerChamp(AType, &TParametresImportAutoSQL::NomFormat, ANomFormat, "ANomFormat");
  }
  void SetActif(TypeImportAsciiAutomatique AType, bool AActif) {
    ChangerChamp(AType, &TParametresImportAutoSQL::Actif, AActif, "AActif");
  }
  void SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    ChangerChamp(AType, &TParametresImportAutoSQL::Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
    ChangerChamp(AType, &TParametresImportAutoSQL::Heure, AHeure, "AHeure");
  }
  void SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
    ChangerChamp(AType, &TParametresImportAutoSQL::Intervalle, AIntervalle, "AIntervalle");
  }

  // Every kind: format "ImportAutoSQL.xml", inactive, when the base is closed, 18:00, every 12 hours.
  static TypeParametresImportSQL ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerElement(parametres, "AType", FValeurs.Genres);
  }

 private:
  template <class V>
  void ChangerChamp(TypeImportAsciiAutomatique AType, V TParametresImportAutoSQL::*AChamp, const V& AValeur,
                    std::string_view ANom) {
    if (AType < NombreImportsAsciiAutomatiques)
      ChangerIndexe("AType", AType, FValeurs.Genres[AType].*AChamp, AValeur, ANom);
  }
};

}  // namespace korvo
