#include "planning/evaluation/EditionRessourceCours.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/OccupationRessource.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_DroitsUtilisateur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

namespace {

// The working state of one free-week computation.
struct TEtatDomaineLibre {
  TypeDomaine SemainesConsiderees;
  TypeDomaine SemainesLibres;
  TypeDomaine SemainesLibresCumulees;
  TypeDomaine SemainesRestantes;
  TypeDomaine SemainesTestees;
  std::vector<uint32_t> RelationsIgnorees;  // ascending
  uint32_t RessourceTestee = 0;
  uint32_t RessourceMemorisee = 0;
  int32_t SallesNecessaires = 0;
  bool EnCours = false;
};
TEtatDomaineLibre FEtat;

bool RelationIgnoree(uint32_t ARelation) {
  return std::binary_search(FEtat.RelationsIgnorees.begin(), FEtat.RelationsIgnorees.end(), ARelation);
}

// Marks the computation in progress and restores the left-out relations and the rooms needed on every path.
class TCalculDomaineLibre {
 public:
  explicit TCalculDomaineLibre(uint32_t ARelationIgnoree) {
    if (FEtat.EnCours) throw Exception(EditionRessourceCours_RS_CalculEnCours);
    FIgnoreesAvant = FEtat.RelationsIgnorees;
    FEtat.EnCours = true;
    if (ARelationIgnoree != 0) {
      FEtat.RelationsIgnorees.push_back(ARelationIgnoree);
      EnEnsemble(FEtat.RelationsIgnorees);
    }
  }
  ~TCalculDomaineLibre() {
    FEtat.RelationsIgnorees = std::move(FIgnoreesAvant);
    FEtat.SallesNecessaires = 0;
    FEtat.RessourceTestee = 0;
    FEtat.RessourceMemorisee = 0;
    FEtat.EnCours = false;
  }
  TCalculDomaineLibre(const TCalculDomaineLibre&) = delete;
  TCalculDomaineLibre& operator=(const TCalculDomaineLibre&) = delete;

 private:
  std::vector<uint32_t> FIgnoreesAvant;
};

bool EstSalle(const TypeRessource* ARessource) { return ARessource && ARessource->Genre == Salle; }
bool EstClasseOuPartie(const TypeRessource* ARessource) {
  return ARessource && GenreDansMasque(ARessource->Genre, MasqueClassesEtParties);
}

// The places C covers in its week: [Place, Place + Duree - 1].
bool PlacesSeChevauchent(const TypeCours& A, const TypeCours& B) {
  return A.Place <= B.Place + B.Duree - 1 && B.Place <= A.Place + A.Duree - 1;
}

bool Modifiable(bool AEstSalle, bool ARetrait) {
  if (!AEstSalle) return !CoursCourantEstProtege();
  const bool coursProtege = CoursCourantEstProtege();
  const bool droit = UtilisateurADroit(DP_SallesDansCoursProteges);
  if (ARetrait) return !(coursProtege && (RessourceCouranteEstProtegee() || !droit));
  return !(RessourceCouranteEstProtegee() || (coursProtege && !droit));
}

// The rule by numbers, the resource and course cursors put back.
bool ModifiableParNumeros(uint32_t ARessource, uint32_t ACours, bool ARetrait) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeRessource> ressource(base.XiRessource);
  TCurseurSauve<TypeCours> cours(base.XiCours);
  if (!base.XiRessource->Curseur()->Acceder(ARessource) || !base.XiCours->Curseur()->Acceder(ACours)) return false;
  return Modifiable(EstSalle(&base.XiRessource->Curseur()->Contenu), ARetrait);
}

