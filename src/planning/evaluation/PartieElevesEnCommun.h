// Conflicts between parts with students in common: two linked parts (TDs or options, of one class or of two) whose
// placed courses overlap give their common students two courses at once. TDonneesEleveEnCommun finds such pairs
// per class with their students; TDonneesEleveEnCommunPourAffichage adds display texts, the user's edits (students
// unticked from a part, manual links removed) and the repair: students taken out of the parts unticked, placed
// courses that still overlap taken off the grid, manual links removed deleted.
//
// Main thread only: everything reads the planning base, its links cache and its queries inside the caller's
// operation; the repair goes through the guarded service calls of the planning base in use (BaseZKEnCours), which
// must be the data object's base.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/ParametresAffichage.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

class TBaseXiZK;
class TCacheLiens;
class TEvaluateurCours;
class TDiagnosticPlaceCours;
class TRequetesZK;
struct TypeLienCalcule;

KORVO_RS(PartieElevesEnCommun, InteractionEntrePromotions, "Interaction entre promotions");
KORVO_RS(PartieElevesEnCommun, SansRequetes, "Base de planning sans objets de requêtes");
KORVO_RS(PartieElevesEnCommun, SansCacheLiens, "Base de planning sans cache des liens");

// The state of a pair's link, also the icon shown.
enum class TypeEtatDuLien : uint8_t {
  Rien,                // no link
  Main,                // manual link only
  BonhommeNoir,        // students in common over the whole year
  BonhommeGris,        // students in common over part of the year
  MainEtBonhommeNoir,  // both, the students over the whole year
  MainEtBonhommeGris   // both, the students over part of the year
};
// The state carries a manual link.
constexpr bool AvecMain(TypeEtatDuLien AEtat) {
  return AEtat == TypeEtatDuLien::Main || AEtat == TypeEtatDuLien::MainEtBonhommeNoir ||
         AEtat == TypeEtatDuLien::MainEtBonhommeGris;
}

// The ticks of a student in a pair: 2 member of part 1, 1 member of part 2, 3 both, 0 neither.
using TypeEtatCoche = uint8_t;
inline constexpr TypeEtatCoche CochePartie2 = 1;
inline constexpr TypeEtatCoche CochePartie1 = 2;
inline constexpr TypeEtatCoche CocheDeuxParties = 3;

// A row of the pair table: a class row (parts 0) or a pair of parts under its class (0 across classes).
struct TypePartieEleveEnCommun {
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPartition1 = 0;
  uint32_t NumeroPartie1 = 0;
  uint32_t NumeroPartition2 = 0;
  uint32_t NumeroPartie2 = 0;
  TIntervalDatetimeDynArray IntervallesDatesLien;  // of the automatic link
  bool EstLienManuel = false;
  bool EstLienAuto = false;
  bool EstUneClasse = false;
  TypeEtatDuLien EtatDuLienDepart = TypeEtatDuLien::Rien;
  TypeEtatDuLien EtatDuLien = TypeEtatDuLien::Rien;  // edited by the user
  TypeParametresAffichage ParamsAffichage;
  TypeNomEtCouleurPromo NomEtCouleurClasse;
  TypeNomEtCouleurPromo NomEtCouleurPartie1;
  TypeNomEtCouleurPromo NomEtCouleurPartie2;
  std::string StrNomPartie1;  // class and part joined by " - "
  std::string StrNomPartie2;
};

// The text of a class or part label: the class, " - ", then the partition and the part (the class alone when there
// is no part; the part alone without a class).
std::string TexteNomEtCouleurPromo(const TypeNomEtCouleurPromo& ANom);

// Look-up by (class, part 1, part 2); display order by (class, partition 1, part 1, partition 2, part 2), so a
// class row comes first in its class.
class TXiPartieEleveEnCommun : public TXiCourant<TypePartieEleveEnCommun> {
  KORVO_CLASSE(TXiPartieEleveEnCommun, TXiCourant<TypePartieEleveEnCommun>)
 public:
  using TIndex = TIndexComparaison_<TypePartieEleveEnCommun>;
  TXiPartieEleveEnCommun();
  // The row of (class, part 1, part 2); 0 when none.
  uint32_t Chercher(uint32_t AClasse, uint32_t APartie1, uint32_t APartie2);
  // The rows in display order.
  TypeListeCardinal NumerosAffichage() { return IndexAffichage->Numeros(); }

  TIndex* IndexRecherche = nullptr;
  TIndex* IndexAffichage = nullptr;
};

