// TParametresExportTexte: the automatic delimited-text exports of a planning base, one set of settings per kind of
// data.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresExportTexte {
  std::array<TParametresExportAutoASCII, NombreExportsAsciiAutomatiques> Genres;
  friend bool operator==(const TypeParametresExportTexte&, const TypeParametresExportTexte&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresExportTexte, (), (Genres))

class TParametresExportTexte : public TParametresEnregistrement<TypeParametresExportTexte> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresExportTexte>;
  KORVO_CLASSE(TParametresExportTexte, TEnregistrement)
 public:
  TParametresExportTexte();

  // The settings of one kind (the defaults for a kind out of range).
  TParametresExportAutoASCII GetRec(TypeExportAsciiAutomatique AType) const;
  std::string GetNomFormat(TypeExportAsciiAutomatique AType) const { return GetRec(AType).NomFormat; }
  std::string GetRepertoire(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Repertoire; }
  std::string GetNomFichier(TypeExportAsciiAutomatique AType) const { return GetRec(AType).NomFichier; }
  std::string GetExtension(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Extension; }
  bool GetActif(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Actif; }
  TypeFrequenceImportExport GetFrequence(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Frequence; }
  TDateTime GetHeure(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Heure; }
  int32_t GetIntervalle(TypeExportAsciiAutomatique AType) const { return GetRec(AType).Intervalle; }
  // A kind out of range is ignored.
  void SetNomFormat(TypeExportAsciiAutomatique AType, const std::string& ANomFormat) {
    ChangerChamp(AType, &TParametresExportAutoASCII::NomFormat, ANomFormat, "ANomFormat");
  }
  void SetRepertoire(TypeExportAsciiAutomatique AType, const std::string& ARepertoire) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Repertoire, ARepertoire, "ARepertoire");
  }
  void SetNomFichier(TypeExportAsciiAutomatique AType, const std::string& ANomFichier) {
    ChangerChamp(AType, &TParametresExportAutoASCII::NomFichier, ANomFichier, "ANomFichier");
  }
  void SetExtension(TypeExportAsciiAutomatique AType, const std::string& AExtension) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Extension, AExtension, "AExtension");
  }
  void SetActif(TypeExportAsciiAutomatique AType, bool AActif) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Actif, AActif, "AActif");
  }
  void SetFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Heure, AHeure, "AHeure");
  }
  void SetIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) {
    ChangerChamp(AType, &TParametresExportAutoASCII::Intervalle, AIntervalle, "AIntervalle");
  }

  // Every kind: format "ExportAuto.xml", no folder, file "EXPAUTO_" followed by the kind's key, ".txt", inactive, when
  // the base is closed, 18:00, every 12 hours.
  static TypeParametresExportTexte ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerElement(parametres, "AType", FValeurs.Genres);
  }

 private:
  template <class V>
  void ChangerChamp(TypeExportAsciiAutomatique AType, V TParametresExportAutoASCII::*AChamp, const V& AValeur,
                    std::string_view ANom) {
    if (AType < NombreExportsAsciiAutomatiques)
      ChangerIndexe("AType", AType, FValeurs.Genres[AType].*AChamp, AValeur, ANom);
  }
};

}  // namespace korvo
