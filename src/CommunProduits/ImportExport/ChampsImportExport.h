// The standard field kinds of the import/export engine (integers, strings, reals, booleans, enumerations, sex and
// telephone numbers on import; integers, strings, reals, booleans and sex on export) and the field errors with the
// solution that auto-correction applies.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/ImportExport.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

enum class TypeSolutionErreurImportation : uint8_t {
  SEI_OK,
  SEI_Modification,
  SEI_AIgnorer,
  SEI_ValeurDefaut,
  SEI_PasDeSolution,
  SEI_ImportImpossible
};

KORVO_RS(ChampsImportExport, StringTrim, "Les espaces présents au début ou à la fin de la valeur seront supprimés.");
KORVO_RS(ChampsImportExport, ChampObligatoireVide, "Le champ obligatoire \"%s\" est vide");
KORVO_RS(ChampsImportExport, StringVide, "Le champ %s est vide et sera remplacé par la valeur par défaut");
KORVO_RS(ChampsImportExport, ValeurTropLongue, "La valeur \"%s\" est trop longue (%d caractères maximum)");
KORVO_RS(ChampsImportExport, ValeurTropCourte, "La valeur \"%s\" n'est pas assez longue (%d caractères minimum)");
KORVO_RS(ChampsImportExport, CaractereNonNumerique,
         "Les caractères non numériques de la valeur \"%s\" seront supprimés.");
KORVO_RS(ChampsImportExport, ChampEnumErreur, "La valeur doit appartenir à la liste de valeurs suivantes : %s %s");
KORVO_RS(ChampsImportExport, HorsBorne, "La valeur est hors bornes.");
KORVO_RS(ChampsImportExport, HorsBorneMinMax, "Elle doit être supérieure ou égale à %s et inférieure ou égale à %s.");
KORVO_RS(ChampsImportExport, HorsBorneMin, "Elle doit être supérieure ou égale à %s.");
KORVO_RS(ChampsImportExport, HorsBorneMax, "Elle doit être inférieure ou égale à %s.");
KORVO_RS(ChampsImportExport, DureeMultiplesPasHoraire, "La durée doit être un multiple du pas horaire %s");
KORVO_RS(ChampsImportExport, FormatEntierIncorrect, "La valeur \"%s\" n'est pas un nombre entier valide.");
KORVO_RS(ChampsImportExport, FormatDoubleIncorrect, "La valeur \"%s\" n'est pas un nombre réel valide.");
KORVO_RS(ChampsImportExport, OUICourt, "O");
KORVO_RS(ChampsImportExport, NONCourt, "N");
KORVO_RS(ChampsImportExport, OUILong, "OUI");
KORVO_RS(ChampsImportExport, NONLong, "NON");
KORVO_RS(ChampsImportExport, VRAILong, "VRAI");
KORVO_RS(ChampsImportExport, FAUXLong, "FAUX");
KORVO_RS(ChampsImportExport, VRAICourt, "V");
KORVO_RS(ChampsImportExport, FAUXCourt, "F");
KORVO_RS(ChampsImportExport, FemininCourt, "F");
KORVO_RS(ChampsImportExport, MasculinCourt, "M");
KORVO_RS(ChampsImportExport, GarconCourt, "G");
KORVO_RS(ChampsImportExport, HommeCourt, "H");
KORVO_RS(ChampsImportExport, Feminin, "Feminin");
KORVO_RS(ChampsImportExport, Masculin, "Masculin");
KORVO_RS(ChampsImportExport, FemininAccent, "Féminin");
KORVO_RS(ChampsImportExport, Fille, "Fille");
KORVO_RS(ChampsImportExport, Garcon, "Garçon");
KORVO_RS(ChampsImportExport, FemininSecu, "2");
KORVO_RS(ChampsImportExport, MasculinSecu, "1");