// A student of a pair row.
struct TypeEleveEnCommun {
  uint32_t NumeroPartieEleve = 0;  // the pair row
  TypeEtatCoche EtatCoches = CocheDeuxParties;
  uint32_t NumeroEleve = 0;
  TypeEtatCoche EtatCochesEdites = CocheDeuxParties;
  TIntervalDatetimeDynArray IntervallesDatesLien;  // when the student belongs to both parts
  std::string StrEleve;
};

// The students of a pair in display-text order; the rows of a student.
class TXiEleveEnCommun : public TXiCourant<TypeEleveEnCommun> {
  KORVO_CLASSE(TXiEleveEnCommun, TXiCourant<TypeEleveEnCommun>)
 public:
  using TIndex = TIndexComparaison_<TypeEleveEnCommun>;
  TXiEleveEnCommun();
  TypeListeCardinal ElevesDePartie(uint32_t ANumeroPartieEleve);
  TypeListeCardinal LignesDEleve(uint32_t ANumeroEleve);

  TIndex* IndexPartie = nullptr;  // unique (pair row, text, ticks, student)
  TIndex* IndexEleve = nullptr;   // student
};

// A course with, for each of its resources, the computed links that involve that resource (sorted numbers).
struct TypeCoursDansLiensRessources {
  uint32_t NumeroCours = 0;
  std::map<uint32_t, TypeEnsembleCardinal> DictLiensRessources;
};

class TXiCoursDansLiensRess : public TXiCourant<TypeCoursDansLiensRessources> {
  KORVO_CLASSE(TXiCoursDansLiensRess, TXiCourant<TypeCoursDansLiensRessources>)
 public:
  using TIndex = TIndexComparaison_<TypeCoursDansLiensRessources>;
  TXiCoursDansLiensRess();
  // The course's row; none when the course is in no link.
  const TypeCoursDansLiensRessources* Ligne(uint32_t ACours);
  // The rows in course order.
  TypeListeCardinal NumerosParCours() { return IndexCours->Numeros(); }

  TIndex* IndexCours = nullptr;  // unique
};

// What the repair did. Only the courses taken off are counted; the modified courses and groups stay 0 and empty.
// The courses whose taking off failed (still placed afterwards) are counted apart.
struct TypeResultMiseEnConformite {
  bool AActionAnnulee = false;
  uint32_t ANombreCoursDepositionnes = 0;
  uint32_t ANombreGroupesModifies = 0;
  uint32_t ANombreCoursModifies = 0;
  uint32_t ANombreCoursNonDepositionnes = 0;
  TypeEnsembleCardinal AListeGroupeAExtraire;
  TypeEnsembleCardinal AListeCoursAExtraire;
  TypeEnsembleCardinal AListeCoursNonDepositionnes;

  void Init() { *this = TypeResultMiseEnConformite(); }
};

class TDonneesEleveEnCommun : public TObjet {
  KORVO_CLASSE(TDonneesEleveEnCommun, TObjet)
 public:
  // The base must have its query objects and its links cache (Exception otherwise).
  TDonneesEleveEnCommun(TBaseXiZK& ABaseXi, TypeParametresAffichage AParamsAffEtudiant,
                        TypeParametresAffichage AParamsAffPromo);
  ~TDonneesEleveEnCommun() override;

  // Empties the two display tables, keeps the classes and options, detects the conflicts; true when one was found
  // (a class row and a pair row at least). AUniquementPromoDuTableau: only the links of the classes' parts;
  // AArretPremierConflit: stops once a class row and a pair row exist; AUniquementLiensAuto: automatic links only.
  bool Initialiser(const std::vector<uint32_t>& ATabPromos, bool AUniquementPromoDuTableau, bool AArretPremierConflit,
                   bool AUniquementLiensAuto);
  int32_t NombreElementPartieEleveEnCommun() const { return static_cast<int32_t>(TablePartieEleveEnCommun->Nombre()); }

  // The course-link table: for each link considered, the courses of each end whose dated occurrences with that end
  // meet the link's dates.
  void CalculerCoursDansLiens();

  TBaseXiZK& Base() const { return FXiB; }
  TXiCoursDansLiensRess& TableCoursLiens() const { return *FTableCoursLiensCalculesRess; }

  std::unique_ptr<TXiPartieEleveEnCommun> TablePartieEleveEnCommun;
  std::unique_ptr<TXiEleveEnCommun> TableEleveEnCommun;