// The resources whose weeks in the course also hold the resource back: for a group, the TDs and options of its
// classes and the class of its TDs and options; for a class, its TDs and options; for a TD or option, its class.
std::vector<uint32_t> RessourcesAttachees(TBaseXiZK& ABase, uint32_t ARessource, TypeGenreRessource AGenre) {
  TRequetesZK& requetes = *RequetesZK(ABase);
  std::vector<uint32_t> attachees;
  const auto ajouterDe = [&](uint32_t AMembre) {
    const TypeRessource* membre = ABase.XiRessource->Contenu(AMembre);
    if (!membre) return;
    if (membre->Genre == TypeGenreRessource::Classe) {
      for (const uint32_t partie : requetes.Classes->ListeTDsEtOptionsDeClasse(AMembre)) attachees.push_back(partie);
    } else if (membre->Genre == TD || membre->Genre == Option) {
      const uint32_t classe = requetes.Ressources->RessourceMere(AMembre);
      if (classe != 0 && classe != AMembre) attachees.push_back(classe);
    }
  };
  if (AGenre == Groupe) {
    for (const uint32_t composante : TGroupe::ListeComposantesDeGroupeNumero(ARessource)) ajouterDe(composante);
  } else {
    ajouterDe(ARessource);
  }
  return EnEnsemble(attachees);
}

// Capacity of the multiple room at the current course's place, week by week (the grid filled for the room).
void VerifierCapaciteSalleMultiple(TBaseXiZK& ABase, uint32_t ASalle, const TypeCours& ACours) {
  TCurseurSauve<TypeRessource> ressource(ABase.XiRessource);
  if (!ABase.XiRessource->Curseur()->Acceder(ASalle)) return;
  const int32_t capaciteSalle = ABase.XiRessource->Curseur()->Contenu.NombreSalles;
  TUsageGrilleOccupation usage;
  TGrilleOccupation& grille = usage.Grille();
  CalculerOccupationRessourceCourante(true, FEtat.SemainesConsiderees, [&](bool) {
    PourChaqueCoursDeSalleEtSallesRattachees(
        [&](TBaseXiZK& B, void*) {
          if (!RelationIgnoree(B.XiRelationCours->Curseur()->NumeroCourant())) CompterCoursCourant(B, grille, true);
          return false;
        },
        nullptr, true, FEtat.SemainesConsiderees, false, false);
  });
  const bool placeReelle = ACours.Place >= 0 && ACours.Place < grille.PlacesSemaine;
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
    if (!FEtat.SemainesConsiderees.Contient(semaine)) continue;
    int32_t capacite = capaciteSalle;
    if (FEtat.SallesNecessaires > 0) {
      if (capacite <
          FEtat.SallesNecessaires + NombreSallesUtiliseesParCoursCourant(ASalle, TypeDomaine::Semaine(semaine))) {
        FEtat.SemainesLibres.EnleverSemaine(semaine);
        continue;
      }
      capacite -= FEtat.SallesNecessaires;
    }
    if (!placeReelle) continue;
    const int32_t fin = std::min(ACours.Place + ACours.Duree - 1, grille.PlacesSemaine - 1);
    for (int32_t place = ACours.Place; place <= fin; ++place) {
      const TypeCelluleOccupation cellule = grille.Cellule(semaine, place);
      if ((FEtat.RessourceTestee != 0 && (cellule & BitIndisponible) != 0) ||
          capacite < static_cast<int32_t>(cellule & MasqueNombreOccupation)) {
        FEtat.SemainesLibres.EnleverSemaine(semaine);
        break;
      }
    }
  }
}

// The unavailabilities of the tested resource (and of its members for a group) at the course's places.
void RetirerIndisponibilites(TBaseXiZK& ABase, uint32_t ARessource, const TypeCours& ACours) {
  std::vector<uint32_t> ressources = {ARessource};
  const TypeRessource* r = ABase.XiRessource->Contenu(ARessource);
  if (r && r->Genre == Groupe)
    for (const uint32_t membre : TGroupe::ListeComposantesDeGroupeNumero(ARessource)) ressources.push_back(membre);
  const TypeDomaine semainesCours = FEtat.SemainesConsiderees * ACours.DomaineCours;
  for (const uint32_t ressource : ressources)
    for (const uint32_t n : ABase.XiDisponibiliteRessource->ListeDeRessource(ressource)) {
      const TypeDisponibiliteRessource& d = *ABase.XiDisponibiliteRessource->Contenu(n);
      if (d.Genre != GRDisponibilite || d.DomaineDisponibilite.EstDisjoint(semainesCours)) continue;
      if (d.PlaceFin >= ACours.Place && d.PlaceDebut < ACours.Place + ACours.Duree)
        FEtat.SemainesLibres.EnleverDomaine(d.DomaineDisponibilite * FEtat.SemainesTestees * ACours.DomaineCours);
    }
}

