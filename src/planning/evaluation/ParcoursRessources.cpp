#include "planning/evaluation/ParcoursRessources.h"

#include <algorithm>
#include <functional>

#include "Librairies/Conteneurs/Ensembles.h"
#include "planning/evaluation/CacheLiens.h"
#include "planning/evaluation/CousinageZK.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesElevesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesSalles.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessources.h"

namespace korvo {

namespace {

// The four cursors the walks move, put back when the walk ends whatever way it ends.
struct TCurseursParcours {
  explicit TCurseursParcours(TBaseXiZK& ABase)
      : Ressource(ABase.XiRessource),
        Cours(ABase.XiCours),
        RelationCours(ABase.XiRelationCours),
        RelationRessources(ABase.XiRelationRessources) {}
  TCurseurSauve<TypeRessource> Ressource;
  TCurseurSauve<TypeCours> Cours;
  TCurseurSauve<TypeRelationCours> RelationCours;
  TCurseurSauve<TypeRelationRessources> RelationRessources;
};

// Course relations read before a walk, whose callbacks may change the table.
struct TRelationLue {
  uint32_t Numero;
  TypeRelationCours Contenu;
};

std::vector<TRelationLue> LireRelations(TBaseXiZK& ABase, const std::vector<uint32_t>& ANumeros) {
  std::vector<TRelationLue> relations;
  relations.reserve(ANumeros.size());
  for (uint32_t n : ANumeros)
    if (const TypeRelationCours* r = ABase.XiRelationCours->Contenu(n)) relations.push_back({n, *r});
  return relations;
}

// The weeks a relation counts with (its own, or cut by the caller).
using TSemainesRelation = std::function<TypeDomaine(const TypeRelationCours&)>;
// Called with the relation made current last and its course; true ends the walk.
using TVisiteCours = std::function<bool(uint32_t ARelation, uint32_t ACours)>;

bool ParcourirCoursDeRessource(TBaseXiZK& ABase, uint32_t ARessource, bool ARelationsSeparees,
                               const TypeDomaine& ADomaine, bool AToutesSemaines, bool ATous,
                               const TSemainesRelation& ASemaines, const TVisiteCours& AVisiter) {
  if (ADomaine.EstVide() && !ATous && !AToutesSemaines) return false;
  const TypeRessource* ressource = ABase.XiRessource->Contenu(ARessource);
  if (!ressource) return false;
  const bool fusion = !ARelationsSeparees && EstGroupeSalles(*ressource);
  const std::vector<TRelationLue> relations =
      LireRelations(ABase, ABase.XiRelationCours->ChercherParNumeroRessource(ARessource));
  for (size_t i = 0; i < relations.size();) {
    const uint32_t cours = relations[i].Contenu.NumeroCours;
    TypeDomaine semaines = ASemaines(relations[i].Contenu);
    size_t derniere = i++;
    while (fusion && i < relations.size() && relations[i].Contenu.NumeroCours == cours) {
      semaines.AjouterDomaine(ASemaines(relations[i].Contenu));
      derniere = i++;
    }
    // A callback may have deleted rows since they were read.
    const TypeCours* contenu = ABase.XiCours->Contenu(cours);
    if (!contenu || !ABase.XiRelationCours->ArticleExiste(relations[derniere].Numero)) continue;
    if (!ATous) {
      const TypeDomaine retenues = AToutesSemaines ? semaines : semaines * ADomaine;
      if (retenues.EstVide() || (contenu->DomaineCours * retenues).EstVide()) continue;
    }
    if (AVisiter(relations[derniere].Numero, cours)) return true;
  }
  return false;
}

TypeDomaine SemainesDeRelation(const TypeRelationCours& ARelation) { return ARelation.DomaineRelation; }

// Makes the relation and its course current, then calls back.
TVisiteCours Rappeler(TBaseXiZK& ABase, const TRappelCurseurs& ARappel, void* AData) {
  return [&ABase, &ARappel, AData](uint32_t ARelation, uint32_t ACours) {
    ABase.XiRelationCours->Curseur()->Acceder(ARelation);
    ABase.XiCours->Curseur()->Acceder(ACours);
    return ARappel(ABase, AData);
  };
}

bool PourChaqueCoursDeRessourceDe(TBaseXiZK& ABase, uint32_t ARessource, const TRappelCurseurs& ARappel, void* AData,
                                  bool ARelationsSeparees, const TypeDomaine& ADomaine, bool AToutesSemaines,
                                  bool ATous) {
  return ParcourirCoursDeRessource(ABase, ARessource, ARelationsSeparees, ADomaine, AToutesSemaines, ATous,
                                   SemainesDeRelation, Rappeler(ABase, ARappel, AData));
}

}  // namespace

std::vector<uint32_t> RessourcesDeGenre(TBaseXiZK& ABase, TypeGenreRessource AGenre) {
  TypeRessource cle;
  cle.Genre = AGenre;
  return ABase.XiRessource->IndexGenre->ChercherNumeros(cle, 1).Items();
}

bool PourChaqueCoursDeRessource(const TRappelCurseurs& ARappel, void* AData, bool ARelationsSeparees,
                                const TypeDomaine& ADomaine, bool AToutesSemaines, bool ATous) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t ressource = base.XiRessource->Curseur()->NumeroCourant();
  TCurseursParcours curseurs(base);
  return PourChaqueCoursDeRessourceDe(base, ressource, ARappel, AData, ARelationsSeparees, ADomaine, AToutesSemaines,
                                      ATous);
}

