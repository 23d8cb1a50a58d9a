// TParametresExportSQL: the automatic SQL-script export of a planning base.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresExportSQL {
  TParametresExportAutoSQL Parametres;
  friend bool operator==(const TypeParametresExportSQL&, const TypeParametresExportSQL&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresExportSQL, (), (Parametres))

class TParametresExportSQL : public TParametresEnregistrement<TypeParametresExportSQL> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresExportSQL>;
  KORVO_CLASSE(TParametresExportSQL, TEnregistrement)
 public:
  TParametresExportSQL();

  const TParametresExportAutoSQL& GetRec() const { return FValeurs.Parametres; }
  const std::string& GetRepertoire() const { return FValeurs.Parametres.Repertoire; }
  bool GetActif() const { return FValeurs.Parametres.Actif; }
  TypeFrequenceImportExport GetFrequence() const { return FValeurs.Parametres.Frequence; }
  TDateTime GetHeure() const { return FValeurs.Parametres.Heure; }
  int32_t GetIntervalle() const { return FValeurs.Parametres.Intervalle; }
  TypeFormatSpecifiqueSQL GetFormat() const { return FValeurs.Parametres.Format; }
  const std::string& GetNomFichier() const { return FValeurs.Parametres.NomFichier; }
  TypeEncodageFichier GetEncodage() const { return FValeurs.Parametres.Encodage; }
  void SetRepertoire(const std::string& ARepertoire) {
    Changer(FValeurs.Parametres.Repertoire, ARepertoire, "ARepertoire");
  }
  void SetActif(bool AActif) { Changer(FValeurs.Parametres.Actif, AActif, "AActif"); }
  void SetFrequence(TypeFrequenceImportExport AFrequence) {
    Changer(FValeurs.Parametres.Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TDateTime AHeure) { Changer(FValeurs.Parametres.Heure, AHeure, "AHeure"); }
  void SetIntervalle(int32_t AIntervalle) { Changer(FValeurs.Parametres.Intervalle, AIntervalle, "AIntervalle"); }
  void SetFormat(TypeFormatSpecifiqueSQL AFormat) { Changer(FValeurs.Parametres.Format, AFormat, "AFormat"); }
  void SetNomFichier(const std::string& ANomFichier) {
    Changer(FValeurs.Parametres.NomFichier, ANomFichier, "ANomFichier");
  }
  void SetEncodage(TypeEncodageFichier AEncodage) { Changer(FValeurs.Parametres.Encodage, AEncodage, "AEncodage"); }

  // No folder, inactive, when the base is closed, 18:00, every 12 hours, no specific SQL format, "_ZK_SQL.sql", UTF-8.
  static TypeParametresExportSQL ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerChampsDe(parametres, FValeurs.Parametres);
  }
};

}  // namespace korvo
