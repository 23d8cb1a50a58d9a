#include "planning/requetes/RequetesSites.h"

#include <algorithm>
#include <cstdint>

#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_TrajetSite.h"

namespace korvo {

namespace {

// Unites the weeks into the site's pair, appended when the site has none yet. A course has a handful of sites: a
// walk of the pairs is the cheapest association.
void Unir(TypeSitesEtDomaines& AListe, uint32_t ASite, const TypeDomaine& ADomaine) {
  for (TypeCardinalDomaine& paire : AListe)
    if (paire.Numero == ASite) {
      paire.Domaine.AjouterDomaine(ADomaine);
      return;
    }
  AListe.push_back({ASite, ADomaine});
}

bool SemainesCommunes(const TypeSitesEtDomaines& AListe) {
  for (size_t i = 0; i < AListe.size(); ++i)
    for (size_t j = i + 1; j < AListe.size(); ++j)
      if (!AListe[i].Domaine.EstDisjoint(AListe[j].Domaine)) return true;
  return false;
}

// Codes of the stored durations that stand for fixed journeys.
constexpr int32_t TrajetCode1 = -2147483647;
constexpr int32_t TrajetCode2 = -2147483646;
constexpr int32_t TrajetCode4 = -2147483645;

}  // namespace

TypeSitesEtDomaines TRequetesSites::SitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ASalleExclue,
                                                 bool& AAvecSalles, uint32_t& ASiteCours) const {
  TypeSitesEtDomaines sites;
  AAvecSalles = false;
  ASiteCours = 0;
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return sites;
  ASiteCours = cours->NumeroSite;
  if (ASiteCours != 0) {
    sites.push_back({ASiteCours, ADomaine * cours->DomaineCours});
    return sites;
  }
  const std::vector<TypeRessourceExDomaine> salles =
      RequetesCours->EnsembleRessourcesExDomainesDeCours(ACours, ADomaine, MasqueSalles);
  AAvecSalles = !salles.empty();
  for (const TypeRessourceExDomaine& salle : salles) {
    if (salle.RessourceEx.Numero == ASalleExclue) continue;
    if (const TypeRessource* ressource = XiRessource->Contenu(salle.RessourceEx.Numero))
      Unir(sites, ressource->NumeroSite, salle.Domaine);
  }
  return sites;
}

TypeSitesEtDomaines TRequetesSites::CoursSurPlusieursSites(uint32_t ACours, const TypeDomaine& ADomaine, bool& AConflit,
                                                           bool& AAvecSalles, uint32_t& ASiteCours) const {
  TypeSitesEtDomaines sites = SitesDeCours(ACours, ADomaine, 0, AAvecSalles, ASiteCours);
  AConflit = SemainesCommunes(sites);
  return sites;
}

uint32_t TRequetesSites::PremierSite(const TypeSitesEtDomaines& AListe) {
  uint32_t site = 0;
  uint32_t premiereSemaine = 53;
  for (const TypeCardinalDomaine& paire : AListe) {
    const uint32_t semaine = paire.Domaine.EstVide() ? 0 : paire.Domaine.PremiereSemaine();
    if (semaine < premiereSemaine) {
      premiereSemaine = semaine;
      site = paire.Numero;
    }
  }
  return site;
}

std::vector<uint32_t> TRequetesSites::EnsembleSitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& AConflit,
                                                           bool& AAvecSalles, uint32_t& ASiteCours) const {
  std::vector<uint32_t> sites;
  for (const TypeCardinalDomaine& paire : CoursSurPlusieursSites(ACours, ADomaine, AConflit, AAvecSalles, ASiteCours))
    sites.push_back(paire.Numero);
  return EnEnsemble(sites);
}

std::vector<uint32_t> TRequetesSites::SitesAffichesDeCours(uint32_t ACours, uint32_t ASalle, bool AAvecSalle,
                                                           const TypeDomaine& ADomaine) const {
  const TypeCours* cours = XiCours->Contenu(ACours);
  const uint32_t siteCours = cours ? cours->NumeroSite : 0;
  if (AAvecSalle) {
    if (siteCours != 0 && siteCours != SiteDeSalle(ASalle)) return {siteCours};
    return {};
  }
  if (siteCours != 0) return {siteCours};
  bool avecSalles = false;
  uint32_t site = 0;
  std::vector<uint32_t> sites;
  for (const TypeCardinalDomaine& paire : SitesDeCours(ACours, ADomaine, 0, avecSalles, site))
    if (paire.Numero != 0) sites.push_back(paire.Numero);
  return EnEnsemble(sites);
}

