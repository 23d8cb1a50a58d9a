#include "planning/evaluation/ContraintesSite.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/placement/CalSemaines.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_Temps.h"

namespace korvo {

namespace {

TBaseXiZK& BaseDe(TContexteEval& AContexte) { return ContexteEvalCours(AContexte).MasterZK().Base(); }
const TRequetesSites& RequetesSitesDe(TContexteEval& AContexte) { return *RequetesZK(BaseDe(AContexte))->Sites; }

template <class T>
std::unique_ptr<TContrainteSite> Creer(T* AContrainte) {
  return std::unique_ptr<TContrainteSite>(AContrainte);
}

}  // namespace

// ---- Common base ----

TContrainteSite::TContrainteSite(TContexteEval* AContexte, TRessourceEvalueeZK* ARessource,
                                 const TypeSitesEtDomaines& ASitesConcernes, bool AContrainteMemeJour)
    : TContrainteCousins(AContexte, ARessource, AContrainteMemeJour),
      FSitesConcernes(ASitesConcernes.empty() ? GetSitesConcernesCoursEvalue(*AContexte) : ASitesConcernes) {}

std::unique_ptr<TContrainteSite> TContrainteSite::Create(TContexteEval*, TRessourceEvalueeZK*,
                                                         const TypeSitesEtDomaines&) {
  throw EAbstractError("Classe abstraite, les dérivées doivent appeler CreateInterne");
}

const TRequetesSites& TContrainteSite::RequetesSites() const { return RequetesSitesDe(*FContexte); }

TypeSitesEtDomaines TContrainteSite::GetSitesConcernesCoursEvalue(TContexteEval& AContexte) {
  TypeSitesEtDomaines sites;
  const TParametresSite* parametres = BaseDe(AContexte).ParametresSite;
  if (!parametres || !parametres->GestionSitesActive()) return sites;
  RequetesSitesDe(AContexte).SitesDeCoursParSalles(AContexte.CoursEvalue(), AContexte.DomaineEvalue(), true, sites);
  return sites;
}

TypeDomaine TContrainteSite::CalculerSiteParSemaine(const TypeSitesEtDomaines& ASites,
                                                    TypeSiteParSemaine& ASiteParSemaine) {
  ASiteParSemaine.fill(0);
  TypeDomaine semaines;
  for (const TypeCardinalDomaine& s : ASites) {
    semaines.AjouterDomaine(s.Domaine);
    PourChaqueSemaine(s.Domaine, [&](int32_t w) {
      int32_t& site = ASiteParSemaine[static_cast<size_t>(w - 1)];
      if (site == 0)
        site = static_cast<int32_t>(s.Numero);
      else if (site != static_cast<int32_t>(s.Numero))
        site = -1;
    });
  }
  return semaines;
}

std::pair<TypeDureeTrajet, TypeDureeTrajet> TContrainteSite::TrajetsEntreSites(const TRequetesSites& ARequetes,
                                                                               uint32_t ASite, uint32_t ASiteCousin) {
  return {ARequetes.DureeTrajet(ASite, ASiteCousin), ARequetes.DureeTrajet(ASiteCousin, ASite)};
}

bool TContrainteSite::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) {
  FSitesDuCousin.clear();
  if (!TContrainteCousins::AccepterCousinage(ACousinage, ADependance)) return false;
  if (!((GenresRessourcesSite >> RessourceZK()->FContenu.Genre) & 1u)) return false;
  const TypeDomaine& semaines =
      FContrainteMemeJour ? ACousinage.DomaineCousinageMemeJour : ACousinage.DomaineCousinageTousJours;
  return RequetesSites().SitesDeCoursParSalles(ACousinage.NumeroCousin, semaines, false, FSitesDuCousin);
}

TypeListeContraintes TMetaContrainteSite::_GenererContraintes(TContexteEval& AContexte,
                                                              TContrainteSite::TypeClasse AClasse,
                                                              TypeListeGenreRessource AGenres,
                                                              bool AAjouterHorsDomaine) {
  TypeListeContraintes liste;
  const TypeSitesEtDomaines sites = TContrainteSite::GetSitesConcernesCoursEvalue(AContexte);
  if (sites.empty()) return liste;
  for (TRessourceEvaluee* r : AContexte.RessourcesEvaluees()) {
    auto* ressource = static_cast<TRessourceEvalueeZK*>(r);
    if (r->GetCategorie() != TypeCategorieCousinage::cParSuperposition ||
        !((AGenres >> ressource->FContenu.Genre) & 1u))
      continue;
    if (AAjouterHorsDomaine) {
      r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaine);
      r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaineSelf);
    }
    AjouterContrainte(liste, AClasse(&AContexte, ressource, sites));
  }
  return liste;
}

