// The product's field kinds of the import/export engine: how planning values are written and read (durations in
// grid places, sites, weightings, week sets, promotions with their class and partition, families, owners, room and
// promotion labels), and the export label of a resource.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/ChampsDurees.h"
#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

KORVO_RS(SupImportExportChampsZK, IncoherenceSite, "<<Incohérence de site>>");
KORVO_RS(SupImportExportChampsZK, UtilisateurInconnu, "Cet utilisateur est inconnu, il sera remplacé par %s.");
KORVO_RS(SupImportExportChampsZK, DroitsInsuffisants, "Vos droits sont insuffisants.");
KORVO_RS(SupImportExportChampsZK, ErreurFormatDomaine, "Erreur de format pour un domaine ou domaine vide \"%s\"");

// What a promotion designation names: "[group]", "<class><partition>part" (a TD), "<class>part" (an option),
// "<class>" (an option with an empty part) or "class".
struct TypeDesignationPromotion {
  TypeGenreRessource Genre = Classe;
  std::string Groupe;
  std::string Diplome;
  std::string Partition;
  std::string Partie;
};
TypeDesignationPromotion AnalyserDesignationPromotion(const std::string& ATexte);

// The Code (ACode) or Nom of a resource; a TD or an option in full shows its class (code or name as asked) and its
// partition, "<class><partition>label" or "<class>label"; with AClasseSeule a TD or an option is its class's Code.
std::string LibelleRessourceExport(uint32_t ARessource, bool ACode, bool AComplet, bool AClasseSeule = false);

// ---- Export kinds

class TChampExportSiteZK : public TChampExportString {
  KORVO_CLASSE(TChampExportSiteZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  void SetValeur(uint32_t ASite);
  // The sites of the course over the weeks: one name, "<<names>>" for several, a marker when they are inconsistent.
  void SetValeur(uint32_t ACours, const TypeDomaine& ADomaine);
};

class TChampExportDureeZK : public TChampExportDuree {
  KORVO_CLASSE(TChampExportDureeZK, TChampExportDuree)
 public:
  TChampExportDureeZK(std::string ANom, bool AVideSiDefaut, std::string ANomColonne)
      : TChampExportDuree(std::move(ANom), std::move(ANomColonne), false), FAvecTexteSiDefaut(AVideSiDefaut) {}
  // AN grid places of the base in use: whole seconds, the division truncated.
  void SetEnNombreDePlaces(int32_t AN);
  void SetEnCentiemeHeure(int32_t ACentiemes);
  // Empty for the default value when asked so, else the engine's text.
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  bool FAvecTexteSiDefaut;
};

class TChampImportDureeZK : public TChampImportDuree {
  KORVO_CLASSE(TChampImportDureeZK, TChampImportDuree)
 public:
  // From 0 to 180,000,000 seconds, by steps of one grid place of the base in use.
  TChampImportDureeZK(std::string ANom, bool AObligatoire);
  TypeDuree Pas() const { return FPas; }
  // The nearest whole number of places; 0 for an infinite value or without step.
  int32_t GetEnNombreDePlaces() const;
  void SetMaxEnNombreDePlaces(int32_t AN);