uint32_t TRequetesSites::SiteDeSalle(uint32_t ASalle) const {
  const TypeRessource* salle = XiRessource->Contenu(ASalle);
  if (!salle || salle->Genre != Salle) return 0;
  if (RequetesSalles->EstSalleMultiple(ASalle)) return salle->NumeroSite;
  const TypeRessource* multiple = XiRessource->Contenu(RequetesSalles->SalleMultipleDeSalle(ASalle));
  return multiple ? multiple->NumeroSite : salle->NumeroSite;
}

TColor TRequetesSites::CouleurSiteDeCours(uint32_t ACours, uint32_t ASalle, bool AAvecSalle,
                                          const TypeDomaine& ADomaine) const {
  bool conflit = false, avecSalles = false;
  uint32_t siteCours = 0;
  const TypeSitesEtDomaines sites = CoursSurPlusieursSites(ACours, ADomaine, conflit, avecSalles, siteCours);
  if (conflit) return CouleurSiteParDefaut;
  uint32_t site = siteCours;
  if (site == 0) site = AAvecSalle ? SiteDeSalle(ASalle) : PremierSite(sites);
  const TypeSite* lu = XiSite->Contenu(site);
  return lu ? lu->Couleur : CouleurSiteParDefaut;
}

bool TRequetesSites::SitesDeCoursParSalles(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecHorsDomaine,
                                           TypeSitesEtDomaines& AResultat) const {
  AResultat.clear();
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return false;
  const TypeDomaine horsDomaine = AAvecHorsDomaine ? ADomaine - cours->DomainePotentiel : TypeDomaine();
  if (cours->NumeroSite != 0) Unir(AResultat, cours->NumeroSite, ADomaine);
  TypeRelationCours cle;
  cle.NumeroCours = ACours;
  cle.Genre = Salle;
  for (const auto* article : XiRelationCours->IndexCoursGenreRessource->ArticlesDeCle(cle, 2)) {
    const TypeRelationCours& relation = article->Contenu;
    const TypeRessource* salle = XiRessource->Contenu(relation.NumeroRessource);
    if (!salle || salle->NumeroSite == 0) continue;
    TypeDomaine semaines = relation.DomaineRelation * ADomaine;
    if (semaines.EstVide()) continue;
    semaines.AjouterDomaine(horsDomaine);
    Unir(AResultat, salle->NumeroSite, semaines);
  }
  return !AResultat.empty();
}

bool TRequetesSites::ExisteTrajetLong() const {
  auto parcours = XiTrajetSite->ParcourirTout();
  uint32_t n;
  while (parcours.Suivant(n))
    if (parcours.Article->Contenu.DureeTrajet < 0) return true;
  return false;
}

TypeDureeTrajetSites TRequetesSites::DureeTrajet(uint32_t ASiteA, uint32_t ASiteB) const {
  const TypeTrajetSite* trajet = XiTrajetSite->Contenu(XiTrajetSite->Chercher(ASiteA, ASiteB));
  const int32_t duree = trajet ? trajet->DureeTrajet : 0;
  if (duree == 0) return {0, 0};
  switch (duree) {
    case TrajetCode1:
      return {3, 1};
    case TrajetCode2:
      return {3, 2};
    case TrajetCode4:
      return {3, 4};
    default:
      break;
  }
  // The lowest duration has no positive counterpart: it stands for the longest journey.
  if (duree < 0) return {2, duree == INT32_MIN ? INT32_MAX : -duree};
  const int64_t minutesPlaces = static_cast<int64_t>(duree) * ParametresTemps->PlacesParHeure();
  return {1, static_cast<int32_t>(minutesPlaces / 60 + (minutesPlaces % 60 != 0 ? 1 : 0))};
}

}  // namespace korvo