// ---- Travelling time ----

std::unique_ptr<TContrainteSite> TContrainteSiteTrajet::Create(TContexteEval* AContexte,
                                                               TRessourceEvalueeZK* ARessource,
                                                               const TypeSitesEtDomaines& ASitesConcernes) {
  return Creer(new TContrainteSiteTrajet(AContexte, ARessource, ASitesConcernes, true));
}

void TContrainteSiteTrajet::ContribuerCousinageFixe(TCousinage& ACousinage) {
  // Per week, the longest journey of each direction met between a site of the course and one of the cousin.
  std::array<TypeDureeTrajet, 52> avant{}, apres{};
  TypeDomaine toutes;
  for (const TypeCardinalDomaine& cousin : FSitesDuCousin)
    for (const TypeCardinalDomaine& site : FSitesConcernes) {
      if (site.Numero == cousin.Numero) continue;
      const TypeDomaine w = cousin.Domaine * site.Domaine;
      if (w.EstVide()) continue;
      toutes.AjouterDomaine(w);
      const auto trajets = TrajetsEntreSites(RequetesSites(), site.Numero, cousin.Numero);
      const TypeDureeTrajet vers = trajets.first, retour = trajets.second;
      if (vers.Genre != 1 && retour.Genre != 1) continue;
      PourChaqueSemaine(w, [&](int32_t s) {
        if (vers.Genre == 1) MaxDureeTrajet(avant[static_cast<size_t>(s - 1)], vers);
        if (retour.Genre == 1) MaxDureeTrajet(apres[static_cast<size_t>(s - 1)], retour);
      });
    }
  if (toutes.EstVide()) return;
  // The start slots too close to the cousin, each with the weeks it is so; the two ranges never meet.
  const TypeGrille& grille = FContexte->GrilleEval();
  const int32_t jour = ACousinage.CoordCousin.Jour;
  const int64_t hc = ACousinage.CoordCousin.Horaire, dc = ACousinage.DureeCousin, d = FContexte->DureeEvaluee();
  const int64_t premier = grille.FCoordDebut.Horaire, dernier = grille.FCoordFin.Horaire;
  std::vector<TypeDomaine> bloquees(static_cast<size_t>(std::max<int64_t>(dernier - premier + 1, 0)));
  auto bloquer = [&](int64_t ADebut, int64_t AFin, int32_t ASemaine) {
    for (int64_t e = std::max(ADebut, premier); e <= std::min(AFin, dernier); ++e)
      bloquees[static_cast<size_t>(e - premier)].AjouterSemaine(ASemaine);
  };
  PourChaqueSemaine(toutes, [&](int32_t s) {
    const int64_t v = avant[static_cast<size_t>(s - 1)].Valeur, u = apres[static_cast<size_t>(s - 1)].Valeur;
    if (v > 0) bloquer(hc - d - v + 1, hc - d, s);
    if (u > 0) bloquer(hc + dc, hc + dc + u - 1, s);
  });
  for (size_t i = 0; i < bloquees.size(); ++i)
    AjouterGenantSurDomaine(CoordGrille(jour, static_cast<TypeHoraire>(premier + static_cast<int64_t>(i))), ACousinage,
                            bloquees[i]);
}

void TContrainteSiteTrajet::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  if (ADiagCible.DomaineDiag().EstVide() || !FGenantsParPlace) return;
  for (TInfoPlace* i = FGenantsParPlace->GetInfo(ACoord); i; i = i->FInfoSuivante) {
    const TypeDomaine w = i->Domaine * ADiagCible.DomaineDiag();
    if (!w.EstVide()) ADiagCible.AjouterCousinageSurDomaine(_DSitesDureeTrajet, *CousinageDe(*i), w);
  }
}

TypeListeContraintes TMetaContrainteSiteTrajet::GenererContraintes(TContexteEval& AContexte) {
  return _GenererContraintes(AContexte, &TContrainteSiteTrajet::Create, GenresRessourcesSite, false);
}

// ---- Number of site changes ----