 private:
  TypeDuree FPas;
};

// The resources of a course over weeks, by kind: the teachers, the rooms, or the groups (the classes, TDs and options
// when the course has no group).
class TChampExportRessourcesCoursZK : public TChampExportListe {
  KORVO_CLASSE(TChampExportRessourcesCoursZK, TChampExportListe)
 public:
  TChampExportRessourcesCoursZK(std::string ANom, std::string ANomColonne, bool ACapValley = false)
      : TChampExportListe(std::move(ANom), std::move(ANomColonne), false), FCapValley(ACapValley) {}
  // Keeps the run's choice of one row per resource.
  void Initialiser(const TOptionsFormatImportExport& AFormat) override;
  // A group: its display text for the parameters; a class, TD or option: in the "Cap Valley" set, its class's
  // code; a TD or an option asked by code (PAI_CodeTDOpt): its code. Nothing otherwise.
  void SetValeurs(uint32_t ACours, const TypeDomaine& ADomaine, TypeParametresAffichage AParametres,
                  TypeGenreRessource AGenre);
  void SetUIDs(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre);
  // The teachers' CAS identifiers, in clear.
  void SetCASs(uint32_t ACours, const TypeDomaine& ADomaine);
  // One value per row when resources are deployed, else the whole list.
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  std::vector<uint32_t> Ressources(uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre) const;
  bool FCapValley;
  bool FDeployerLesRessources = false;
};

// The curriculum pairs of a course, "curriculum : module", sorted.
class TChampExportCursusCoursZK : public TChampExportListeSimple {
  KORVO_CLASSE(TChampExportCursusCoursZK, TChampExportListeSimple)
 public:
  using TChampExportListeSimple::TChampExportListeSimple;
  void SetValeurs(uint32_t ACours);
};

// A label of a numbered article of a small table; 0 or a missing article give the empty text.
class TChampExportLibelleArticleZK : public TChampExportString {
  KORVO_CLASSE(TChampExportLibelleArticleZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  void SetValeur(uint32_t ANumero) { SetVal(ANumero ? Libelle(ANumero) : std::string()); }

 protected:
  virtual std::string Libelle(uint32_t ANumero) const = 0;
};

#define KORVO_CHAMP_LIBELLE_ZK(Nom)                                   \
  class Nom : public TChampExportLibelleArticleZK {                   \
    KORVO_CLASSE(Nom, TChampExportLibelleArticleZK)                   \
   public:                                                            \
    using TChampExportLibelleArticleZK::TChampExportLibelleArticleZK; \
                                                                      \
   protected:                                                         \
    std::string Libelle(uint32_t ANumero) const override;             \
  }
KORVO_CHAMP_LIBELLE_ZK(TChampExportProvinceZK);
KORVO_CHAMP_LIBELLE_ZK(TChampExportParenteZK);
KORVO_CHAMP_LIBELLE_ZK(TChampExportProfessionZK);
KORVO_CHAMP_LIBELLE_ZK(TChampExportSituationZK);
KORVO_CHAMP_LIBELLE_ZK(TChampExportAdmissionZK);
// The LibelleLong of a room or a class.
KORVO_CHAMP_LIBELLE_ZK(TChampExportLibelleSalleZK);
KORVO_CHAMP_LIBELLE_ZK(TChampExportLibelleClasseZK);
#undef KORVO_CHAMP_LIBELLE_ZK

class TChampExportPortableZK : public TChampExportString {
  KORVO_CLASSE(TChampExportPortableZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  // Without prefix, the number trimmed; with one, "+", the prefix and the number's digits but the first (its blanks,
  // dots and dashes removed); empty when either is empty.
  void SetValeur(const std::string& ANumero, const std::string& AIndicatif, bool AAvecIndicatif);
};

// Occupations are not exported: always empty.
class TChampExportOccAnnuelleZK : public TChampExportString {
  KORVO_CLASSE(TChampExportOccAnnuelleZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  void SetValeur(int32_t, uint32_t, bool) { SetVal({}); }
};
class TChampExportOccPeriodeZK : public TChampExportString {
  KORVO_CLASSE(TChampExportOccPeriodeZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  void SetValeur(int32_t, uint32_t, bool) { SetVal({}); }
};

// The six occupation rows of a field chooser emptied (automatic mode), the list keeping its slots.
void ViderLignesOccupation(TListeViewImportExportChamps& AListe);

// The curricula of a resource: one value per relation whose period or curriculum exists.
class TChampExportCursusZK : public TChampExportListeSimple {
  KORVO_CLASSE(TChampExportCursusZK, TChampExportListeSimple)
 public:
  using TChampExportListeSimple::TChampExportListeSimple;
  void SetValeurPeriode(uint32_t ARessource);
  void SetValeurNom(uint32_t ARessource);
  void SetValeurCode(uint32_t ARessource);
};

class TChampExportDiplomeZK : public TChampExportString {
  KORVO_CLASSE(TChampExportDiplomeZK, TChampExportString)
 public:
  using TChampExportString::TChampExportString;
  // The export label in full, by name or code; without argument, of the resource table's current article.
  void SetNomDiplome(uint32_t ARessource);
  void SetNomDiplome();
  void SetCodeDiplome(uint32_t ARessource);
  void SetCodeDiplome();
  // The current resource's code, a blank and its name; a TD or an option in "<code name><partition>text".
  void SetCodeEtNomDiplome();
};

class TChampExportSalleZK : public TChampExportString {
  KORVO_CLASSE(TChampExportSalleZK, TChampExportString)
 public:
  TChampExportSalleZK(std::string ANom, bool AAvecGroupeSalle, std::string ANomColonne)
      : TChampExportString(std::move(ANom), std::move(ANomColonne), false), FAvecGroupeSalle(AAvecGroupeSalle) {}
  void SetValeurNom(uint32_t ASalle);
  void SetValeurCode(uint32_t ASalle);

