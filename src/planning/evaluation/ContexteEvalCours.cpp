#include "planning/evaluation/ContexteEvalCours.h"

#include <map>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "planning/evaluation/CacheElevesEnCommun.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/placement/CalSemaines.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "tables/RecycleurZones.h"

namespace korvo {

// ---- TContexteMasterZK ----

TContexteMasterZK::TContexteMasterZK(TBaseXiZK& ABase, int32_t ANbJours, int32_t ANbHoraires,
                                     const TypeDomaine& ADomaineEvaluation)
    : TContexteMaster(TypeGrille::Master(ANbJours, ANbHoraires), ADomaineEvaluation),
      FBase(ABase),
      FCacheElevesEnCommun(CacheElevesEnCommunDeBase(ABase)),
      FCacheLiens(CacheLiensDeBase(ABase)) {
  FRecycleur = &RecycleurZonesDeBase(ABase);
}

void TContexteMasterZK::ActiverValeursPlaces(const TypePonderationsCalculateur& APonderationsCalculateur) {
  PonderationsCalculateur = APonderationsCalculateur;
  FEvaluerValeursPlaces = true;
}

TypeNumerosEtDomaines TContexteMasterZK::GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       TypeDomaine& ADomaineNonPlace) {
  TypeNumerosEtDomaines placements;
  TypeDomaine nonPlaceTmp, touchees;
  if (FPlacementsTmp) placements = FPlacementsTmp->GetPlacementsExplicites(ACours, ADomaine, nonPlaceTmp, touchees);
  TypeCours cours;
  FBase.XiCours->LireArticleExistant(ACours, cours);
  if (!EtatPlace(cours.Etat)) {
    ADomaineNonPlace = cours.DomainePotentiel * ADomaine;
    return placements;
  }
  ADomaineNonPlace = nonPlaceTmp * ADomaine;
  const TypeDomaine semaines = (cours.DomaineCours - touchees) * ADomaine;
  if (!semaines.EstVide()) placements.push_back({static_cast<uint32_t>(cours.Place), semaines, 0});
  return placements;
}

TypeJourZK TContexteMasterZK::JourZK(int32_t AJour) const {
  return static_cast<TypeJourZK>(FBase.ParametresTemps->GetJoursOuvres().IJourDansLaGrilleEnIJourZK(AJour));
}

bool TContexteMasterZK::RessourcesLiees(uint32_t ARess1, uint32_t ARess2) {
  if (ARess1 == ARess2) return true;
  const TRequetesRessources& ressources = *RequetesZK(FBase)->Ressources;
  if (ressources.RessourceMereHorsSalle(ARess1) == ARess2 || ressources.RessourceMereHorsSalle(ARess2) == ARess1)
    return true;
  return FCacheLiens && FCacheLiens->IlExisteUnLienManuelEntreLesRessources(ARess1, ARess2);
}

TypeDomaine TContexteMasterZK::DomaineLien(uint32_t ARess1, int32_t AJour1, uint32_t ARess2, int32_t AJour2,
                                           const TypeDomaine& ADomaine) {
  if (RessourcesLiees(ARess1, ARess2)) return ADomaine;
  if (FCacheElevesEnCommun)
    return ADomaine *
           FCacheElevesEnCommun->GetDomaineAvecEtudiantsEnCommun(ARess1, JourZK(AJour1), ARess2, JourZK(AJour2));
  // A base that registered no cache: the same question week by week.
  TypeDomaine resultat;
  const TRequetesEleves& eleves = *RequetesZK(FBase)->Eleves;
  PourChaqueSemaine(ADomaine, [&](int32_t semaine) {
    if (eleves.ElevesEnCommunAuxDates(ARess1, JourZK(AJour1), semaine, ARess2, JourZK(AJour2), semaine))
      resultat.AjouterSemaine(semaine);
  });
  return resultat;
}

bool TContexteMasterZK::SontLiees(uint32_t ARess1, int32_t AJour1, int32_t ASemaine1, uint32_t ARess2, int32_t AJour2,
                                  int32_t ASemaine2) {
  return RessourcesLiees(ARess1, ARess2) || ElevesEnCommun(ARess1, AJour1, ASemaine1, ARess2, AJour2, ASemaine2);
}