std::unique_ptr<TContrainteSite> TContrainteSiteNbChangements::Create(TContexteEval* AContexte,
                                                                      TRessourceEvalueeZK* ARessource,
                                                                      const TypeSitesEtDomaines& ASitesConcernes) {
  return Creer(new TContrainteSiteNbChangements(AContexte, ARessource, ASitesConcernes, true));
}

void TCousinsSiteParJour::Initialiser(const TypeGrille& AGrille, const TypeDomaine& ASemaines,
                                      const TypeSiteParSemaine& ASiteParSemaine) {
  FSemaines = ASemaines;
  FSiteParSemaine = ASiteParSemaine;
  FPremierJour = AGrille.FCoordDebut.Jour;
  FNbJours = AGrille.EstVide() ? 0 : AGrille.FNbJours;
  FCousins.assign(static_cast<size_t>(FNbJours), {});
  FClasses.assign(static_cast<size_t>(FNbJours), {});
}

void TCousinsSiteParJour::Ajouter(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree,
                                  const TypeSitesEtDomaines& ASites) {
  if (!ContientJour(AJour)) return;
  TCousin cousin{AHoraire, ADuree, {}};
  const uint64_t gardees = FSemaines.Valeur();
  for (const TypeCardinalDomaine& site : ASites) {
    const uint64_t semaines = site.Domaine.Valeur() & gardees;
    if (semaines != 0) cousin.Sites.push_back({static_cast<int32_t>(site.Numero), semaines});
  }
  if (!cousin.Sites.empty()) FCousins[static_cast<size_t>(AJour - FPremierJour)].push_back(std::move(cousin));
}

void TCousinsSiteParJour::Classer() {
  // The weeks split by the course's site, then by each site of each cousin of the day.
  std::vector<std::pair<int32_t, uint64_t>> parSite;
  PourChaqueSemaine(FSemaines, [&](int32_t w) {
    auto it = std::find_if(parSite.begin(), parSite.end(), [&](const auto& p) { return p.first == Site(w); });
    if (it == parSite.end()) it = parSite.insert(parSite.end(), {Site(w), 0});
    it->second |= uint64_t{1} << w;
  });
  std::vector<uint64_t> groupes, coupes;
  for (int32_t j = 0; j < FNbJours; ++j) {
    groupes.clear();
    for (const auto& p : parSite) groupes.push_back(p.second);
    for (const TCousin& c : FCousins[static_cast<size_t>(j)])
      for (const TSiteCousin& site : c.Sites) {
        coupes.clear();
        for (const uint64_t g : groupes)
          for (const uint64_t partie : {g & site.Semaines, g & ~site.Semaines})
            if (partie != 0) coupes.push_back(partie);
        groupes.swap(coupes);
      }
    std::vector<TClasse>& classes = FClasses[static_cast<size_t>(j)];
    classes.clear();
    for (const uint64_t g : groupes) {
      const auto representant = static_cast<int32_t>(std::countr_zero(g));
      classes.push_back({g, representant, Site(representant)});
    }
  }
}

void TContrainteSiteNbChangements::Initialiser() {
  TypeSiteParSemaine sites;
  FDomaineAvecSite = CalculerSiteParSemaine(FSitesConcernes, sites);
  FHorairesParJour = std::max(FContexte->GrilleMaster().FNbHoraires, 0);
  // Only the evaluated weeks with a site are ever diagnosed.
  FJours.Initialiser(FContexte->GrilleEval(), FDomaineAvecSite * FContexte->DomaineEvalue(), sites);
  const TParametresSite& parametres = *BaseDe(*FContexte).ParametresSite;
  switch (RessourceZK()->FContenu.Genre) {
    case Professeur:
      FSeuil = parametres.GetMaxChangements(grsProfesseur);
      break;
    case Groupe:
    case TypeGenreRessource::Classe:
    case TD:
    case Option:
      FSeuil = parametres.GetMaxChangements(grsEleve);
      break;
    default:
      FSeuil = FHorairesParJour;
      break;
  }
}

void TContrainteSiteNbChangements::ContribuerCousinageFixe(TCousinage& ACousinage) {
  FJours.Ajouter(ACousinage.CoordCousin.Jour, ACousinage.CoordCousin.Horaire, ACousinage.DureeCousin, FSitesDuCousin);
}