bool PourChaqueCoursDeSalleEtSallesRattachees(const TRappelCurseurs& ARappel, void* AData, bool ARelationsSeparees,
                                              const TypeDomaine& ADomaine, bool AToutesSemaines, bool ATous) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t courante = base.XiRessource->Curseur()->NumeroCourant();
  const TRequetesSalles& salles = *RequetesZK(base)->Salles;
  TCurseursParcours curseurs(base);
  for (uint32_t salle : RessourcesDeGenre(base, Salle)) {
    if (salle != courante && salles.SalleMultipleDeSalle(salle) != courante) continue;
    base.XiRessource->Curseur()->Acceder(salle);
    if (PourChaqueCoursDeRessourceDe(base, salle, ARappel, AData, ARelationsSeparees, ADomaine, AToutesSemaines, ATous))
      return true;
  }
  return false;
}

std::vector<uint32_t> ListeCoursDeRessource(uint32_t ARessource, bool ARelationsSeparees, bool ATous, bool AAvecEleve,
                                            uint32_t AEleve, bool APlacesSeulement, const TypeDomaine& ADomaine,
                                            bool AToutesSemaines) {
  TBaseXiZK& base = BaseZKEnCours();
  const TRequetesElevesCours& elevesCours = *RequetesZK(base)->ElevesCours;
  const int32_t sansPlace = base.ParametresTemps->GetPlacesParSemaine();
  std::vector<uint32_t> liste;
  const TSemainesRelation semaines = [&](const TypeRelationCours& ARelation) {
    if (!AAvecEleve) return ARelation.DomaineRelation;
    return ARelation.DomaineRelation *
           elevesCours.DomainePresenceEleveDansCours(AEleve, ARessource, ARelation.NumeroCours);
  };
  ParcourirCoursDeRessource(base, ARessource, ARelationsSeparees, ADomaine, AToutesSemaines, ATous, semaines,
                            [&](uint32_t, uint32_t ACours) {
                              if (!APlacesSeulement || base.XiCours->Contenu(ACours)->Place != sansPlace)
                                liste.push_back(ACours);
                              return false;
                            });
  return liste;
}

bool PourChaqueRessourceDuCoursCourant(const TRappelCurseurs& ARappel, void* AData, bool AToutesRelations,
                                       const TypeDomaine& ADomaine, bool ATous) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t cours = base.XiCours->Curseur()->NumeroCourant();
  const std::vector<TRelationLue> relations = LireRelations(base, base.XiRelationCours->ChercherParNumeroCours(cours));
  TCurseursParcours curseurs(base);
  for (size_t i = 0; i < relations.size();) {
    const uint32_t ressource = relations[i].Contenu.NumeroRessource;
    const TypeRessource* contenu = base.XiRessource->Contenu(ressource);
    // The run of consecutive relations of a multiple room counts once, through its first relation that qualifies.
    size_t fin = i + 1;
    if (!AToutesRelations && contenu && EstGroupeSalles(*contenu))
      while (fin < relations.size() && relations[fin].Contenu.NumeroRessource == ressource) ++fin;
    uint32_t retenue = 0;
    for (size_t j = i; j < fin && retenue == 0; ++j)
      if (ATous || !(relations[j].Contenu.DomaineRelation * ADomaine).EstVide()) retenue = relations[j].Numero;
    i = fin;
    if (retenue == 0 || !base.XiRelationCours->Curseur()->Acceder(retenue)) continue;
    base.XiRessource->Curseur()->Acceder(ressource);
    if (ARappel(base, AData)) return true;
  }
  return false;
}

