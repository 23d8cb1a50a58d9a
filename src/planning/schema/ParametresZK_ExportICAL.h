// TParametresExportICAL: the automatic iCalendar exports of a planning base, one set of settings per kind of resource.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresExportICAL {
  std::array<TParametresExportAutoICAL, NombreGenresRessourceImp> Genres;
  friend bool operator==(const TypeParametresExportICAL&, const TypeParametresExportICAL&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresExportICAL, (), (Genres))

class TParametresExportICAL : public TParametresEnregistrement<TypeParametresExportICAL> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresExportICAL>;
  KORVO_CLASSE(TParametresExportICAL, TEnregistrement)
 public:
  TParametresExportICAL();

  // The settings of one kind (the defaults for a kind out of range).
  TParametresExportAutoICAL GetRec(TypeGenreRessourceImp AType) const;
  std::string GetRepertoire(TypeGenreRessourceImp AType) const { return GetRec(AType).Repertoire; }
  std::string GetNomFichier(TypeGenreRessourceImp AType) const { return GetRec(AType).NomFichier; }
  std::string GetExtension(TypeGenreRessourceImp AType) const { return GetRec(AType).Extension; }
  bool GetActif(TypeGenreRessourceImp AType) const { return GetRec(AType).Actif; }
  TypeFrequenceImportExport GetFrequence(TypeGenreRessourceImp AType) const { return GetRec(AType).Frequence; }
  TDateTime GetHeure(TypeGenreRessourceImp AType) const { return GetRec(AType).Heure; }
  int32_t GetIntervalle(TypeGenreRessourceImp AType) const { return GetRec(AType).Intervalle; }
  bool GetNomFichierAvecUID(TypeGenreRessourceImp AType) const { return GetRec(AType).NomFichierAvecUID; }
  bool GetNomFichierAvecCleUnique(TypeGenreRessourceImp AType) const { return GetRec(AType).NomFichierAvecCleUnique; }
  // A kind out of range is ignored.
  void SetRepertoire(TypeGenreRessourceImp AType, const std::string& ARepertoire) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Repertoire, ARepertoire, "ARepertoire");
  }
  void SetNomFichier(TypeGenreRessourceImp AType, const std::string& ANomFichier) {
    ChangerChamp(AType, &TParametresExportAutoICAL::NomFichier, ANomFichier, "ANomFichier");
  }
  void SetExtension(TypeGenreRessourceImp AType, const std::string& AExtension) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Extension, AExtension, "AExtension");
  }
  void SetActif(TypeGenreRessourceImp AType, bool AActif) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Actif, AActif, "AActif");
  }
  void SetFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TypeGenreRessourceImp AType, TDateTime AHeure) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Heure, AHeure, "AHeure");
  }
  void SetIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) {
    ChangerChamp(AType, &TParametresExportAutoICAL::Intervalle, AIntervalle, "AIntervalle");
  }
  void SetNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) {
    ChangerChamp(AType, &TParametresExportAutoICAL::NomFichierAvecUID, ANomFichierAvecUID, "ANomFichierAvecUID");
  }
  void SetNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) {
    ChangerChamp(AType, &TParametresExportAutoICAL::NomFichierAvecCleUnique, ANomFichierAvecCleUnique,
                 "ANomFichierAvecCleUnique");
  }

  // Every kind: folder "C:\\ICAL", no file name, ".ics", inactive, when the base is closed, 18:00, every 12 hours, no
  // UID but the unique key in the file names.
  static TypeParametresExportICAL ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerElement(parametres, "AType", FValeurs.Genres);
  }

 private:
  template <class V>
  void ChangerChamp(TypeGenreRessourceImp AType, V TParametresExportAutoICAL::*AChamp, const V& AValeur,
                    std::string_view ANom) {
    if (AType < NombreGenresRessourceImp) ChangerIndexe("AType", AType, FValeurs.Genres[AType].*AChamp, AValeur, ANom);
  }
};

}  // namespace korvo
