// The site constraints of a school spread over several sites: the travelling time between a course and a fixed
// cousin on another site (TContrainteSiteTrajet), the long journeys that keep whole days or weeks between them
// (TContrainteSiteTrajetLong), site changes allowed only across a pause (TContrainteSitePauses) and the most site
// changes a day (TContrainteSiteNbChangements), with their common base and generators. The sites of a course come
// from its own site or from those of its rooms, week by week (TRequetesSites).
//
// Main thread only: they are built and asked inside an evaluation.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/CousinageZK.h"
#include "planning/placement/CalContrainte.h"
#include "planning/placement/CalDiagnostic.h"
#include "planning/placement/CalParPlace.h"
#include "planning/requetes/ElevesAuxDates.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/schema/Type_Ressource.h"

namespace korvo {

class TJoursOuvres;

// An abstract class asked to create an object.
KORVO_EXCEPTION(EAbstractError, Exception);

// Per week (week w at w - 1): 0 no site, a site number, -1 several sites.
using TypeSiteParSemaine = std::array<int32_t, 52>;

// Teachers, classes and their parts: the resources that move between sites.
inline constexpr TypeListeGenreRessource GenresRessourcesSite =
    GenresRessource({Professeur, TypeGenreRessource::Classe, TD, Option});

class TContrainteSite : public TContrainteCousins {
  KORVO_CLASSE(TContrainteSite, TContrainteCousins)
 public:
  // The creation of a member for an evaluated resource and the evaluated course's sites (none: computed).
  using TypeClasse = std::unique_ptr<TContrainteSite> (*)(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                          const TypeSitesEtDomaines& ASitesConcernes);
  // Raises EAbstractError: every member is created through its own Create.
  static std::unique_ptr<TContrainteSite> Create(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                 const TypeSitesEtDomaines& ASitesConcernes);

  // The evaluated course's (site, weeks) pairs over the evaluated weeks, widened with the evaluated weeks outside its
  // potential ones; none when the base does not manage sites.
  static TypeSitesEtDomaines GetSitesConcernesCoursEvalue(TContexteEval& AContexte);
  // The weeks of the sites, and per week 0, the site, or -1 when two different sites share it.
  static TypeDomaine CalculerSiteParSemaine(const TypeSitesEtDomaines& ASites, TypeSiteParSemaine& ASiteParSemaine);
  // The journey from ASite to ACousin's site (towards) and the way back.
  static std::pair<TypeDureeTrajet, TypeDureeTrajet> TrajetsEntreSites(const TRequetesSites& ARequetes, uint32_t ASite,
                                                                       uint32_t ASiteCousin);

  // The default acceptance, a teacher, class or part, and a cousin course with at least one site over its weeks
  // (those of the lesson's day for a same-day member), kept in SitesDuCousin.
  bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;

  const TypeSitesEtDomaines& SitesConcernes() const { return FSitesConcernes; }
  const TypeSitesEtDomaines& SitesDuCousin() const { return FSitesDuCousin; }
  TRessourceEvalueeZK* RessourceZK() const { return static_cast<TRessourceEvalueeZK*>(FRessource); }

 protected:
  // CreateInterne: keeps the sites (computed when none are given), no cousin's site yet.
  TContrainteSite(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource, const TypeSitesEtDomaines& ASitesConcernes,
                  bool AContrainteMemeJour);
  const TRequetesSites& RequetesSites() const;

  TypeSitesEtDomaines FSitesConcernes;
  TypeSitesEtDomaines FSitesDuCousin;
};

// The common generator: nothing when the evaluated course has no site; otherwise one member per evaluated resource
// counted by superposition whose genre is in AGenres (which, with AAjouterHorsDomaine, also asks for the cousinages
// outside the evaluated weeks).
class TMetaContrainteSite : public TMetaContrainte {
  KORVO_CLASSE(TMetaContrainteSite, TMetaContrainte)
 public:
  static TypeListeContraintes _GenererContraintes(TContexteEval& AContexte, TContrainteSite::TypeClasse AClasse,
                                                  TypeListeGenreRessource AGenres, bool AAjouterHorsDomaine);
};

// A course on another site than a fixed cousin must end the journey's length before the cousin starts, or start
// that length after it ends; per week the longest journey met in each direction counts.
class TContrainteSiteTrajet : public TContrainteSite {
  KORVO_CLASSE(TContrainteSiteTrajet, TContrainteSite)
 public:
  static std::unique_ptr<TContrainteSite> Create(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                 const TypeSitesEtDomaines& ASitesConcernes);
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