bool PourChaqueRessourceDeGenreDuCoursCourant(TypeGenreRessource AGenre, void* AData, bool ATous,
                                              const TypeDomaine& ADomaine, const TRappelCurseurs& ARappel) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t cours = base.XiCours->Curseur()->NumeroCourant();
  std::vector<TRelationLue> relations;
  for (const TRelationLue& r : LireRelations(base, base.XiRelationCours->ChercherParNumeroCoursEtGenre(cours, AGenre)))
    if (ATous || !(r.Contenu.DomaineRelation * ADomaine).EstVide()) relations.push_back(r);
  TCurseursParcours curseurs(base);
  for (size_t i = 0; i < relations.size(); ++i) {
    const uint32_t ressource = relations[i].Contenu.NumeroRessource;
    const TypeRessource* contenu = base.XiRessource->Contenu(ressource);
    // A multiple room: the last of its consecutive relations.
    if (contenu && EstGroupeSalles(*contenu))
      while (i + 1 < relations.size() && relations[i + 1].Contenu.NumeroRessource == ressource) ++i;
    if (!base.XiRelationCours->Curseur()->Acceder(relations[i].Numero)) continue;
    base.XiRessource->Curseur()->Acceder(ressource);
    if (ARappel(base, AData)) return true;
  }
  return false;
}

bool PourChaqueSalleLieeASalleCourante(const TRappelCurseurs& ARappel, void* AData) {
  TBaseXiZK& base = BaseZKEnCours();
  const uint32_t courante = base.XiRessource->Curseur()->NumeroCourant();
  TCurseursParcours curseurs(base);
  for (uint32_t salle : RequetesZK(base)->Salles->ListeSallesDeSalleMultiple(courante)) {
    if (!base.XiRessource->Curseur()->Acceder(salle)) continue;
    if (ARappel(base, AData)) return true;
  }
  return false;
}

bool PourChaqueRessourceContenant(TypeGenreRessource AGenre, void* AData, const TRappelCurseurs& ARappel) {
  TBaseXiZK& base = BaseZKEnCours();
  const auto* courante = base.XiRessource->Curseur();
  TypeRelationRessources cle;
  cle.GenreRessource2 = courante->Contenu.Genre;
  cle.NumeroRessource2 = courante->NumeroCourant();
  cle.GenreRessource1 = AGenre;
  std::vector<uint32_t> contenants;
  for (const auto* a : base.XiRelationRessources->IndexRessource2Ressource1->ArticlesDeCle(cle, 3))
    contenants.push_back(a->Contenu.NumeroRessource1);
  TCurseursParcours curseurs(base);
  for (uint32_t r : contenants) {
    if (!base.XiRessource->Curseur()->Acceder(r)) continue;
    if (ARappel(base, AData)) return true;
  }
  return false;
}

bool AjouterRessourceCourante(TBaseXiZK& ABase, void* AData) {
  static_cast<TypeEnsembleCardinal*>(AData)->Add(ABase.XiRessource->Curseur()->NumeroCourant());
  return false;
}

int32_t NombreRessourcesDeCours(uint32_t ACours) {
  return static_cast<int32_t>(BaseZKEnCours().XiRelationCours->ChercherParNumeroCours(ACours).size());
}

int32_t NombreRelationsRessourcesDeGenre(TypeGenreRessource AGenre, int32_t AMode, bool AExtraits) {
  TBaseXiZK& base = BaseZKEnCours();
  auto relations = [&](TypeGenreRessource AGenre2, bool AExtrait) {
    const TypeGenreRessource genre1 = AGenre2 == TD || AGenre2 == Option ? TypeGenreRessource::Classe : AGenre2;
    int32_t nombre = 0;
    for (uint32_t n : *base.XiRelationRessources) {
      const TypeRelationRessources& r = *base.XiRelationRessources->Contenu(n);
      nombre +=
          r.EstVisualisable && r.GenreRessource2 == AGenre2 && r.GenreRessource1 == genre1 && r.EstExtrait == AExtrait;
    }
    return nombre;
  };
  switch (AMode) {
    case 0:
      return static_cast<int32_t>(RessourcesDeGenre(base, AGenre).size());
    case 1:
      return relations(AGenre, AExtraits);
    case 2:
      return relations(TypeGenreRessource::Classe, true) + relations(TD, true) + relations(Option, true);
    default:
      return 0;
  }
}

bool CoursPartageUneRessource(TypeCoursPartage AGenre, uint32_t ACours, uint32_t ARessource2,
                              const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  TCacheLiens* liens = CacheLiensDeBase(base);
  std::vector<TypeRessourceExDomaine> annulees;
  if (AGenre == TypeCoursPartage::Annulation)
    annulees = RequetesZK(base)->AnnulationCours->ListeRessourcesExDomainesDAnnulation(ACours, ADomaine, 63);
  auto semaines = [&](uint32_t ARessource) {
    if (AGenre == TypeCoursPartage::Cours) return base.XiRelationCours->DomaineRelations(ARessource, ACours) * ADomaine;
    TypeDomaine domaine;
    for (const TypeRessourceExDomaine& r : annulees)
      if (r.RessourceEx.Numero == ARessource) domaine.AjouterDomaine(r.Domaine);
    return domaine;
  };
  auto classeOuPartie = [&](uint32_t R) {
    const TypeGenreRessource g = base.XiRessource->GetGenre(R);
    return g == TypeGenreRessource::Classe || g == TD || g == Option;
  };
  for (uint32_t ressource : ARessources) {
    const TypeDomaine occupees = semaines(ressource);
    if (occupees.EstVide()) continue;
    if (!classeOuPartie(ressource) || !classeOuPartie(ARessource2) || !liens ||
        !liens->LesRessourcesSuivantesSontLiees(ressource, ARessource2))
      return true;
    if (!(occupees * liens->GetDomainePartiesLiees(ressource, ARessource2)).EstVide()) return true;
  }
  return false;
}