bool TContrainteSiteNbChangements::Finaliser() {
  FJours.Classer();
  const TypeGrille& grille = FContexte->GrilleEval();
  FChangements.assign(grille.EstVide() ? 0 : static_cast<size_t>(grille.FNbJours), {});
  std::vector<int32_t> journee;
  for (int32_t j = grille.FCoordDebut.Jour; j < grille.FCoordDebut.Jour + static_cast<int32_t>(FChangements.size());
       ++j)
    for (const TCousinsSiteParJour::TClasse& classe : FJours.Classes(j)) {
      TChangementsClasse c;
      JourneeDePlace(CoordHorsGrille(), j, classe.Representant, journee);
      c.Avant.assign(static_cast<size_t>(FHorairesParJour), 0);
      c.Apres.assign(static_cast<size_t>(FHorairesParJour) + 1, 0);
      int32_t precedent = 0;
      for (int32_t h = 0; h < FHorairesParJour; ++h) {
        const int32_t v = journee[static_cast<size_t>(h)];
        c.Avant[static_cast<size_t>(h)] = precedent;
        if (v == 0) continue;
        if (precedent != 0 && v != precedent) ++c.Changements;
        precedent = v;
      }
      for (int32_t h = FHorairesParJour - 1; h >= 0; --h) {
        const int32_t v = journee[static_cast<size_t>(h)];
        c.Apres[static_cast<size_t>(h)] = v != 0 ? v : c.Apres[static_cast<size_t>(h) + 1];
      }
      FChangements[static_cast<size_t>(j - grille.FCoordDebut.Jour)].push_back(std::move(c));
    }
  return true;
}

bool TContrainteSiteNbChangements::ChevaucheUnCousin(const TypeCoordGrille& ACoord) const {
  const int64_t fin = int64_t{ACoord.Horaire} + FContexte->DureeEvaluee() - 1;
  for (const TCousinsSiteParJour::TCousin& c : FJours.Cousins(ACoord.Jour))
    if (c.Horaire <= fin && ACoord.Horaire <= int64_t{c.Horaire} + c.Duree - 1) return true;
  return false;
}

void TContrainteSiteNbChangements::JourneeDePlace(const TypeCoordGrille& ACoord, int32_t AJour, int32_t AW,
                                                  std::vector<int32_t>& AJournee) const {
  AJournee.assign(static_cast<size_t>(FHorairesParJour), 0);
  const bool place = ACoord.Horaire >= 0 && ACoord.Horaire < FHorairesParJour;
  const int64_t fin = int64_t{ACoord.Horaire} + FContexte->DureeEvaluee() - 1;
  for (const TCousinsSiteParJour::TCousin& c : FJours.Cousins(AJour)) {
    if (place && c.Horaire <= fin && ACoord.Horaire <= int64_t{c.Horaire} + c.Duree - 1) continue;
    for (const TCousinsSiteParJour::TSiteCousin& site : c.Sites)
      if (site.Contient(AW))
        for (TypeHoraire k = std::max(c.Horaire, 0); k < std::min(c.Horaire + c.Duree, FHorairesParJour); ++k) {
          int32_t& v = AJournee[static_cast<size_t>(k)];
          if (v == 0)
            v = site.Site;
          else if (v != site.Site && v != -1)
            v = -1;
        }
  }
  if (place) AJournee[static_cast<size_t>(ACoord.Horaire)] = FJours.Site(AW);
}