// A field error: the value at fault (or the field's name for an empty field) and the solution of auto-correction.
class EExceptionImportStatut : public EExceptionImportExport {
  KORVO_CLASSE(EExceptionImportStatut, EExceptionImportExport)
 public:
  EExceptionImportStatut() = default;
  EExceptionImportStatut(TypeSolutionErreurImportation ASolution, std::string AValeur, std::string AMessage)
      : EExceptionImportExport(std::move(AMessage)), FSolution(ASolution), FValeur(std::move(AValeur)) {}
  EExceptionImportStatut(TypeSolutionErreurImportation ASolution, std::string AValeur, const TChaineRessource& AMessage,
                         std::initializer_list<TArgFormat> AArguments)
      : EExceptionImportStatut(ASolution, std::move(AValeur), Format(AMessage, AArguments)) {}
  TypeSolutionErreurImportation Solution() const { return FSolution; }
  const std::string& Valeur() const { return FValeur; }

 private:
  TypeSolutionErreurImportation FSolution = TypeSolutionErreurImportation::SEI_OK;
  std::string FValeur;
};

// The error classes that only carry a value and a message.
#define KORVO_EXCEPTION_STATUT(Nom)                       \
  class Nom : public EExceptionImportStatut {             \
    KORVO_CLASSE(Nom, EExceptionImportStatut)             \
   public:                                                \
    using EExceptionImportStatut::EExceptionImportStatut; \
    Nom() = default;                                      \
  }

KORVO_EXCEPTION_STATUT(EExceptionImportExportTrim);
KORVO_EXCEPTION_STATUT(EExceptionImportExportChaineObligatoireVide);
KORVO_EXCEPTION_STATUT(EExceptionImportExportChaineVide);
KORVO_EXCEPTION_STATUT(EExceptionImportExportCaractereIncorrect);
KORVO_EXCEPTION_STATUT(EExceptionImportExportEnumere);
KORVO_EXCEPTION_STATUT(EExceptionImportExportDureeIncorrecte);
KORVO_EXCEPTION_STATUT(EExceptionImportExportFormatDate);
KORVO_EXCEPTION_STATUT(EExceptionImportExportFormatTime);
KORVO_EXCEPTION_STATUT(EExceptionImportExportFormatEntier);
KORVO_EXCEPTION_STATUT(EExceptionImportExportFormatDouble);

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
  KORVO_CLASSE(EExceptionImportExportChaineTropLongue, EExceptionImportStatut)
 public:
  EExceptionImportExportChaineTropLongue() = default;
  EExceptionImportExportChaineTropLongue(TypeSolutionErreurImportation ASolution, int32_t ALongueurMax,
                                         const std::string& AValeur)
      : EExceptionImportStatut(ASolution, AValeur, ChampsImportExport_RS_ValeurTropLongue, {AValeur, ALongueurMax}),
        FLongueurMax(ALongueurMax) {}
  int32_t LongueurMax() const { return FLongueurMax; }

 private:
  int32_t FLongueurMax = 0;
};

class EExceptionImportExportChaineTropCourte : public EExceptionImportStatut {
  KORVO_CLASSE(EExceptionImportExportChaineTropCourte, EExceptionImportStatut)
 public:
  EExceptionImportExportChaineTropCourte() = default;
  EExceptionImportExportChaineTropCourte(TypeSolutionErreurImportation ASolution, int32_t ALongueurMin,
                                         const std::string& AValeur)
      : EExceptionImportStatut(ASolution, AValeur, ChampsImportExport_RS_ValeurTropCourte, {AValeur, ALongueurMin}),
        FLongueurMin(ALongueurMin) {}
  int32_t LongueurMin() const { return FLongueurMin; }

 private:
  int32_t FLongueurMin = 0;
};

// An empty bound means none.
class EExceptionImportExportHorsBornes : public EExceptionImportStatut {
  KORVO_CLASSE(EExceptionImportExportHorsBornes, EExceptionImportStatut)
 public:
  EExceptionImportExportHorsBornes() = default;
  EExceptionImportExportHorsBornes(TypeSolutionErreurImportation ASolution, std::string AValMin, std::string AValMax,
                                   std::string AValReelle);
  const std::string& ValMin() const { return FValMin; }
  const std::string& ValMax() const { return FValMax; }

 private:
  std::string FValMax;
  std::string FValMin;
};

class EExceptionImportExportDureeMultiplePasHoraire : public EExceptionImportStatut {
  KORVO_CLASSE(EExceptionImportExportDureeMultiplePasHoraire, EExceptionImportStatut)
 public:
  EExceptionImportExportDureeMultiplePasHoraire() = default;
  EExceptionImportExportDureeMultiplePasHoraire(TypeSolutionErreurImportation ASolution, std::string AValeur,
                                                std::string AValPas)
      : EExceptionImportStatut(ASolution, std::move(AValeur), ChampsImportExport_RS_DureeMultiplesPasHoraire,
                               {AValPas}),
        FPasHoraire(std::move(AValPas)) {}
  const std::string& PasHoraire() const { return FPasHoraire; }