bool ChercherPremiereRessourceDeGenre(TypeGenreRessource AGenre) {
  TBaseXiZK& base = BaseZKEnCours();
  const std::vector<uint32_t> ressources = RessourcesDeGenre(base, AGenre);
  return !ressources.empty() && base.XiRessource->Curseur()->Acceder(ressources.front());
}

// ---- Presence ----

TypeListeCardinalArrayOfInterval CalculerIntervallesRessourceSurDomaine(uint32_t ARessource, uint32_t ARelations,
                                                                        const TIntervalDatetimeDynArray& AIntervalles) {
  TBaseXiZK& base = BaseZKEnCours();
  TypeListeCardinalArrayOfInterval liste;
  const TypeRessource* ressource = base.XiRessource->Contenu(ARessource);
  if (!ressource) return liste;
  const TRequetesZK& requetes = *RequetesZK(base);
  TCacheLiens* liens = CacheLiensDeBase(base);
  const TIntervalDatetimeDynArray annee{base.ParametresTemps->GetIntervalleAnnee()};
  auto ajouter = [&](uint32_t ANumero, const TIntervalDatetimeDynArray& AIntervallesRessource) {
    if (ANumero == 0) return;  // a part outside any partition has no parent
    TypeCardinalArrayOfTInterval element;
    element.Init(ANumero, AIntervallesRessource);
    liste.Append(element);
  };
  auto ajouterTous = [&](const std::vector<uint32_t>& ANumeros) {
    for (uint32_t n : ANumeros) ajouter(n, annee);
  };
  // The resources the links cache ties to A over the given intervals.
  auto ajouterLiens = [&](uint32_t A, bool ADansDiplome) {
    if (!liens) return;
    liste.Append(liens->ListeRessourcesIntervallesDatesLiensDeRessource(A, AIntervalles, ADansDiplome, !ADansDiplome));
  };
  const bool horsDiplome = ARelations & RelationsLiensHorsDiplome;
  const bool dansDiplome = ARelations & RelationsLiensDansDiplome;
  ajouter(ARessource, annee);
  switch (ressource->Genre) {
    case Professeur:
      break;
    case Groupe: {
      const std::vector<uint32_t> composantes = requetes.Ressources->ListeComposantesDeGroupe(ARessource);
      for (uint32_t composante : composantes) {
        if (horsDiplome) {
          ajouter(composante, annee);
          if (base.XiRessource->GetGenre(composante) == TypeGenreRessource::Classe) {
            ajouterTous(requetes.Classes->ListeTDsEtOptionsDeClasse(composante));
          } else {
            ajouter(requetes.Ressources->RessourceMere(composante), annee);
            ajouterLiens(composante, false);
          }
        }
        if (dansDiplome) ajouterLiens(composante, true);
      }
      break;
    }
    case TypeGenreRessource::Classe:
      ajouterTous(requetes.Classes->ListeTDsEtOptionsDeClasse(ARessource));
      if (dansDiplome) ajouterLiens(ARessource, true);
      break;
    case Salle:
      if (EstGroupeSalles(*ressource) ? (ARelations & RelationsSallesMultiples) : (ARelations & RelationsSallesDeSalle))
        ajouterTous(requetes.Salles->ListeSallesDeSalleMultiple(ARessource));
      break;
    case TD:
    case Option:
      ajouter(requetes.Ressources->RessourceMere(ARessource), annee);
      if (horsDiplome) ajouterLiens(ARessource, false);
      if (dansDiplome) ajouterLiens(ARessource, true);
      break;
  }
  return liste;
}

std::vector<uint32_t> IntervallesPresenceRessource(uint32_t ARessource, uint32_t ARelations) {
  const TIntervalDatetimeDynArray annee{BaseZKEnCours().ParametresTemps->GetIntervalleAnnee()};
  const TypeListeCardinalArrayOfInterval liste = CalculerIntervallesRessourceSurDomaine(ARessource, ARelations, annee);
  std::vector<uint32_t> numeros;
  for (const TypeCardinalArrayOfTInterval& element : liste.Items()) numeros.push_back(element.Numero);
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

}  // namespace korvo