bool TContexteMasterZK::ElevesEnCommun(uint32_t ARess1, int32_t AJour1, int32_t ASemaine1, uint32_t ARess2,
                                       int32_t AJour2, int32_t ASemaine2) {
  return RequetesZK(FBase)->Eleves->ElevesEnCommunAuxDates(ARess1, JourZK(AJour1), ASemaine1, ARess2, JourZK(AJour2),
                                                           ASemaine2);
}

// ---- TContexteEvalCours ----

namespace {

TContexteMasterTenu MasterZKExige(TContexteMasterTenu AContexteMaster) {
  if (!dynamic_cast<TContexteMasterZK*>(AContexteMaster.get()))
    throw Exception("Le contexte d'évaluation d'un cours demande un contexte maître de cours");
  return AContexteMaster;
}

}  // namespace

TContexteEvalCours::TContexteEvalCours(TContexteMasterTenu AContexteMaster, uint32_t ACours, TypeHoraire ADureeEvaluee,
                                       const TypeDomaine& ADomaineSelfGenantFixe)
    : TContexteEval(MasterZKExige(std::move(AContexteMaster)), ACours, ADureeEvaluee),
      FDomaineSelfGenantFixe(ADomaineSelfGenantFixe) {
  TRecycleurZones* recycleur = MasterZK().Recycleur();
  FAllocateurRessources.SetRecycleur(recycleur);
  FAllocateurCousinages.SetRecycleur(recycleur);
  FAllocateurRessourcesEvaluees.SetRecycleur(recycleur);
  MasterZK().Base().XiCours->LireArticleExistant(ACours, FContenuCoursEvalue);
  FDomaineModeleRessource = FDomaineEvalue;
  ConstruireRessourcesEvaluees();
}

TContexteEvalCours::~TContexteEvalCours() = default;

TRessourceZK* TContexteEvalCours::GetRessourceZK(uint32_t ANumeroRessource) {
  if (FCacheRessource && FCacheRessource->FNumero == ANumeroRessource) return FCacheRessource;
  if (auto it = FMappingRessources.find(ANumeroRessource); it != FMappingRessources.end())
    return FCacheRessource = it->second;
  const TypeRessource* contenu = MasterZK().Base().XiRessource->Contenu(ANumeroRessource);
  if (!contenu) return nullptr;
  TRessourceZK* ressource = FAllocateurRessources.AllouerObjet();
  ressource->Initialiser(ANumeroRessource, *contenu);
  FMappingRessources.emplace(ANumeroRessource, ressource);
  return FCacheRessource = ressource;
}

void TContexteEvalCours::ConstruireRessourcesEvaluees() {
  TBaseXiZK& base = MasterZK().Base();
  const TRequetesSalles& salles = *RequetesZK(base)->Salles;
  // Room groups and multiple rooms: their relations with the course, their own weeks and the weeks of their rooms.
  struct TRassemblee {
    TCardinalDynArray Relations;
    TypeDomaine Propres, Echo;
  };
  std::map<uint32_t, TRassemblee> rassemblees;
  for (uint32_t numeroRelation : base.XiRelationCours->ChercherParNumeroCours(FCoursEvalue)) {
    const TypeRelationCours* relation = base.XiRelationCours->Contenu(numeroRelation);
    if (!relation) continue;
    TRessourceZK* ressource = GetRessourceZK(relation->NumeroRessource);
    if (!ressource) continue;
    if (ressource->EstGroupeSalles()) {
      TRassemblee& groupe = rassemblees[ressource->FNumero];
      groupe.Relations.push_back(numeroRelation);
      groupe.Propres.AjouterDomaine(relation->DomaineRelation);
      continue;
    }
    TRessourceEvalueeZK* evaluee = FAllocateurRessourcesEvaluees.AllouerObjet();
    evaluee->Initialiser(*ressource, {numeroRelation}, TypeDomaine(), relation->DomaineRelation);
    FRessourcesEvaluees.push_back(evaluee);
    if (ressource->FContenu.Genre != Salle) continue;
    if (const uint32_t multiple = salles.SalleMultipleDeSalle(ressource->FNumero)) {
      TRassemblee& groupe = rassemblees[multiple];
      groupe.Relations.push_back(numeroRelation);
      groupe.Echo.AjouterDomaine(relation->DomaineRelation);
    }
  }
  for (auto& [numero, groupe] : rassemblees) {
    TRessourceZK* ressource = GetRessourceZK(numero);
    if (!ressource) continue;
    TRessourceEvalueeZK* evaluee = FAllocateurRessourcesEvaluees.AllouerObjet();
    evaluee->Initialiser(*ressource, groupe.Relations, groupe.Echo - groupe.Propres, groupe.Propres + groupe.Echo);
    FRessourcesEvaluees.push_back(evaluee);
  }
}