 private:
  std::string FPasHoraire;
};

// The accepted-values text: each value followed by ", ", the last by "."; a CR LF after every tenth value but the
// last.
std::string TexteValeursAcceptees(const std::vector<std::string>& AValeurs);
// EExceptionImportExportEnumere for the accepted values.
EExceptionImportExportEnumere ErreurEnumere(TypeSolutionErreurImportation ASolution,
                                            const std::vector<std::string>& AValeurs);

// A real in its shortest faithful form, with the field format settings' decimal separator (as bounds are shown).
std::string EcrireReelChamp(double AValeur);
// The empty-value rule of the scalar kinds: raises, or answers that the field takes its default.
void RegleValeurVide(const TChampImportExport& AChamp, bool AAutoCorrection);

// ---- Import kinds

class TChampImportInteger : public TChampImport {
  KORVO_CLASSE(TChampImportInteger, TChampImport)
 public:
  TChampImportInteger() = default;
  TChampImportInteger(std::string ANom, bool AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  TChampImportInteger(std::string ANom, bool AObligatoire, int32_t AValMin, int32_t AValMax, int32_t ADefaut = 0)
      : TChampImport(std::move(ANom), AObligatoire),
        FVal(ADefaut),
        FValDefaut(ADefaut),
        FValMin(AValMin),
        FValMax(AValMax) {}
  int32_t Val() const { return FVal; }
  void SetVal(int32_t AVal) { FVal = AVal; }
  void SetValDefaut(int32_t AVal) { FValDefaut = AVal; }
  void SetValMin(int32_t AVal) { FValMin = AVal; }
  void SetValMax(int32_t AVal) { FValMax = AVal; }

  bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override { return std::to_string(FVal); }
  virtual bool LaValeurEstChangee(int32_t& AOldValue, bool ASSIOldVide) const;

 private:
  int32_t FVal = 0;
  int32_t FValDefaut = 0;
  int32_t FValMin = INT32_MIN;
  int32_t FValMax = INT32_MAX;
};

class TChampImportString : public TChampImport {
  KORVO_CLASSE(TChampImportString, TChampImport)
 public:
  TChampImportString() = default;
  TChampImportString(std::string ANom, bool AObligatoire, int32_t ALgMax = -1, int32_t ALgMin = -1)
      : TChampImport(std::move(ANom), AObligatoire), FLongueurMax(ALgMax), FLongueurMin(ALgMin) {}
  const std::string& Val() const { return FVal; }
  void SetVal(std::string AVal) { FVal = std::move(AVal); }
  void SetAccepterChaineVide(bool AValeur) { FAccepterChaineVide = AValeur; }
  void SetLongueurMax(int32_t AValeur) { FLongueurMax = AValeur; }
  void SetValDefaut(std::string AValeur) { FValDefaut = std::move(AValeur); }

  bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override { return FVal; }
  virtual bool LaValeurEstChangee(std::string& AOldValue, bool ASSIOldVide) const;

 protected:
  // The string rules applied to a raw text (the value becomes the text in ieFormatString).
  void AppliquerReglesChaine(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection);
  void VerifierChaineVide(bool AAutoCorrection);
  const std::string& ValDefaut() const { return FValDefaut; }