 private:
  void Fixer(uint32_t ASalle, bool ACode);
  bool FAvecGroupeSalle;
};

class TChampExportFamillesZK : public TChampExportFamille {
  KORVO_CLASSE(TChampExportFamillesZK, TChampExportFamille)
 public:
  TChampExportFamillesZK(std::string ANom, bool AToutesLesFamilles, TypeGenreFamilles AGenre, std::string ANomColonne)
      : TChampExportFamille(std::move(ANom), std::move(ANomColonne), AToutesLesFamilles), FGenre(AGenre) {}
  std::vector<std::string> InitialiserSousChamps(const TOptionsFormatImportExport& AFormat) override;
  int32_t InitialiserNombreFamille() override;
  // "<family>sub-family" for each named sub-family of the family of that rank given to the resource; a rank out of
  // range is the first.
  std::vector<std::string> GetValeurParRang(uint32_t ANumRessource, int32_t ARang) override;

 private:
  TypeGenreFamilles FGenre;
};

// ---- Import kinds

class TChampImportFamillesZK : public TChampImportFamille {
  KORVO_CLASSE(TChampImportFamillesZK, TChampImportFamille)
 public:
  TChampImportFamillesZK(std::string ANom, TypeGenreFamilles AGenre, bool AObligatoire)
      : TChampImportFamille(std::move(ANom), AObligatoire), FGenre(AGenre) {}
  // The family (A renommer without name) and the sub-family found or created, then given to the article; nothing
  // without a sub-family.
  void AssocierValeurFamille(const std::string& AValeur, uint32_t AArticle) override;

 private:
  TypeGenreFamilles FGenre;
};

class TChampImportProprietaireZK : public TChampImportString {
  KORVO_CLASSE(TChampImportProprietaireZK, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  // The user copy named (name, then first name); checked against the connected user's rights.
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  bool ValeurEstRenseignee() const override { return TChampImportString::ValeurEstRenseignee() && FUser != 0; }
  void InitialiserValeur() override {
    TChampImportString::InitialiserValeur();
    FUser = 0;
  }
  uint32_t User() const { return FUser; }

 private:
  uint32_t FUser = 0;
};

class TChampImportDiplomeZK : public TChampImportString {
  KORVO_CLASSE(TChampImportDiplomeZK, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  void InitialiserValeur() override;
  bool ValeurEstRenseignee() const override;
  // A bare value of another genre than the known one is taken as a name of the known genre.
  void PreparerValeurCode(TypeGenreRessource AGenreConnu);
  const TypeDesignationPromotion& Designation() const { return FDesignation; }

 private:
  TypeDesignationPromotion FDesignation;
};

// Each value at most 255 characters unless another maximum is given.
class TChampImportPromotionsZK : public TChampImportListe {
  KORVO_CLASSE(TChampImportPromotionsZK, TChampImportListe)
 public:
  static constexpr int32_t TailleMaxValeur = 255;
  TChampImportPromotionsZK() { SetTailleMax(TailleMaxValeur); }
  TChampImportPromotionsZK(std::string ANom, bool AObligatoire)
      : TChampImportListe(std::move(ANom), AObligatoire, TailleMaxValeur) {}
  TChampImportPromotionsZK(std::string ANom, bool AObligatoire, int32_t ALgMax)
      : TChampImportListe(std::move(ANom), AObligatoire, ALgMax) {}
  // The value at that position parsed (out of the list: all empty, genre Classe).
  void PreparerValeurs(int32_t APosition);
  void PreparerValeurCode(int32_t APosition, TypeGenreRessource AGenreConnu);
  const TypeDesignationPromotion& Designation() const { return FDesignation; }

 private:
  TypeDesignationPromotion FDesignation;
};

class TChampImportDomaineZK : public TChampImportString {
  KORVO_CLASSE(TChampImportDomaineZK, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void Initialiser(const TOptionsFormatImportExport& AFormat) override;
  // The run's list separator read as ","; an unreadable non-empty text other than "[]" is refused.
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  TypeDomaine GetDomaine() const;

 private:
  char16_t FSeparateurListe = u',';
};

class TChampImportPonderationZK : public TChampImportDouble {
  KORVO_CLASSE(TChampImportPonderationZK, TChampImportDouble)
 public:
  using TChampImportDouble::TChampImportDouble;
  // "numerator/denominator" in whole numbers, or the engine's real reading; an empty cell of a field that is not
  // mandatory is its default.
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
};

}  // namespace korvo
