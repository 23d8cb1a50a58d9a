// The duration fields: import with special values, bounds and a step; export in hours and minutes or decimal hours.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <string>
#include <utility>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/FormateursDuree.h"
#include "Librairies/Conteneurs/AssociationStringDouble.h"
#include "serialisation/Valeurs/Duree.h"

namespace korvo {

// Four arguments: the text, a line break, the hour separator and the hundredths separator; both examples read
// back as 75 minutes.
KORVO_RS(ChampsDurees, ChampDureeErreur,
         "La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 ou 1%s25 pour 1 heure 15 minutes");

// A duration text: hours alone, hours and minutes around a time separator (the hour separator of the
// time-formatting unit or the system's), or decimal hours around a decimal separator (the hundredths separator of
// the time-formatting unit or the system's); a leading sign, the system's thousands separators ignored. False when
// unreadable; ATexte is then left without its sign and thousands separators.
bool LireTexteDuree(std::string& ATexte, TypeDuree& ADuree);

class TChampImportDuree : public TChampImport {
  KORVO_CLASSE(TChampImportDuree, TChampImport)
 public:
  TChampImportDuree() : TChampImportDuree(std::string(), false) {}
  TChampImportDuree(std::string ANom, bool AObligatoire);
  ~TChampImportDuree() override;
  TypeDuree Val() const { return FVal; }
  void SetVal(TypeDuree AVal) { FVal = AVal; }
  TypeDuree ValDefaut() const { return FValDefaut; }
  void SetValDefaut(TypeDuree AVal) { FValDefaut = AVal; }
  TypeDuree ValMin() const { return FValMin; }
  void SetValMin(TypeDuree AVal) { FValMin = AVal; }
  TypeDuree ValMax() const { return FValMax; }
  void SetValMax(TypeDuree AVal) { FValMax = AVal; }
  // Infinite: none. A zero step is no step either.
  void SetDureePasHoraire(TypeDuree AVal) { FDureePasHoraire = AVal; }
  // The text AValeur (matched exactly) will be read as ADuree; -1 day removes it.
  void AjouterValeurSpeciale(const std::string& AValeur, TypeDuree ADuree);

  bool ValeurEstRenseignee() const override { return !FVal.EstInfinie(); }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override { return FormateurDureeChamp().DureeEnChaine(FVal); }
  // The duration of a text; unreadable, the default with auto-correction, EExceptionImportExportDureeIncorrecte
  // without.
  TypeDuree ConvertirTexteEnDuree(const std::string& ATexte, bool AAutoCorrection) const;

 private:
  TypeDuree FVal;
  TypeDuree FValDefaut;
  TypeDuree FValMin;
  TypeDuree FValMax;
  TypeDuree FDureePasHoraire;
  TRef<TAssociationStringDouble> FValeursSpeciale;
};

class TChampExportDuree : public TChampExport {
  KORVO_CLASSE(TChampExportDuree, TChampExport)
 public:
  using TChampExport::TChampExport;
  TypeDuree Val() const { return FVal; }
  void SetVal(TypeDuree AVal) { FVal = AVal; }
  TypeDuree ValDefaut() const { return FValDefaut; }
  void SetValDefaut(TypeDuree AVal) { FValDefaut = AVal; }
  // Keeps the run's choice of decimal hours.
  void Initialiser(const TOptionsFormatImportExport& AFormat) override;
  void InitialiserValeur() override { FVal = FValDefaut; }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  TypeDuree FVal;
  TypeDuree FValDefaut;
  bool FDureeEnDecimal = false;
};

}  // namespace korvo