// The other placed courses of the current resource X that overlap the course's places on common dates.
void RetirerAutresCours(TBaseXiZK& ABase, uint32_t ARessourceR, uint32_t ACours, const TypeCours& ACoursC,
                        const TIntervalDatetimeDynArray& AIntervallesX) {
  const uint32_t x = ABase.XiRessource->Curseur()->NumeroCourant();
  const TypeRessource* r = ABase.XiRessource->Contenu(ARessourceR);
  bool epargner = (r && r->Genre == Groupe) || x == FEtat.RessourceMemorisee;
  if (!epargner && FEtat.RessourceTestee != 0 && EstClasseOuPartie(ABase.XiRessource->Contenu(FEtat.RessourceTestee)) &&
      EstClasseOuPartie(ABase.XiRessource->Contenu(x))) {
    TCacheLiens* cache = CacheLiensDeBase(ABase);
    epargner = cache && cache->LesRessourcesSuivantesSontLiees(FEtat.RessourceTestee, x);
  }
  const uint32_t epargne = epargner ? ACours : 0;
  const TDateTime premiere = ABase.ParametresTemps->GetPremiereDate();
  const TIntervalDatetimeDynArray datesTestees =
      TMethodesDomaineZK::DomaineEnIntervallesDeDates(premiere, FEtat.SemainesTestees * ACoursC.DomaineCours);
  TRequetesCours& requetesCours = *RequetesZK(ABase)->Cours;
  PourChaqueCoursDeRessource(
      [&](TBaseXiZK& B, void*) {
        const uint32_t c2 = B.XiCours->Curseur()->NumeroCourant();
        const TypeCours& cours2 = B.XiCours->Curseur()->Contenu;
        const uint32_t relation = B.XiRelationCours->Curseur()->NumeroCourant();
        if (c2 == epargne || cours2.Persistance == epLocale || RelationIgnoree(relation)) return false;
        if (!EtatPlace(cours2.Etat) || cours2.ParenteCours == CoursPere || !PlacesSeChevauchent(cours2, ACoursC))
          return false;
        const TypeDomaine semaines = B.XiRelationCours->Curseur()->Contenu.DomaineRelation * cours2.DomaineCours;
        const TIntervalDatetimeDynArray communes = IntersecterIntervallesDateTime(
            IntersecterIntervallesDateTime(requetesCours.DatesDeCoursPourRessourceSurDomaine(c2, x, semaines),
                                           AIntervallesX),
            datesTestees);
        FEtat.SemainesLibres.EnleverDomaine(TMethodesDomaineZK::IntervallesDeDatesEnDomaine(communes, premiere));
        return FEtat.SemainesLibres.EstVide();
      },
      nullptr, false, FEtat.SemainesConsiderees * ACoursC.DomaineCours, false, false);
}

