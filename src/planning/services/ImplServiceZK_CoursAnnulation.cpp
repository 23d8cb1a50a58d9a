// The course service: courses made again from cancelled lessons, as a make-up course on some of the cancelled weeks
// or as the lessons restored at their former place.
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_CoursInterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ServicesVoisinsCours.h"

namespace korvo {

namespace {

// Every genre of resource.
constexpr TypeListeGenreRessource kTousGenresAnnulation = 63;

// The failure a value batch answers on the new course: journaled, the creation goes on.
void JournaliserLotAnnulation(const TRef<IResultat>& AResultat, const char* ALot) {
  if (AResultat && AResultat->EstErreur())
    JournaliserEchec("Base", std::string("Cours créé d'une séance annulée : ") + ALot, AResultat->GetTexte());
}

}  // namespace

uint32_t TServiceCours::CreerDepuisAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine) {
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiAnnulationCours, AAnnulation);
  const TypeAnnulationCours a = *b.XiAnnulationCours->Contenu(AAnnulation);
  const bool existe = a.NumeroCours != 0 && b.XiCours->ArticleExiste(a.NumeroCours);
  const TypeCours source = existe ? LireCours(a.NumeroCours) : TypeCours();
  const bool mobile = existe && source.CoursMobile;

  // The resources on the weeks asked; for a mobile course, each united with its weeks in the course.
  TTableau ressources;
  TDomaineDynArray domaines;
  std::vector<uint32_t> relations =
      existe ? b.XiRelationCours->ChercherParNumeroCours(a.NumeroCours) : std::vector<uint32_t>();
  for (const TypeRessourceExDomaine& r : RequetesZK(b)->AnnulationCours->ListeRessourcesExDomainesDAnnulation(
           AAnnulation, ADomaine, kTousGenresAnnulation)) {
    if (r.RessourceEx.Numero == 0) continue;
    TypeDomaine semaines = r.Domaine;
    if (mobile)
      for (uint32_t& n : relations) {
        if (n == 0 || b.XiRelationCours->Contenu(n)->NumeroRessource != r.RessourceEx.Numero) continue;
        semaines.AjouterDomaine(b.XiRelationCours->Contenu(n)->DomaineRelation);
        n = 0;  // each relation used once
        break;
      }
    ressources.push_back(r.RessourceEx.Numero);
    domaines.push_back(semaines);
  }

  const TypeDomaine W = (a.DomaineAnnulation * ADomaine) - b.ParametresTemps->GetDomaineVerrouillage();
  if (W.EstVide()) DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
  const TypeDomaine domaineCours = mobile ? TypeDomaine() : W;
  const TypeDomaine domainePotentiel = mobile ? W + source.DomainePotentiel : W;
  const bool variable = existe && source.Fractionnement != NonFractionnable;
  const bool cumulable = existe && source.Fractionnement == Superposable;
  uint32_t cree = 0;
  Creer(a.NumeroMatiere, a.Duree, ressources, domaines, variable, domaineCours, domainePotentiel, W.NombreSemaines(),
        mobile, cumulable, 0, cree);

  const TypeDomaine annee = DomaineAnneeComplete;
  // Each batch answers the course the change ended on.
  const auto lot = [&](const char* ALot, auto&& ABatch) {
    TTableau dest;
    JournaliserLotAnnulation(ABatch(dest), ALot);
    if (dest.size() == 1 && dest[0] != 0 && b.XiCours->ArticleExiste(dest[0])) cree = dest[0];
  };
  lot("ModifierTypologieTableau", [&](TTableau& D) {
    return ModifierTypologieTableau({cree}, a.NumeroTypologie, annee, D, OOT_ContinuerSiErreur);
  });
  lot("ModifierPonderationTableau", [&](TTableau& D) {
    return ModifierPonderationTableau({cree}, a.NumeroPonderation, annee, D, OOT_ContinuerSiErreur);
  });
  lot("ModifierPonderationT2Tableau", [&](TTableau& D) {
    return ModifierPonderationT2Tableau({cree}, a.NumeroPonderationT2, annee, D, OOT_ContinuerSiErreur);
  });
  lot("ModifierSiteTableau",
      [&](TTableau& D) { return ModifierSiteTableau({cree}, a.NumeroSite, annee, D, OOT_ContinuerSiErreur); });
  if (!existe) return cree;

  lot("ModifierMemoTableau",
      [&](TTableau& D) { return ModifierMemoTableau({cree}, TexteMemo(source), annee, D, OOT_ContinuerSiErreur); });
  ModifierAppelOblig(cree, source.AppelOblig);
  if (!CoursEstProtege(cree)) {
    ModifierProtection(cree, source.Protection, source.Proprietaire);
    CopierProtectionsCours(a.NumeroCours, cree);
  }
  // Grouped with its course: the family's course, else the new course when it is still there.
  uint32_t pere = 0;
  RegrouperSimpleOuFilsDansPere({a.NumeroCours, cree}, pere);
  if (pere != 0 && b.XiCours->ArticleExiste(pere)) return pere;
  return b.XiCours->ArticleExiste(cree) ? cree : 0;
}

TRef<IResultat> TServiceCours::CreerAPartirAnnulationSeanceRattrapage(uint32_t ANumeroAnnulationCours,
                                                                      const TypeDomaine& ADomaineCreation,
                                                                      uint32_t& ANumeroCours) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursSeanceRattrapper);
  ANumeroCours = 0;
  if (!DroitCreerCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  try {
    EnTransaction([&] { ANumeroCours = CreerDepuisAnnulation(ANumeroAnnulationCours, ADomaineCreation); });
  } catch (...) {
    ANumeroCours = 0;
    throw;
  }
  return nullptr;
}

TRef<IResultat> TServiceCours::CreerAPartirAnnulationRetablirSeance(uint32_t ANumeroAnnulationCours,
                                                                    const TypeDomaine& ADomaineCreation,
                                                                    TypeEtatCours AEtat, bool APlacementSurJourFerie,
                                                                    bool ALeVerrouillageEstActif,
                                                                    uint32_t& ANumeroCours) {
  TEntree entree(*this);
  TRef<INotifieurDebutFinOperationCours> operation = Operation(TO_CoursRetablirSeance);
  ANumeroCours = 0;
  if (!DroitCreerCours()) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TBaseXiZK& b = *BaseZK();
  try {
    EnTransaction([&] {
      VerifierModificationAutorisee(b.XiAnnulationCours, ANumeroAnnulationCours);
      const TypeAnnulationCours a = *b.XiAnnulationCours->Contenu(ANumeroAnnulationCours);
      // The state of the course when it still exists.
      const TypeEtatCours etat = a.NumeroCours != 0 && b.XiCours->ArticleExiste(a.NumeroCours)
                                     ? b.XiCours->Contenu(a.NumeroCours)->Etat
                                     : AEtat;
      const uint32_t cree = CreerDepuisAnnulation(ANumeroAnnulationCours, ADomaineCreation);
      uint32_t place = 0, hors = 0;
      ModifierPlace(cree, place, hors, a.Place, etat, a.DomaineAnnulation * ADomaineCreation, false, false,
                    APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineCreation, TypeDomaine(), false);
      ServiceDeBase<IServiceAnnulationCours>(b)->Supprimer(ANumeroAnnulationCours, ADomaineCreation);
      ANumeroCours = place;
    });
  } catch (...) {
    ANumeroCours = 0;
    throw;
  }
  return nullptr;
}

}  // namespace korvo