 private:
  using TContrainteSite::TContrainteSite;
};

class TMetaContrainteSiteTrajet : public TMetaContrainteSite {
  KORVO_CLASSE(TMetaContrainteSiteTrajet, TMetaContrainteSite)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The fixed cousins of an evaluated resource by day of the evaluation grid, with their sites over the kept weeks, and
// per day the classes of kept weeks in which the course and every cousin of the day have the same sites: within a
// class, what the same-day site rules find for one week holds for all.
class TCousinsSiteParJour {
 public:
  struct TSiteCousin {
    int32_t Site = 0;
    uint64_t Semaines = 0;  // bit w: week w
    bool Contient(int32_t ASemaine) const { return (Semaines >> ASemaine) & 1u; }
  };
  struct TCousin {
    TypeHoraire Horaire = 0, Duree = 0;
    std::vector<TSiteCousin> Sites;
  };
  struct TClasse {
    uint64_t Semaines = 0;     // bit w: week w
    int32_t Representant = 0;  // one of them
    int32_t Site = 0;          // the course's: 0 none, a site, -1 several
  };

  // The days of AGrille, the weeks kept and the course's site per week.
  void Initialiser(const TypeGrille& AGrille, const TypeDomaine& ASemaines, const TypeSiteParSemaine& ASiteParSemaine);
  // A cousin at (AJour, AHoraire) for ADuree slots, its sites cut to the kept weeks; nothing off the grid's days or
  // without a site in them.
  void Ajouter(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree, const TypeSitesEtDomaines& ASites);
  // The classes of every day, once the cousins are in.
  void Classer();

  bool ContientJour(int32_t AJour) const { return AJour >= FPremierJour && AJour < FPremierJour + FNbJours; }
  const std::vector<TCousin>& Cousins(int32_t AJour) const {
    return FCousins[static_cast<size_t>(AJour - FPremierJour)];
  }
  const std::vector<TClasse>& Classes(int32_t AJour) const {
    return FClasses[static_cast<size_t>(AJour - FPremierJour)];
  }
  const TypeDomaine& Semaines() const { return FSemaines; }
  int32_t Site(int32_t ASemaine) const { return FSiteParSemaine[static_cast<size_t>(ASemaine - 1)]; }

 private:
  TypeDomaine FSemaines;
  TypeSiteParSemaine FSiteParSemaine{};
  int32_t FPremierJour = 0, FNbJours = 0;
  std::vector<std::vector<TCousin>> FCousins;
  std::vector<std::vector<TClasse>> FClasses;
};

// At most FSeuil site changes a day: per start place, the site of every slot of the day were the course placed
// there (0 free, a site, -1 several), from the course and its fixed cousins that it would not overlap. Per class of
// weeks of a day, for every slot, the last site of the cousins before it and the first from it: a place whose lesson
// overlaps no cousin counts its changes by inserting the course's site between the two; the others walk the day once
// per class.
class TContrainteSiteNbChangements : public TContrainteSite {
  KORVO_CLASSE(TContrainteSiteNbChangements, TContrainteSite)
 public:
  static std::unique_ptr<TContrainteSite> Create(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                 const TypeSitesEtDomaines& ASitesConcernes);
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  bool Finaliser() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  int32_t Seuil() const { return FSeuil; }
  const TypeDomaine& DomaineAvecSite() const { return FDomaineAvecSite; }
  // The sites per week of slot AHoraire of the day were the course placed at ACoord (zeros outside the grid).
  TypeIntegerParSemaine Occupation(const TypeCoordGrille& ACoord, TypeHoraire AHoraire) const;

 private:
  using TContrainteSite::TContrainteSite;
  struct TChangementsClasse {
    int32_t Changements = 0;     // of the cousins alone
    std::vector<int32_t> Avant;  // per slot s: the last site before s, 0 for none
    std::vector<int32_t> Apres;  // per slot s: the first site from s on, 0 for none
  };
  bool ChevaucheUnCousin(const TypeCoordGrille& ACoord) const;
  // The slots of day AJour in week AW for the course at ACoord, from the cousins it does not overlap; the cousins
  // alone for a coordinate outside the grid.
  void JourneeDePlace(const TypeCoordGrille& ACoord, int32_t AJour, int32_t AW, std::vector<int32_t>& AJournee) const;

