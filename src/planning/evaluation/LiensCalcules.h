// TXiLiensCalcules: the links between classes, parts and options whose courses must not overlap, one article per
// pair of resources and kind of link with the date intervals over which it holds: manual links from the part-links
// table, automatic links from the students two classes or parts share. Computed lazily resource by resource, or in
// full; never stored, sent or registered among the base's tables. The links cache owns it and forwards to it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/Type_CardinalArrayOfTInterval.h"
#include "serialisation/Valeurs/Type_IntervalDateTime.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

class TBaseXiZK;
class TRequetesZK;
struct TypeLiensPartie;

KORVO_RS(LiensCalcules, CalculLiensEnCours, "Calcul en cours");

struct TypeLienCalcule {
  uint32_t NumeroRessource1 = 0;  // the smaller number of the pair
  uint32_t NumeroRessource2 = 0;
  TIntervalDatetimeDynArray IntervallesDates;
  bool EstLienAuto = false;  // students in common; false for a declared link
  friend bool operator==(const TypeLienCalcule&, const TypeLienCalcule&) = default;
};

// The links of each pair, kept in step with every change of the table (creation, modification, deletion, emptying,
// rollback) so that a pair question is one hash lookup rather than an index descent.
class TPairesLiens : public THookXi<TypeLienCalcule> {
  KORVO_CLASSE(TPairesLiens, THookXi<TypeLienCalcule>)
 public:
  struct TLiensPaire {
    uint32_t Manuel = 0;
    uint32_t Auto = 0;
    friend bool operator==(const TLiensPaire&, const TLiensPaire&) = default;
  };
  using TTable = std::unordered_map<uint64_t, TLiensPaire>;

  explicit TPairesLiens(TCustomXi<TypeLienCalcule>* AXi) : THookXi<TypeLienCalcule>(AXi) {}

  // The pair's links, either order; {0, 0} when none.
  TLiensPaire Chercher(uint32_t A, uint32_t B) const {
    const auto i = FPaires.find(Cle(A, B));
    return i == FPaires.end() ? TLiensPaire{} : i->second;
  }
  const TTable& Paires() const { return FPaires; }

  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const TypeLienCalcule& AActuel, const TypeLienCalcule&) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const TypeLienCalcule& AActuel) override;
  void ApresSuppression(uint32_t ANumero) override;
  void Vider() override { FPaires.clear(); }
  std::unique_ptr<TObjetTransHook> InitTrans() override;
  void Rollback(TObjetTransHook* AObjet) override;
  void Commit(TObjetTransHook*) override {}

 private:
  static uint64_t Cle(uint32_t A, uint32_t B) { return A < B ? (uint64_t{A} << 32) | B : (uint64_t{B} << 32) | A; }
  void Ajouter(uint32_t ANumero, const TypeLienCalcule& ALien);
  void Retirer(uint32_t ANumero, const TypeLienCalcule& ALien);

  TTable FPaires;
  TypeLienCalcule FAvant;  // the record a modification or deletion under way replaces
};

// Main thread only, as the base it reads. The questions first bring the links of the resources they name up to
// date; a pair (A, B) and (B, A) name the same articles.
class TXiLiensCalcules : public TXiCourant<TypeLienCalcule> {
  KORVO_CLASSE(TXiLiensCalcules, TXiCourant<TypeLienCalcule>)
 public:
  using TIndex = TIndexComparaison_<TypeLienCalcule>;

  explicit TXiLiensCalcules(TBaseXiZK& ABaseXiZK);
  ~TXiLiensCalcules() override;

  // ---- Maintenance ----
  // Empties the table and computes every link; when it fails, no resource is left computed.
  void RecalculerTout();
  // Brings the links of a class, part or option up to date when they are not.
  void AssurerCalculRessource(uint32_t ARessource);
  // A's links will be computed again at the next question that names A, and so will the links of every resource
  // linked to A now; with ASupprimerLiens, A's links go at once.
  void InvaliderRessource(uint32_t ARessource, bool ASupprimerLiens);
  // The resource's links will be computed again at its next question (nothing else changes).
  void OublierCalcul(uint32_t ARessource) { Demarquer(ARessource); }
  // The manual link of a part-links row, unless the rule leaves it out; unless ASansVerification, nothing when the
  // pair's manual link exists.
  void AjouterLienManuel(const TypeLiensPartie& ALien, bool ASansVerification);
  void SupprimerLienManuel(uint32_t ARessource1, uint32_t ARessource2);
  // After the part-links rows naming the pair changed: its manual link exists exactly when a row still names it
  // and the rule keeps it.
  void ReconsidererLienManuel(uint32_t ARessource1, uint32_t ARessource2);