void TContrainteSiteNbChangements::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const uint64_t demandees = (FJours.Semaines() * ADiagCible.DomaineDiag()).Valeur();
  const int32_t h = ACoord.Horaire;
  if (demandees == 0 || !FContexte->GrilleEval().Contient(ACoord) || h < 0 || h >= FHorairesParJour) return;
  const std::vector<TCousinsSiteParJour::TClasse>& classes = FJours.Classes(ACoord.Jour);
  const std::vector<TChangementsClasse>& calculs =
      FChangements[static_cast<size_t>(ACoord.Jour - FContexte->GrilleEval().FCoordDebut.Jour)];
  const bool chevauche = ChevaucheUnCousin(ACoord);
  std::vector<int32_t> journee;
  uint64_t signalees = 0;
  for (size_t i = 0; i < classes.size(); ++i) {
    const TCousinsSiteParJour::TClasse& classe = classes[i];
    if ((classe.Semaines & demandees) == 0) continue;
    int32_t changements = 0;
    if (!chevauche) {
      // The course sits in a gap of the cousins' slots: between the last site before it and the first after it.
      const TChangementsClasse& c = calculs[i];
      const int32_t avant = c.Avant[static_cast<size_t>(h)], apres = c.Apres[static_cast<size_t>(h)];
      changements = c.Changements - (avant != 0 && apres != 0 && avant != apres) +
                    (avant != 0 && avant != classe.Site) + (apres != 0 && apres != classe.Site);
    } else {
      JourneeDePlace(ACoord, ACoord.Jour, classe.Representant, journee);
      int32_t precedent = 0;
      for (const int32_t v : journee) {
        if (v == 0) continue;
        if (precedent != 0 && v != precedent) ++changements;
        precedent = v;
      }
    }
    if (changements > FSeuil) signalees |= classe.Semaines & demandees;
  }
  if (signalees == 0) return;
  TypeElementDiagnostic e;
  e.InitPourRessource(_DSitesNbTransitions, FRessource, TypeDomaine::DepuisValeur(signalees));
  ADiagCible.Ajouter(e);
}

TypeIntegerParSemaine TContrainteSiteNbChangements::Occupation(const TypeCoordGrille& ACoord,
                                                               TypeHoraire AHoraire) const {
  TypeIntegerParSemaine r{};
  if (!FContexte->GrilleEval().Contient(ACoord) || AHoraire < 0 || AHoraire >= FHorairesParJour) return r;
  std::vector<int32_t> journee;
  PourChaqueSemaine(FJours.Semaines(), [&](int32_t w) {
    JourneeDePlace(ACoord, ACoord.Jour, w, journee);
    r[static_cast<size_t>(w - 1)] = journee[static_cast<size_t>(AHoraire)];
  });
  return r;
}

TypeListeContraintes TMetaContrainteSiteNbChangements::GenererContraintes(TContexteEval& AContexte) {
  TBaseXiZK& base = BaseDe(AContexte);
  if (!base.ParametresSite) return {};
  const int32_t placesParJour = base.ParametresTemps->GetPlacesParJour();
  TypeListeGenreRessource genres = 0;
  if (base.ParametresSite->GetMaxChangements(grsProfesseur) < placesParJour) genres |= GenresRessource({Professeur});
  if (base.ParametresSite->GetMaxChangements(grsEleve) < placesParJour)
    genres |= GenresRessource({TypeGenreRessource::Classe, TD, Option});
  if (genres == 0) return {};
  return _GenererContraintes(AContexte, &TContrainteSiteNbChangements::Create, genres, false);
}

// ---- Changes across pauses ----

std::unique_ptr<TContrainteSite> TContrainteSitePauses::Create(TContexteEval* AContexte,
                                                               TRessourceEvalueeZK* ARessource,
                                                               const TypeSitesEtDomaines& ASitesConcernes) {
  return Creer(new TContrainteSitePauses(AContexte, ARessource, ASitesConcernes, true));
}

void TContrainteSitePauses::Initialiser() {
  FDomaineAvecSite = CalculerSiteParSemaine(FSitesConcernes, FSiteParSemaine);
  // Only the weeks in which the course has a site can see a change of site.
  FJours.Initialiser(FContexte->GrilleEval(), FDomaineAvecSite * FContexte->DomaineEvalue(), FSiteParSemaine);
  FPauses.clear();
  const TParametresSite& parametres = *BaseDe(*FContexte).ParametresSite;
  for (TypeGenrePauseSite p : {gpsPause1, gpsPause2, gpsPause3})
    if (parametres.GetActivationPause(p)) FPauses.push_back(parametres.GetPositionPause(p));
}

void TContrainteSitePauses::ContribuerCousinageFixe(TCousinage& ACousinage) {
  TypeSitesEtDomaines sites;
  for (const TypeCardinalDomaine& site : FSitesDuCousin)
    sites.push_back({site.Numero, site.Domaine * ACousinage.DomaineCousinageMemeJour});
  FJours.Ajouter(ACousinage.CoordCousin.Jour, ACousinage.CoordCousin.Horaire, ACousinage.DureeCousin, sites);
}

bool TContrainteSitePauses::Finaliser() {
  FJours.Classer();
  return true;
}