 protected:
  // What is wrong at a course's place: over which weeks, with which cousin resources.
  struct TElementDiagnostic {
    TypeDomaine Domaine;
    std::vector<uint32_t> RessourcesCousines;
  };
  // The overlap diagnosis of ACours over ADomaine at its place; false when the course is missing or not placed.
  bool DiagnostiquerCours(uint32_t ACours, const TypeDomaine& ADomaine, std::vector<TElementDiagnostic>& AElements);
  // Exactly one interval from the first to the last date of the year.
  bool SurTouteLAnnee(const TIntervalDatetimeDynArray& AIntervalles) const;
  // A placed course of ARessource (parents left out) meets ACours's place and weeks: without one, no evaluation of
  // ACours can find ARessource among its cousin resources.
  bool ChevauchementPossible(uint32_t ACours, uint32_t ARessource);
  // The class of a TD or option (the resource itself otherwise).
  uint32_t ParentDe(uint32_t ARessource) const;

  TBaseXiZK& FXiB;
  TRequetesZK& FRequetes;
  TCacheLiens& FCacheLiens;
  TypeParametresAffichage FParamsAffEtudiant;
  TypeParametresAffichage FParamsAffPromo;
  bool FPourAffichage = false;
  std::unique_ptr<TXiCoursDansLiensRess> FTableCoursLiensCalculesRess;
  std::vector<uint32_t> FTabPromos;
  bool FUniquementPromoDuTableau = false;
  bool FUniquementLiensAuto = false;
  std::unique_ptr<TEvaluateurCours> FEvaluateur;
  std::unique_ptr<TDiagnosticPlaceCours> FDiag;

 private:
  bool DetecterConflits(bool AArretPremierConflit);
  void AjouterConflit(uint32_t AClasse, const TypeLienCalcule& ALien);
  void AjouterLigneClasse(uint32_t AClasse);
  uint32_t AjouterLignePartie(uint32_t APartie1, uint32_t APartie2, uint32_t AClasse);
  void AjouterElevesEnCommun(uint32_t ANumeroPartie, const std::vector<uint32_t>& AEleves, uint32_t APartie1,
                             uint32_t APartie2);

  TypeEnsembleCardinal FClassesAvecLigne;
};

class TDonneesEleveEnCommunPourAffichage : public TDonneesEleveEnCommun {
  KORVO_CLASSE(TDonneesEleveEnCommunPourAffichage, TDonneesEleveEnCommun)
 public:
  TDonneesEleveEnCommunPourAffichage(TBaseXiZK& ABaseXi, TypeParametresAffichage AParamsAffEtudiant,
                                     TypeParametresAffichage AParamsAffPromo);

  // A click in the presence column of part 1 (ADroiteOuGauche = 1) or part 2 of a student row of a pair: the
  // student's tick for that part is turned over in each of its rows whose pair holds that part, and the figure of each
  // pair changed follows its students (none ticked in both: Rien; ticked again: BonhommeNoir or BonhommeGris).
  void ModifierRelationElevePartie(uint32_t ANumeroPartie, uint32_t ANumeroEleveEnCommun, uint32_t ADroiteOuGauche);
  // A student of the pair is built and still ticked in both parts.
  bool IlExisteAuMoinsUnEleveEnCommunPourPartieNumero(uint32_t ANumeroPartieEleve);
  // The students of the pair ticked in both parts.
  int32_t NombreElevesCommunPourLaPartieNumero(uint32_t ANumeroPartieSelectionne);
  // The students of the pair.
  int32_t NombreElementsTableElevesEnCommunPourPartieNumero(uint32_t ANumeroPartieSelectionne);
  // Takes each student out of the parts the user unticked (once per student and part); when any was, the
  // course-link table is built again.
  void ValiderLesModificationsSurLesEleves();
  // Takes off the grid the placed courses of the parts of each linked pair that still overlap for the pair's link,
  // and deletes the manual links the user removed.
  void MettreLesCoursEnConformite();
  // Whether ACours, through its relation ANumeroRelation with one of the parts, overlaps a course of the other part
  // for the pair's link.
  bool CoursEnConflitPourLien(uint32_t ACours, uint32_t ANumeroRelation, uint32_t APartie1, uint32_t APartie2);

  uint32_t NbCoursDepositionnes = 0;
  uint32_t NbCoursModifies = 0;
  uint32_t NbGroupesModifies = 0;
  TypeEnsembleCardinal LstGroupeAExt;
  TypeEnsembleCardinal LstCoursAExt;
  TypeEnsembleCardinal LstCoursNonDepositionnes;  // still placed after the call

 private:
  // The figure of a pair after its students' ticks changed.
  void ActualiserEtatDuLien(uint32_t ANumeroPartie);
};

}  // namespace korvo