// The free weeks of the current resource for the current course, gathered into the working state.
void TraiterCoursCourant(TBaseXiZK& ABase, uint32_t ARessource) {
  const uint32_t numeroCours = ABase.XiCours->Curseur()->NumeroCourant();
  const TypeCours cours = ABase.XiCours->Curseur()->Contenu;
  FEtat.SemainesLibres = FEtat.SemainesConsiderees;
  FEtat.SemainesTestees = FEtat.SemainesConsiderees;
  const TypeRessource* r = ABase.XiRessource->Contenu(ARessource);
  TRequetesZK& requetes = *RequetesZK(ABase);
  const bool multiple = r && requetes.Salles->EstSalleMultiple(ARessource);
  if (EstSalle(r)) {
    const uint32_t mere = requetes.Ressources->RessourceMere(ARessource);
    if (mere != 0 && mere != ARessource && requetes.Salles->EstSalleMultiple(mere))
      VerifierCapaciteSalleMultiple(ABase, mere, cours);
    if (multiple) VerifierCapaciteSalleMultiple(ABase, ARessource, cours);
  }
  if (r && !multiple) {
    if (r->Genre != Groupe)
      FEtat.SemainesLibres.EnleverDomaine(DomaineRelationsCoursRessource(ABase, numeroCours, ARessource));
    for (const uint32_t attachee : RessourcesAttachees(ABase, ARessource, r->Genre))
      FEtat.SemainesLibres.EnleverDomaine(DomaineRelationsCoursRessource(ABase, numeroCours, attachee));
    if (EtatPlace(cours.Etat)) {
      const TDateTime premiere = ABase.ParametresTemps->GetPremiereDate();
      const TypeListeCardinalArrayOfInterval concernees = CalculerIntervallesRessourceSurDomaine(
          ARessource, RelationsCousinages,
          TMethodesDomaineZK::DomaineEnIntervallesDeDates(premiere, FEtat.SemainesConsiderees));
      for (const TypeCardinalArrayOfTInterval& x : concernees) {
        const TypeDomaine semainesX =
            TMethodesDomaineZK::IntervallesDeDatesEnDomaine(x.Intervals, premiere) * FEtat.SemainesConsiderees;
        if (semainesX.EstVide()) continue;
        FEtat.SemainesTestees = semainesX;
        TCurseurSauve<TypeRessource> sauve(ABase.XiRessource);
        if (!ABase.XiRessource->Curseur()->Acceder(x.Numero)) continue;
        if (x.Numero == FEtat.RessourceTestee) RetirerIndisponibilites(ABase, x.Numero, cours);
        const TypeRessource* rx = ABase.XiRessource->Contenu(x.Numero);
        if (rx->Genre != Groupe && !FEtat.SemainesLibres.EstVide())
          RetirerAutresCours(ABase, ARessource, numeroCours, cours, x.Intervals);
      }
    }
  }
  if (EtatPlace(cours.Etat)) {
    FEtat.SemainesLibresCumulees.AjouterDomaine(cours.DomaineCours * FEtat.SemainesLibres);
    FEtat.SemainesRestantes.EnleverDomaine(cours.DomaineCours);
  }
  FEtat.SemainesRestantes.EnleverDomaine(FEtat.SemainesTestees - FEtat.SemainesLibres);
}

}  // namespace

bool RessourceCouranteModifiableDansCoursCourant() {
  return Modifiable(EstSalle(&BaseZKEnCours().XiRessource->Curseur()->Contenu), false);
}
bool RessourceModifiableDansCoursCourant(uint32_t ARessource) {
  return ModifiableParNumeros(ARessource, BaseZKEnCours().XiCours->Curseur()->NumeroCourant(), false);
}
bool RessourceModifiableDansCours(uint32_t ARessource, uint32_t ACours) {
  return ModifiableParNumeros(ARessource, ACours, false);
}
bool RessourceCouranteRetirableDuCoursCourant() {
  return Modifiable(EstSalle(&BaseZKEnCours().XiRessource->Curseur()->Contenu), true);
}
bool RessourceRetirableDuCoursCourant(uint32_t ARessource) {
  return ModifiableParNumeros(ARessource, BaseZKEnCours().XiCours->Curseur()->NumeroCourant(), true);
}
bool RessourceRetirableDuCours(uint32_t ARessource, uint32_t ACours) {
  return ModifiableParNumeros(ARessource, ACours, true);
}