TCousinageZK* TContexteEvalCours::CreerCousinage(TRessourceEvalueeZK* ARessourceEvaluee,
                                                 TRessourceZK* ARessourceCousine, uint32_t ANumeroRelation,
                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                                                 const TypeCours& AContenuCours, TypeDependanceCousinage ADependance) {
  if (ADomaineCousinage.EstVide()) return nullptr;
  TContexteMasterZK& master = MasterZK();
  const TypeCoordGrille coord = EtatPlace(AContenuCours.Etat)
                                    ? master.PlaceEnCoord(static_cast<uint32_t>(AContenuCours.Place))
                                    : CoordHorsGrille();
  const TypeGenreRessource genre = ARessourceEvaluee->FContenu.Genre;
  const bool parJour =
      (genre == TypeGenreRessource::Classe || genre == TD || genre == Option) &&
      (ADependance == TypeDependanceCousinage::cFixe || ADependance == TypeDependanceCousinage::cHorsDomaine) &&
      ARessourceCousine && !coord.EstInvalide();
  TypeDomaine memeJour = ADomaineCousinage;
  TDomaineDynArray domainesParJour;
  if (parJour) {
    const uint32_t evaluee = ARessourceEvaluee->FNumero;
    const uint32_t cousine = ARessourceCousine->FNumero;
    const int32_t jours = master.GrilleMaster().FNbJours;
    domainesParJour.resize(static_cast<size_t>(jours));
    if (const TypeLiensParJour* liens = LiensParJour(evaluee, cousine, coord.Jour)) {
      for (int32_t jour = 0; jour < jours; ++jour)
        domainesParJour[static_cast<size_t>(jour)] =
            liens->Liees ? ADomaineCousinage : ADomaineCousinage * liens->Domaines[static_cast<size_t>(jour)];
    } else {
      for (int32_t jour = 0; jour < jours; ++jour)
        domainesParJour[static_cast<size_t>(jour)] =
            cousine == evaluee && jour == coord.Jour
                ? ADomaineCousinage
                : master.DomaineLien(evaluee, jour, cousine, coord.Jour, ADomaineCousinage);
    }
    memeJour = domainesParJour[static_cast<size_t>(coord.Jour)];
  }
  TCousinageZK* cousinage = FAllocateurCousinages.AllouerObjet();
  cousinage->Initialiser(ARessourceEvaluee, ARessourceCousine, ANumeroRelation, ANumeroCours, coord, ADomaineCousinage,
                         memeJour, std::move(domainesParJour), AContenuCours);
  ARessourceEvaluee->DeclarerCousinage(cousinage, ADependance);
  return cousinage;
}

const TContexteEvalCours::TypeLiensParJour* TContexteEvalCours::LiensParJour(uint32_t AEvaluee, uint32_t ACousine,
                                                                             int32_t AJourCousin) {
  TContexteMasterZK& master = MasterZK();
  TCacheElevesEnCommun* cache = master.CacheElevesEnCommun();
  if (!cache) return nullptr;
  const TypeCleLiens cle{AEvaluee, ACousine, AJourCousin};
  if (const auto it = FLiensParJour.find(cle); it != FLiensParJour.end()) return &it->second;
  TypeLiensParJour& liens = FLiensParJour[cle];
  // The same resource, or linked ones, meet on every day; the link does not depend on the days.
  liens.Liees = ACousine == AEvaluee || master.RessourcesLiees(AEvaluee, ACousine);
  if (!liens.Liees) {
    liens.Domaines.resize(static_cast<size_t>(master.GrilleMaster().FNbJours));
    for (size_t jour = 0; jour < liens.Domaines.size(); ++jour)
      liens.Domaines[jour] = cache->GetDomaineAvecEtudiantsEnCommun(AEvaluee, master.JourZK(static_cast<int32_t>(jour)),
                                                                    ACousine, master.JourZK(AJourCousin));
  }
  return &liens;
}

TypeDomaine TContexteEvalCours::GetDomaineRessource(const TypeDomaine& ADomaine) const {
  const TypeDomaine& potentiel = FContenuCoursEvalue.DomainePotentiel;
  return (FDomaineModeleRessource - potentiel) + (FDomaineModeleRessource * potentiel * ADomaine);
}

}  // namespace korvo
