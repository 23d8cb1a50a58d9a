// TParametresImportTexte: the automatic delimited-text imports of a planning base, one set of settings per kind of
// data.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresImportTexte {
  std::array<TParametresImportAutoASCII, NombreImportsAsciiAutomatiques> Genres;
  friend bool operator==(const TypeParametresImportTexte&, const TypeParametresImportTexte&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresImportTexte, (), (Genres))

class TParametresImportTexte : public TParametresEnregistrement<TypeParametresImportTexte> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresImportTexte>;
  KORVO_CLASSE(TParametresImportTexte, TEnregistrement)
 public:
  TParametresImportTexte();

  // The settings of one kind (the defaults for a kind out of range).
  TParametresImportAutoASCII GetRec(TypeImportAsciiAutomatique AType) const;
  std::string GetNomFormat(TypeImportAsciiAutomatique AType) const { return GetRec(AType).NomFormat; }
  std::string GetRepertoire(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Repertoire; }
  bool GetActif(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Actif; }
  TypeFrequenceImportExport GetFrequence(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Frequence; }
  TDateTime GetHeure(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Heure; }
  int32_t GetIntervalle(TypeImportAsciiAutomatique AType) const { return GetRec(AType).Intervalle; }
  // A kind out of range is ignored.
  void SetNomFormat(TypeImportAsciiAutomatique AType, const std::string& ANomFormat) {
    ChangerChamp(AType, &TParametresImportAutoASCII::NomFormat, ANomFormat, "ANomFormat");
  }
  void SetRepertoire(TypeImportAsciiAutomatique AType, const std::string& ARepertoire) {
    ChangerChamp(AType, &TParametresImportAutoASCII::Repertoire, ARepertoire, "ARepertoire");
  }
  void SetActif(TypeImportAsciiAutomatique AType, bool AActif) {
    ChangerChamp(AType, &TParametresImportAutoASCII::Actif, AActif, "AActif");
  }
  void SetFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    ChangerChamp(AType, &TParametresImportAutoASCII::Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
    ChangerChamp(AType, &TParametresImportAutoASCII::Heure, AHeure, "AHeure");
  }
  void SetIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
    ChangerChamp(AType, &TParametresImportAutoASCII::Intervalle, AIntervalle, "AIntervalle");
  }

  // Every kind: format "ImportAuto.xml", no file, inactive, when the base is closed, 18:00, every 12 hours.
  static TypeParametresImportTexte ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerElement(parametres, "AType", FValeurs.Genres);
  }

 private:
  template <class V>
  void ChangerChamp(TypeImportAsciiAutomatique AType, V TParametresImportAutoASCII::*AChamp, const V& AValeur,
                    std::string_view ANom) {
    if (AType < NombreImportsAsciiAutomatiques)
      ChangerIndexe("AType", AType, FValeurs.Genres[AType].*AChamp, AValeur, ANom);
  }
};

}  // namespace korvo
