// TParametresExportTaviron: the automatic export of a planning base to the sibling grade-book product.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/ParametresEnregistrement.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

namespace korvo {

struct TypeParametresExportTaviron {
  TParametresExportAutoTaviron Parametres;
  friend bool operator==(const TypeParametresExportTaviron&, const TypeParametresExportTaviron&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresExportTaviron, (), (Parametres))

class TParametresExportTaviron : public TParametresEnregistrement<TypeParametresExportTaviron> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresExportTaviron>;
  KORVO_CLASSE(TParametresExportTaviron, TEnregistrement)
 public:
  TParametresExportTaviron();

  const TParametresExportAutoTaviron& GetRec() const { return FValeurs.Parametres; }
  const std::string& GetRepertoire() const { return FValeurs.Parametres.Repertoire; }
  bool GetActif() const { return FValeurs.Parametres.Actif; }
  TypeFrequenceImportExport GetFrequence() const { return FValeurs.Parametres.Frequence; }
  TDateTime GetHeure() const { return FValeurs.Parametres.Heure; }
  int32_t GetIntervalle() const { return FValeurs.Parametres.Intervalle; }
  TypeGestionGroupeExportVersTaviron GetGestionGroupe() const { return FValeurs.Parametres.GestionGroupe; }
  void SetRepertoire(const std::string& ARepertoire) {
    Changer(FValeurs.Parametres.Repertoire, ARepertoire, "ARepertoire");
  }
  void SetActif(bool AActif) { Changer(FValeurs.Parametres.Actif, AActif, "AActif"); }
  void SetFrequence(TypeFrequenceImportExport AFrequence) {
    Changer(FValeurs.Parametres.Frequence, AFrequence, "AFrequence");
  }
  void SetHeure(TDateTime AHeure) { Changer(FValeurs.Parametres.Heure, AHeure, "AHeure"); }
  void SetIntervalle(int32_t AIntervalle) { Changer(FValeurs.Parametres.Intervalle, AIntervalle, "AIntervalle"); }
  void SetGestionGroupe(TypeGestionGroupeExportVersTaviron AGestionGroupe) {
    Changer(FValeurs.Parametres.GestionGroupe, AGestionGroupe, "AGestionGroupe");
  }

  // No folder, inactive, when the base is closed, 18:00, every 12 hours, the groupings kept.
  static TypeParametresExportTaviron ValeursParDefaut();
  void Reinitialiser() override { RemplacerValeurs(ValeursParDefaut()); }

 protected:
  void AppliquerIndexes(const TDictionnaireParametres& parametres) override {
    AppliquerChampsDe(parametres, FValeurs.Parametres);
  }
};

}  // namespace korvo