  TCousinsSiteParJour FJours;
  std::vector<std::vector<TChangementsClasse>> FChangements;  // per day, per class of FJours
  TypeDomaine FDomaineAvecSite;
  int32_t FSeuil = 0;
  int32_t FHorairesParJour = 0;
};

class TMetaContrainteSiteNbChangements : public TMetaContrainteSite {
  KORVO_CLASSE(TMetaContrainteSiteNbChangements, TMetaContrainteSite)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// The nearest fixed cousin on each side of the course must be on its site unless an active site-change pause lies
// between them.
class TContrainteSitePauses : public TContrainteSite {
  KORVO_CLASSE(TContrainteSitePauses, TContrainteSite)
 public:
  static std::unique_ptr<TContrainteSite> Create(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                 const TypeSitesEtDomaines& ASitesConcernes);
  void Initialiser() override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  bool Finaliser() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  const std::vector<int32_t>& Pauses() const { return FPauses; }
  // For the course at ACoord in week ASemaine, the distance plus one to the nearest fixed cousin after it (AHaut) or
  // before it, negated when one so near is on another site; 0 for none.
  int32_t DistanceCousin(const TypeCoordGrille& ACoord, bool AHaut, int32_t ASemaine) const;

 private:
  using TContrainteSite::TContrainteSite;

  TCousinsSiteParJour FJours;
  TypeSiteParSemaine FSiteParSemaine{};
  TypeDomaine FDomaineAvecSite;
  std::vector<int32_t> FPauses;
};

class TMetaContrainteSitePauses : public TMetaContrainteSite {
  KORVO_CLASSE(TMetaContrainteSitePauses, TMetaContrainteSite)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

// A journey of some days (or weeks) between two sites forbids the working days around a cousin on the other site,
// in the evaluated weeks and outside them.
class TContrainteSiteTrajetLong : public TContrainteSite {
  KORVO_CLASSE(TContrainteSiteTrajetLong, TContrainteSite)
 public:
  // A forbidden window of one week, from (JourDebut, HoraireDebut) to (JourFin, HoraireFin) in grid days; the days
  // of JoursExclus are left out (the two resources share no student there).
  struct TypeInterdiction {
    int32_t Semaine = 0;
    int32_t JourDebut = 0;
    int32_t JourFin = 0;
    int32_t HoraireDebut = 0;
    int32_t HoraireFin = 0;
    TCousinage* Cousinage = nullptr;
    std::bitset<256> JoursExclus;
  };
  using TypeInterdictions = std::vector<TypeInterdiction>;
  // A day shifted from the cousin's: whole weeks and a grid day.
  struct TypeJourDecale {
    int64_t Semaines = 0;
    int32_t Jour = 0;
    friend bool operator==(const TypeJourDecale&, const TypeJourDecale&) = default;
  };

  static std::unique_ptr<TContrainteSite> Create(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                                 const TypeSitesEtDomaines& ASitesConcernes);
  TypeDependancesCousinages DependancesGerees() const override;
  void ContribuerCousinageFixe(TCousinage& ACousinage) override;
  void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) override;
  // Lists the interdictions of each day of the master grid.
  bool Finaliser() override;
  void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

  // AN days from a cousin on weekday AJourCousin (0 Monday): backwards (AN < 1) moved later, forwards moved earlier,
  // onto a working day without passing the cousin's day.
  static TypeJourDecale DecalerJourOuvre(const TJoursOuvres& AJoursOuvres, int32_t AJourCousin, int64_t AN);

  const TypeInterdictions& Interdictions() const { return FInterdictions; }
  int32_t NbInterdictions() const { return static_cast<int32_t>(FInterdictions.size()); }

 private:
  using TContrainteSite::TContrainteSite;
  void AjouterInterdiction(TCousinage& ACousinage, int32_t ASemaineCousin, int64_t ASemaine, int32_t AJourDebut,
                           int32_t AHoraireDebut, int32_t AJourFin, int32_t AHoraireFin, const TypeDomaine& ADomaine,
                           int8_t& ALiee);

  // On one day, the weeks of a cousin's interdictions that forbid the same slots, HoraireDebut to HoraireFin.
  struct TPlageJour {
    TCousinage* Cousinage = nullptr;
    int32_t HoraireDebut = 0;
    int32_t HoraireFin = 0;
    uint64_t Semaines = 0;  // bit w: week w
  };

  TypeInterdictions FInterdictions;
  std::vector<std::vector<TPlageJour>> FPlagesParJour;  // per day, a cousin's ranges next to each other, in order
  // The students of the evaluated resource and of the cousin resources by period: whether they share one on two
  // (day, week) is asked for every day of every interdiction.
  std::optional<TElevesAuxDates> FElevesAuxDates;
  std::unordered_map<uint32_t, bool> FRessourcesLiees;  // per cousin resource: tied to the evaluated one for good
};

class TMetaContrainteSiteTrajetLong : public TMetaContrainteSite {
  KORVO_CLASSE(TMetaContrainteSiteTrajetLong, TMetaContrainteSite)
 public:
  TypeListeContraintes GenererContraintes(TContexteEval& AContexte) override;
};

}  // namespace korvo