int32_t TContrainteSitePauses::DistanceCousin(const TypeCoordGrille& ACoord, bool AHaut, int32_t ASemaine) const {
  if (!FContexte->GrilleEval().Contient(ACoord) || !FJours.ContientJour(ACoord.Jour)) return 0;
  // The nearest cousin wins; at equal distance one on another site beats one on the same site.
  const int64_t h = ACoord.Horaire, d = FContexte->DureeEvaluee();
  const int32_t site = FSiteParSemaine[static_cast<size_t>(ASemaine - 1)];
  int64_t plusProche = 0;
  bool autre = false;
  for (const TCousinsSiteParJour::TCousin& c : FJours.Cousins(ACoord.Jour)) {
    const int64_t distance = AHaut ? c.Horaire - h - d + 1 : h - (int64_t{c.Horaire} + c.Duree - 1);
    if (distance < 1 || (plusProche != 0 && distance > plusProche)) continue;
    for (const TCousinsSiteParJour::TSiteCousin& s : c.Sites) {
      if (!s.Contient(ASemaine)) continue;
      if (plusProche == 0 || distance < plusProche) {
        plusProche = distance;
        autre = false;
      }
      autre = autre || site != s.Site || site == -1;
    }
  }
  return static_cast<int32_t>(autre ? -plusProche : plusProche);
}

void TContrainteSitePauses::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const uint64_t demandees = (FJours.Semaines() * ADiagCible.DomaineDiag()).Valeur();
  if (demandees == 0 || !FContexte->GrilleEval().Contient(ACoord)) return;
  const int64_t h = ACoord.Horaire, d = FContexte->DureeEvaluee();
  for (const bool haut : {true, false}) {
    uint64_t signalees = 0;
    for (const TCousinsSiteParJour::TClasse& classe : FJours.Classes(ACoord.Jour)) {
      if ((classe.Semaines & demandees) == 0) continue;
      const int32_t valeur = DistanceCousin(ACoord, haut, classe.Representant);
      if (valeur >= 0) continue;
      // Excused by an active pause between the course and that cousin.
      const bool excusee = std::any_of(FPauses.begin(), FPauses.end(), [&](int32_t p) {
        return haut ? h + d - 1 < p && -int64_t{valeur} >= p - h - d + 1 : h >= p && -int64_t{valeur} >= h - p + 1;
      });
      if (!excusee) signalees |= classe.Semaines & demandees;
    }
    if (signalees == 0) continue;
    TypeElementDiagnostic e;
    e.InitPourRessource(_DSitesHeureTransition, FRessource, TypeDomaine::DepuisValeur(signalees));
    ADiagCible.Ajouter(e);
  }
}

TypeListeContraintes TMetaContrainteSitePauses::GenererContraintes(TContexteEval& AContexte) {
  const TParametresSite* parametres = BaseDe(AContexte).ParametresSite;
  if (!parametres || parametres->GetGenreActivation() != SurPauses) return {};
  return _GenererContraintes(AContexte, &TContrainteSitePauses::Create, GenresRessourcesSite, false);
}

// ---- Long journeys ----

std::unique_ptr<TContrainteSite> TContrainteSiteTrajetLong::Create(TContexteEval* AContexte,
                                                                   TRessourceEvalueeZK* ARessource,
                                                                   const TypeSitesEtDomaines& ASitesConcernes) {
  return Creer(new TContrainteSiteTrajetLong(AContexte, ARessource, ASitesConcernes, false));
}

TypeDependancesCousinages TContrainteSiteTrajetLong::DependancesGerees() const {
  using enum TypeDependanceCousinage;
  return {cFixe, cSynchrone, cHorsDomaine, cHorsDomaineSelf};
}

TContrainteSiteTrajetLong::TypeJourDecale TContrainteSiteTrajetLong::DecalerJourOuvre(const TJoursOuvres& AJoursOuvres,
                                                                                      int32_t AJourCousin, int64_t AN) {
  const int64_t x = AN + AJourCousin;
  int64_t semaines = x >= 0 ? x / 7 : -((6 - x) / 7);
  auto jour = static_cast<int32_t>(x - 7 * semaines);
  auto ouvre = [&](int32_t AJour) { return AJoursOuvres.EstUnJourOuvre(AJour + 1); };
  if (AN < 1) {
    while ((jour < AJourCousin || semaines < 0) && !ouvre(jour))
      if (++jour == 7) {
        jour = 0;
        ++semaines;
      }
  } else {
    while ((jour > AJourCousin || semaines > 0) && !ouvre(jour))
      if (--jour < 0) {
        jour = 6;
        --semaines;
      }
  }
  return {semaines, AJoursOuvres.IJourZKEnIJourDansLaGrille(jour + 1, AJoursOuvres.RecupererLePremierJourOuvre())};
}