  // ---- Questions ----
  bool IlExisteUnLienAutoEntreLesRessources(uint32_t A, uint32_t B);
  // The weeks of the link's intervals (within the year) meet ADomaine.
  bool IlExisteUnLienAutoEntreLesRessourcesDansDomaine(uint32_t A, uint32_t B, const TypeDomaine& ADomaine);
  // An interval of the link holds the day of ADate.
  bool IlExisteUnLienAutoEntreLesRessourcesALaDate(uint32_t A, uint32_t B, TDateTime ADate);
  bool IlExisteUnLienManuelEntreLesRessources(uint32_t A, uint32_t B);
  bool LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B);
  // AObligatoire: the pair's first link is automatic (false when the pair has a manual link or none).
  bool LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B, bool& AObligatoire);
  TIntervalDatetimeDynArray DatesValiditeDuLienAuto(uint32_t A, uint32_t B);
  // The intervals of the pair's first link (the manual one when both exist).
  TIntervalDatetimeDynArray GetIntervallesPartiesLiees(uint32_t A, uint32_t B);
  TypeDomaine GetDomainePartiesLiees(uint32_t A, uint32_t B);
  // The resources linked to A over some of the intervals, ascending; AUniquementDansDiplome keeps those of A's
  // parent, AUniquementHorsDiplome the others.
  std::vector<uint32_t> ListeRessourcesLieesDeRessourceDansIntervalles(uint32_t A,
                                                                       const TIntervalDatetimeDynArray& AIntervalles,
                                                                       bool AUniquementDansDiplome,
                                                                       bool AUniquementHorsDiplome);
  // Over the planning year.
  std::vector<uint32_t> ListeRessourcesLieesDeRessourceNumero(uint32_t A, bool AUniquementDansDiplome,
                                                              bool AUniquementHorsDiplome);
  // One entry per kept link of A in article order: the other resource and the overlaps with AIntervalles.
  TypeListeCardinalArrayOfInterval ListeRessourcesIntervallesDatesLiensDeRessource(
      uint32_t A, const TIntervalDatetimeDynArray& AIntervalles, bool AUniquementDansDiplome,
      bool AUniquementHorsDiplome);
  // Every automatic link, in the order of the kind index.
  std::vector<uint32_t> NumerosArticlesLiensAutos();
  // Every link, ascending.
  std::vector<uint32_t> NumerosArticlesLiensCalcules();
  // The automatic links (and the manual ones unless AUniquementLiensAuto) of the listed resources, ascending.
  std::vector<uint32_t> NumerosArticlesLiensCalculesDeRessourceNumero(const std::vector<uint32_t>& ARessources,
                                                                      bool AUniquementLiensAuto);

  // ---- Reading the table as it stands (nothing computed first) ----
  // The link of the ordered pair of that kind; 0 when none.
  uint32_t NumeroLien(uint32_t A, uint32_t B, bool AAuto);
  // The first link of the pair (the manual one when both exist); 0 when none.
  uint32_t PremierLien(uint32_t A, uint32_t B);
  // A's links of both kinds (of one kind when AAuto is given), ascending.
  std::vector<uint32_t> LiensDeRessource(uint32_t A);
  std::vector<uint32_t> LiensDeRessource(uint32_t A, bool AAuto);
  const TypeEnsembleCardinal& RessourcesCalculees() const { return FRessourcesCalculees; }
  // The week set of date intervals, each cut to the planning year first.
  TypeDomaine DomaineDIntervalles(const TIntervalDatetimeDynArray& AIntervalles) const;

  TIndex* IndexPaire = nullptr;       // (1) resource 1, resource 2, kind; unique
  TIndex* IndexRessource1 = nullptr;  // (2) resource 1, kind
  TIndex* IndexRessource2 = nullptr;  // (3) resource 2, kind
  TIndex* IndexGenreLien = nullptr;   // (4) kind
  TPairesLiens* Paires = nullptr;     // the pairs' links, owned by the table as its indexes

 private:
  TypeGenreRessource GenreDe(uint32_t ARessource) const;
  bool GestionParEleves() const;
  TypeIntervalDateTime AnneePlanning() const;
  bool MemeParent(uint32_t A, uint32_t B) const;
  // A row gives no link when students are not managed and its resources have different parents.
  bool LienManuelAdmis(uint32_t A, uint32_t B) const;
  // The automatic rule for A (the resource computed) and B.
  bool LienAutoAdmis(uint32_t A, uint32_t B) const;
  TIntervalDatetimeDynArray IntervallesLienAuto(uint32_t A, uint32_t B) const;
  // The classes and parts of A's students, A left out, ascending.
  TypeEnsembleCardinal CandidatsLienAuto(uint32_t A) const;
  void CalculerLiensManuels(uint32_t A);
  void CalculerLiensAutos(uint32_t A);
  void CalculerTousLiensAutos();
  uint32_t CreerLien(uint32_t A, uint32_t B, bool AAuto, TIntervalDatetimeDynArray AIntervalles);
  void SupprimerLiens(const std::vector<uint32_t>& ALiens);
  void Assurer(uint32_t A, uint32_t B) {
    AssurerCalculRessource(A);
    AssurerCalculRessource(B);
  }
  std::vector<uint32_t> LiensGardes(uint32_t A, const TIntervalDatetimeDynArray& AIntervalles,
                                    bool AUniquementDansDiplome, bool AUniquementHorsDiplome);

  void Marquer(uint32_t ARessource) {
    FRessourcesCalculees.Add(ARessource);
    if (ARessource >= FCalculees.size()) FCalculees.resize(ARessource + 1);
    FCalculees[ARessource] = 1;
  }
  void Demarquer(uint32_t ARessource) {
    FRessourcesCalculees.Remove(ARessource);
    if (ARessource < FCalculees.size()) FCalculees[ARessource] = 0;
  }
  bool EstCalculee(uint32_t ARessource) const { return ARessource < FCalculees.size() && FCalculees[ARessource]; }

  TBaseXiZK& FBase;
  TRequetesZK& FRequetes;
  TypeEnsembleCardinal FRessourcesCalculees;
  std::vector<uint8_t> FCalculees;  // FRessourcesCalculees by resource number, for the questions' checks
};

}  // namespace korvo