TypeDomaine DomaineRelationsCoursRessource(TBaseXiZK& ABase, uint32_t ACours, uint32_t ARessource) {
  if (!ABase.XiRessource->Contenu(ARessource) || RequetesZK(ABase)->Salles->EstSalleMultiple(ARessource)) return {};
  TypeDomaine domaine;
  for (const uint32_t n : ABase.XiRelationCours->ChercherParNumeroRessourceEtNumeroCours(ARessource, ACours))
    if (!RelationIgnoree(n)) domaine.AjouterDomaine(ABase.XiRelationCours->Contenu(n)->DomaineRelation);
  return domaine;
}

TypeDomaine DomaineRelationsCoursRessourcesConcernees(uint32_t ARessource, uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeDomaine domaine;
  for (const uint32_t r : IntervallesPresenceRessource(ARessource, RelationsCousinages))
    domaine.AjouterDomaine(DomaineRelationsCoursRessource(base, ACours, r));
  return domaine;
}

int32_t NombreSallesUtiliseesParCoursCourant(uint32_t ASalle, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<TypeDomaine> domaines;
  for (const uint32_t n :
       base.XiRelationCours->ChercherParNumeroCoursEtGenre(base.XiCours->Curseur()->NumeroCourant(), Salle)) {
    if (RelationIgnoree(n)) continue;
    const TypeRelationCours& relation = *base.XiRelationCours->Contenu(n);
    if (relation.NumeroRessource == ASalle || ChercherRelationEntreRessources(ASalle, relation.NumeroRessource) != 0 ||
        ChercherRelationEntreRessources(relation.NumeroRessource, ASalle) != 0)
      domaines.push_back(relation.DomaineRelation);
  }
  int32_t plusHaut = 0;
  for (int32_t semaine = 1; semaine <= NombreSemainesAnnee; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const auto n =
        std::count_if(domaines.begin(), domaines.end(), [&](const TypeDomaine& d) { return d.Contient(semaine); });
    plusHaut = std::max(plusHaut, static_cast<int32_t>(n));
  }
  return plusHaut;
}

TypeDomaine DomaineLibreRessourcePourCours(bool ATesterIndisponibilites, const TypeDomaine& ADomaine,
                                           int32_t ANombreSallesNecessaires, uint32_t ARelationIgnoree) {
  TBaseXiZK& base = BaseZKEnCours();
  TCalculDomaineLibre calcul(ARelationIgnoree);
  const uint32_t ressource = base.XiRessource->Curseur()->NumeroCourant();
  FEtat.SemainesConsiderees = ADomaine;
  FEtat.SemainesLibresCumulees = TypeDomaine();
  FEtat.SemainesRestantes = ADomaine;
  FEtat.SallesNecessaires = ANombreSallesNecessaires;
  FEtat.RessourceTestee = ATesterIndisponibilites ? ressource : 0;
  FEtat.RessourceMemorisee = ANombreSallesNecessaires > 0 ? 0 : ressource;
  if (base.XiCours->Curseur()->Contenu.ParenteCours == CoursPere) {
    PourCoursCourantEtSesFils(
        [&](TBaseXiZK& B, const TypeDomaine&) {
          TraiterCoursCourant(B, ressource);
          return false;
        },
        ADomaine, false);
  } else {
    TraiterCoursCourant(base, ressource);
  }
  return FEtat.SemainesLibresCumulees + FEtat.SemainesRestantes;
}

bool RessourceRetirableSansViderCours(uint32_t ARessource, uint32_t ACours) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ACours);
  if (!cours) return true;
  const auto compte = [&](const TypeRelationCours& ARelation) {
    return cours->CoursMobile || !ARelation.DomaineRelation.EstDisjoint(cours->DomaineCours);
  };
  bool presente = false;
  std::vector<uint32_t> ressources;
  for (const uint32_t n : base.XiRelationCours->ChercherParNumeroCours(ACours)) {
    const TypeRelationCours& relation = *base.XiRelationCours->Contenu(n);
    if (!compte(relation)) continue;
    ressources.push_back(relation.NumeroRessource);
    presente = presente || relation.NumeroRessource == ARessource;
  }
  return !(presente && EnEnsemble(ressources).size() <= 1);
}

}  // namespace korvo