 private:
  std::string FVal;
  bool FAccepterChaineVide = true;
  int32_t FLongueurMax = -1;
  int32_t FLongueurMin = -1;
  std::string FValDefaut;
  bool FTrim = true;
};

class TChampImportDouble : public TChampImport {
  KORVO_CLASSE(TChampImportDouble, TChampImport)
 public:
  TChampImportDouble() = default;
  TChampImportDouble(std::string ANom, bool AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  TChampImportDouble(std::string ANom, bool AObligatoire, double AValMax, double ADefaut)
      : TChampImport(std::move(ANom), AObligatoire), FVal(ADefaut), FValDefaut(ADefaut), FValMax(AValMax) {}
  double Val() const { return FVal; }
  void SetVal(double AVal) { FVal = AVal; }
  double ValDefaut() const { return FValDefaut; }
  void SetValDefaut(double AVal) { FValDefaut = AVal; }
  double ValMax() const { return FValMax; }
  void SetValMax(double AVal) { FValMax = AVal; }

  bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override;
  virtual bool LaValeurEstChangee(double& AOldValue, bool ASSIOldVide) const;

 private:
  double FVal = 0;
  double FValDefaut = 0;
  double FValMax = 0;
};

class TChampImportBoolean : public TChampImport {
  KORVO_CLASSE(TChampImportBoolean, TChampImport)
 public:
  TChampImportBoolean() : TChampImportBoolean(std::string(), false) {}
  TChampImportBoolean(std::string ANom, bool AObligatoire);
  bool Val() const { return FVal; }
  void SetVal(bool AVal) { FVal = AVal; }
  void SetValDefaut(bool AVal) { FValDefaut = AVal; }

  bool ValeurEstRenseignee() const override { return true; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override;
  virtual bool LaValeurEstChangee(bool& AOldValue, bool ASSIOldVide) const;

 protected:
  struct TMot {
    std::string Texte;
    bool Valeur;
  };
  std::vector<TMot> FListeValeurs;

 private:
  bool FVal = false;
  bool FValDefaut = false;
};

class TChampImportEnumere : public TChampImportString {
  KORVO_CLASSE(TChampImportEnumere, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  struct TValeurAcceptee {
    std::string Texte;
    TObjet* Objet = nullptr;
  };
  void SetListeValeurs(std::vector<TValeurAcceptee> AListe) { FListeValeurs = std::move(AListe); }
  // The object attached to the current value in the accepted list, null when the value is not in it.
  TObjet* ValeurObjet() const;

  bool ValeurEstRenseignee() const override { return Position(Val()) >= 0; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;

 private:
  int32_t Position(const std::string& AValeur) const;
  std::vector<TValeurAcceptee> FListeValeurs;
};

// True means feminine.
class TChampImportSexe : public TChampImportBoolean {
  KORVO_CLASSE(TChampImportSexe, TChampImportBoolean)
 public:
  TChampImportSexe() : TChampImportSexe(std::string(), false) {}
  TChampImportSexe(std::string ANom, bool AObligatoire);
  std::string StrValeur() const override;
};

class TChampImportTelephone : public TChampImportString {
  KORVO_CLASSE(TChampImportTelephone, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
};

// ---- Export kinds

class TChampExportInteger : public TChampExport {
  KORVO_CLASSE(TChampExportInteger, TChampExport)
 public:
  using TChampExport::TChampExport;
  int32_t Val() const { return FVal; }
  void SetVal(int32_t AVal) { FVal = AVal; }
  void InitialiserValeur() override { FVal = 0; }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  int32_t FVal = 0;
};

class TChampExportString : public TChampExport {
  KORVO_CLASSE(TChampExportString, TChampExport)
 public:
  using TChampExport::TChampExport;
  const std::string& Val() const { return FVal; }
  void SetVal(std::string AVal) { FVal = std::move(AVal); }
  void InitialiserValeur() override { FVal.clear(); }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  std::string FVal;
};

// Fixed notation with two decimals, the field format settings' decimal separator, no thousands separator.
class TChampExportDouble : public TChampExport {
  KORVO_CLASSE(TChampExportDouble, TChampExport)
 public:
  using TChampExport::TChampExport;
  double Val() const { return FVal; }
  void SetVal(double AVal) { FVal = AVal; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  double FVal = 0;
  double FValDefaut = 0;
};

class TChampExportBoolean : public TChampExport {
  KORVO_CLASSE(TChampExportBoolean, TChampExport)
 public:
  using TChampExport::TChampExport;
  bool Val() const { return FVal; }
  void SetVal(bool AVal) {
    FVal = AVal;
    FEstRenseignee = true;
  }
  void InitialiserValeur() override { FEstRenseignee = false; }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  bool FVal = false;
  bool FEstRenseignee = false;
};

class TChampExportSexe : public TChampExportString {
  KORVO_CLASSE(TChampExportSexe, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  // "F" for true (feminine), "M" for false.
  void SetValeur(bool ASexe);
};

}  // namespace korvo