void TContrainteSiteTrajetLong::AjouterInterdiction(TCousinage& ACousinage, int32_t ASemaineCousin, int64_t ASemaine,
                                                    int32_t AJourDebut, int32_t AHoraireDebut, int32_t AJourFin,
                                                    int32_t AHoraireFin, const TypeDomaine& ADomaine, int8_t& ALiee) {
  if (ASemaine < 1 || ASemaine > 52 || !ADomaine.Contient(static_cast<int32_t>(ASemaine))) return;
  TypeInterdiction x;
  x.Semaine = static_cast<int32_t>(ASemaine);
  x.JourDebut = AJourDebut;
  x.JourFin = AJourFin;
  x.HoraireDebut = AHoraireDebut;
  x.HoraireFin = AHoraireFin;
  x.Cousinage = &ACousinage;
  // Days outside the master grid are never asked.
  TContexteMasterZK& master = ContexteEvalCours(*FContexte).MasterZK();
  const uint32_t evaluee = RessourceZK()->FNumero;
  const uint32_t cousine =
      ACousinage.RessourceCousine ? static_cast<TRessourceZK*>(ACousinage.RessourceCousine)->FNumero : 0;
  const int32_t jourCousin = ACousinage.CoordCousin.Jour;
  const int32_t dernierJour = std::min({AJourFin, FContexte->GrilleMaster().FNbJours - 1, 255});
  // Resources tied for good (the same one among them) share their students every day: asked once per cousinage.
  if (ALiee < 0) {
    const auto [liee, nouvelle] = FRessourcesLiees.try_emplace(cousine, false);
    if (nouvelle) liee->second = master.RessourcesLiees(evaluee, cousine);
    ALiee = liee->second ? 1 : 0;
  }
  if (ALiee == 0) {
    // Otherwise a student of the evaluated resource that day is in the cousin resource on the cousin's day.
    if (!FElevesAuxDates) FElevesAuxDates.emplace(*RequetesZK(BaseDe(*FContexte))->Eleves);
    for (int32_t g = std::max(AJourDebut, 0); g <= dernierJour; ++g)
      if (!FElevesAuxDates->EnCommun(evaluee, master.JourZK(g), x.Semaine, cousine, master.JourZK(jourCousin),
                                     ASemaineCousin))
        x.JoursExclus.set(static_cast<size_t>(g));
  }
  FInterdictions.push_back(x);
}

void TContrainteSiteTrajetLong::ContribuerCousinageFixe(TCousinage& ACousinage) {
  // A course that is not placed (the evaluated one outside the evaluated weeks may be) has no day to keep away from.
  if (!FContexte->GrilleMaster().Contient(ACousinage.CoordCousin)) return;
  const TypeGrille& grille = FContexte->GrilleEval();
  const TJoursOuvres& joursOuvres = BaseDe(*FContexte).ParametresTemps->GetJoursOuvres();
  const int32_t j = ACousinage.CoordCousin.Jour;
  const TypeHoraire hc = ACousinage.CoordCousin.Horaire;
  const int32_t jourSemaine = joursOuvres.IJourDansLaGrilleEnIJourZK(j) - 1;
  const TypeHoraire premier = grille.FCoordDebut.Horaire, dernier = grille.FCoordFin.Horaire;
  int8_t liee = -1;  // whether the two resources are tied for good, once asked
  for (const TypeCardinalDomaine& cousin : FSitesDuCousin)
    for (const TypeCardinalDomaine& site : FSitesConcernes) {
      if (site.Numero == cousin.Numero) continue;
      const auto [vers, retour] = TrajetsEntreSites(RequetesSites(), site.Numero, cousin.Numero);
      int64_t a = vers.Genre == 2 ? vers.Valeur : 0, b = retour.Genre == 2 ? retour.Valeur : 0;
      const int64_t f = vers.Genre == 3 ? vers.Valeur : 0, e = retour.Genre == 3 ? retour.Valeur : 0;
      if (f > 0) a = std::max(a, j + 7 * f - 6);
      if (e > 0) b = std::max(b, 7 * e - j - 1);
      if (a == 0 && b == 0) continue;
      TypeJourDecale debut{0, j}, fin{0, j};
      TypeHoraire horaireDebut = hc, horaireFin = hc - 1;
      if (b > 0) {
        fin = DecalerJourOuvre(joursOuvres, jourSemaine, b - 1);
        horaireFin = dernier;
      }
      if (a > 0) {
        debut = DecalerJourOuvre(joursOuvres, jourSemaine, 1 - a);
        horaireDebut = premier;
      }
      PourChaqueSemaine(cousin.Domaine, [&](int32_t i) {
        const int64_t s = i + debut.Semaines, t = i + fin.Semaines;
        if (s == t) {
          AjouterInterdiction(ACousinage, i, s, debut.Jour, horaireDebut, fin.Jour, horaireFin, site.Domaine, liee);
          return;
        }
        AjouterInterdiction(ACousinage, i, s, debut.Jour, horaireDebut, 6, dernier, site.Domaine, liee);
        for (int64_t k = std::max<int64_t>(s + 1, 1); k <= std::min<int64_t>(t - 1, 52); ++k)
          AjouterInterdiction(ACousinage, i, k, 0, premier, 6, dernier, site.Domaine, liee);
        AjouterInterdiction(ACousinage, i, t, 0, premier, fin.Jour, horaireFin, site.Domaine, liee);
      });
    }
}

