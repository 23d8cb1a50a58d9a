// TRequetesSites: the query object of sites of courses and journeys between them: on which sites a course lies week by
// week, whether it lies on two sites in one week, the colour that shows its site, how long a journey takes; it holds
// the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"
#include "serialisation/Valeurs/Type_DureeTrajet.h"
#include "tables/BaseXi.h"

namespace korvo {

// The journey between two sites: Genre 0 none (Valeur 0); 1 in grid places; 2 a long journey (Valeur: the stored
// duration made positive); 3 one of the coded durations (Valeur 1, 2 or 4).
using TypeDureeTrajetSites = TypeDureeTrajet;

// (site, weeks) pairs.
using TypeSitesEtDomaines = std::vector<TypeCardinalDomaine>;

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TRequetesSalles;
class TXiCours;
class TXiRelationCours;
class TXiRessource;
class TXiSite;
class TXiTrajetSite;

// Main thread only, as the base that owns it.
class TRequetesSites : public TRequetesXi {
  KORVO_CLASSE(TRequetesSites, TRequetesXi)
 public:
  TRequetesSites(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TRequetesSalles* ARequetesSalles,
                 TRequetesRessources* ARequetesRessources, TRequetesCours* ARequetesCours, TXiTrajetSite* AXiTrajetSite,
                 TXiSite* AXiSite, TXiRessource* AXiRessource, TXiRelationCours* AXiRelationCours)
      : XiCours(AXiCours),
        ParametresTemps(AParametresTemps),
        RequetesSalles(ARequetesSalles),
        RequetesRessources(ARequetesRessources),
        RequetesCours(ARequetesCours),
        XiTrajetSite(AXiTrajetSite),
        XiSite(AXiSite),
        XiRessource(AXiRessource),
        XiRelationCours(AXiRelationCours) {}

  // The sites of a course over ADomaine: its own site (with its weeks within ADomaine) when it has one, else the sites
  // of its rooms other than ASalleExclue (site 0 for rooms without one), each with the weeks of its rooms. The order
  // of the pairs carries no meaning. AAvecSalles: whether the course has rooms in ADomaine (false when it has its own
  // site); ASiteCours: its own site (0 for none or a missing course).
  TypeSitesEtDomaines SitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ASalleExclue,
                                   bool& AAvecSalles, uint32_t& ASiteCours) const;
  // SitesDeCours with no room left out; AConflit: two of its sites share a week.
  TypeSitesEtDomaines CoursSurPlusieursSites(uint32_t ACours, const TypeDomaine& ADomaine, bool& AConflit,
                                             bool& AAvecSalles, uint32_t& ASiteCours) const;
  // The site whose first week comes first (an empty week set counts as week 0); the first pair among equals; 0 for
  // an empty list.
  static uint32_t PremierSite(const TypeSitesEtDomaines& AListe);
  // The sites of CoursSurPlusieursSites, ascending.
  std::vector<uint32_t> EnsembleSitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool& AConflit,
                                             bool& AAvecSalles, uint32_t& ASiteCours) const;
  // The sites shown for a course: without AAvecSalle its own site, else the sites of its rooms (site 0 left out);
  // with AAvecSalle its own site when it differs from the room's, else none. Ascending.
  std::vector<uint32_t> SitesAffichesDeCours(uint32_t ACours, uint32_t ASalle, bool AAvecSalle,
                                             const TypeDomaine& ADomaine) const;
  // The site of a room: a room of a multiple room has the multiple room's; 0 for a missing resource or not a room.
  uint32_t SiteDeSalle(uint32_t ASalle) const;
  // The colour of the course's site; CouleurSiteParDefaut on two sites in one week, without site or for a missing
  // site.
  TColor CouleurSiteDeCours(uint32_t ACours, uint32_t ASalle, bool AAvecSalle, const TypeDomaine& ADomaine) const;
  // The (site, weeks) pairs of a course through its own site (ADomaine) and its room relations (their weeks within
  // ADomaine, widened with the weeks of ADomaine outside the course's potential ones when AAvecHorsDomaine); rooms
  // without a site are left out. False when there is none or the course is missing. Raises
  // EExceptionArticleInexistant for a course relation that cannot be read.
  bool SitesDeCoursParSalles(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecHorsDomaine,
                             TypeSitesEtDomaines& AResultat) const;
  // Whether some journey is long (a negative duration).
  bool ExisteTrajetLong() const;
  // The journey from ASiteA to ASiteB (the way back is another journey).
  TypeDureeTrajetSites DureeTrajet(uint32_t ASiteA, uint32_t ASiteB) const;

  TXiCours* const XiCours;
  TParametresTemps* const ParametresTemps;
  TRequetesSalles* const RequetesSalles;
  TRequetesRessources* const RequetesRessources;
  TRequetesCours* const RequetesCours;
  TXiTrajetSite* const XiTrajetSite;
  TXiSite* const XiSite;
  TXiRessource* const XiRessource;
  TXiRelationCours* const XiRelationCours;
};

}  // namespace korvo