void TContrainteSiteTrajetLong::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool) {
  ContribuerCousinageFixe(ACousinage);
}

bool TContrainteSiteTrajetLong::Finaliser() {
  // Per day, each interdiction not excluded there becomes a range of slots of that day; a cousin's interdictions
  // with the same range merge their weeks. A cousin's interdictions follow each other, so its ranges do too.
  FPlagesParJour.assign(static_cast<size_t>(std::max(FContexte->GrilleMaster().FNbJours, 0)), {});
  for (const TypeInterdiction& x : FInterdictions)
    for (int32_t j = std::max(x.JourDebut, 0);
         j <= std::min(x.JourFin, static_cast<int32_t>(FPlagesParJour.size()) - 1); ++j) {
      if (j < 256 && x.JoursExclus.test(static_cast<size_t>(j))) continue;
      const int32_t debut = j == x.JourDebut ? x.HoraireDebut : INT32_MIN;
      const int32_t fin = j == x.JourFin ? x.HoraireFin : INT32_MAX;
      std::vector<TPlageJour>& plages = FPlagesParJour[static_cast<size_t>(j)];
      auto p = plages.rbegin();
      while (p != plages.rend() && p->Cousinage == x.Cousinage && (p->HoraireDebut != debut || p->HoraireFin != fin))
        ++p;
      if (p == plages.rend() || p->Cousinage != x.Cousinage) {
        plages.push_back({x.Cousinage, debut, fin, 0});
        p = plages.rbegin();
      }
      p->Semaines |= uint64_t{1} << x.Semaine;
    }
  return true;
}

void TContrainteSiteTrajetLong::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) {
  const int32_t j = ACoord.Jour;
  const TypeHoraire h = ACoord.Horaire;
  const uint64_t diagnostiquees = ADiagCible.DomaineDiag().Valeur();
  if (j < 0 || j >= static_cast<int32_t>(FPlagesParJour.size()) || diagnostiquees == 0) return;
  // One element per cousin with all its weeks.
  TCousinage* cousin = nullptr;
  uint64_t semaines = 0;
  auto ajouter = [&] {
    if (cousin && semaines != 0)
      ADiagCible.AjouterCousinageSurDomaine(_DSitesDureeTrajet, *cousin, TypeDomaine::DepuisValeur(semaines));
  };
  for (const TPlageJour& p : FPlagesParJour[static_cast<size_t>(j)]) {
    if (p.Cousinage != cousin) {
      ajouter();
      cousin = p.Cousinage;
      semaines = 0;
    }
    if (p.HoraireDebut <= h && h <= p.HoraireFin) semaines |= p.Semaines & diagnostiquees;
  }
  ajouter();
}

TypeListeContraintes TMetaContrainteSiteTrajetLong::GenererContraintes(TContexteEval& AContexte) {
  if (!RequetesSitesDe(AContexte).ExisteTrajetLong()) return {};
  return _GenererContraintes(AContexte, &TContrainteSiteTrajetLong::Create, GenresRessourcesSite, true);
}

}  // namespace korvo
