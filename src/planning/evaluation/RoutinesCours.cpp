#include "planning/evaluation/RoutinesCours.h"

#include <algorithm>
#include <functional>
#include <map>

#include "planning/evaluation/ContexteEvalCours.h"
#include "planning/evaluation/Diagnostics.h"
#include "planning/evaluation/ParcoursRessources.h"
#include "planning/evaluation/PlacementCours.h"
#include "planning/evaluation/RoutinesCurseurs.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/requetes/EffectifCalcule.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RelationParenteCours.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesMatieres.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/RequetesRessourcesEleves.h"
#include "planning/requetes/RequetesSites.h"
#include "planning/requetes/RequetesVisuClasse.h"
#include "planning/requetes/RequetesVisuGroupe.h"
#include "planning/requetes/RequetesVisuMatiere.h"
#include "planning/requetes/RequetesVisuProfesseur.h"
#include "planning/requetes/RequetesVisuSalle.h"
#include "planning/requetes/TriRessource.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_DroitsUtilisateur.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "serialisation/Valeurs/SupJour.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

namespace {

bool CoursPlace(const TypeCours& ACours) { return EtatPlace(ACours.Etat) && ACours.ParenteCours != CoursPere; }

// The resources of the course's relations of those genres meeting the weeks, in relation order.
std::vector<uint32_t> RessourcesDeGenres(TBaseXiZK& ABase, uint32_t ACours, TypeListeGenreRessource AGenres,
                                         const TypeDomaine& ADomaine) {
  std::vector<uint32_t> ressources;
  for (const uint32_t n : ABase.XiRelationCours->ChercherParNumeroCours(ACours)) {
    const TypeRelationCours& relation = *ABase.XiRelationCours->Contenu(n);
    if (GenreDansMasque(relation.Genre, AGenres) && !relation.DomaineRelation.EstDisjoint(ADomaine))
      ressources.push_back(relation.NumeroRessource);
  }
  return ressources;
}

std::vector<uint32_t> Professeurs(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> professeurs = RessourcesDeGenres(ABase, ACours, MasqueProfesseurs, ADomaine);
  return EnEnsemble(professeurs);
}

// The lesson sets of algorithm 3: the candidates' lessons whose public (and teachers) over their week equal those of
// the given lesson.
void SeancesDuMemeEnsemble(uint32_t ACours, int32_t ASemaine, bool AAvecProfesseurs, bool ACandidatsDuPublic,
                           std::vector<uint32_t>& AListeCours, std::vector<int32_t>& AListeSemaines) {
  AListeCours.clear();
  AListeSemaines.clear();
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ACours);
  if (!cours) return;
  const TypeDomaine semaine = TypeDomaine::Semaine(ASemaine);
  const std::vector<uint32_t> publicCours = TCours::ListePublic(ACours, semaine);
  const std::vector<uint32_t> professeurs =
      AAvecProfesseurs ? Professeurs(base, ACours, semaine) : std::vector<uint32_t>{};
  std::vector<uint32_t> candidats;
  if (!ACandidatsDuPublic) {
    candidats = TCours::GetTableauCoursDeMatiere(cours->NumeroMatiere);
  } else {
    const uint32_t premier = !publicCours.empty()   ? publicCours.front()
                             : !professeurs.empty() ? professeurs.front()
                                                    : 0;
    if (premier != 0)
      candidats = base.XiRelationCours->CoursNonPeresDeRessource(premier);
    else
      candidats = base.XiCours->Numeros().Items();
    EnEnsemble(candidats);
    std::erase_if(candidats, [&](uint32_t c) {
      const TypeCours* k = base.XiCours->Contenu(c);
      return !k || !CoursPlace(*k);
    });
  }
  for (const uint32_t candidat : candidats) {
    const TypeCours& k = *base.XiCours->Contenu(candidat);
    for (int32_t w = 1; w <= NombreSemainesAnnee; ++w) {
      if (!k.DomaineCours.Contient(w)) continue;
      const TypeDomaine semaineW = TypeDomaine::Semaine(w);
      if (TCours::ListePublic(candidat, semaineW) != publicCours) continue;
      if (AAvecProfesseurs && Professeurs(base, candidat, semaineW) != professeurs) continue;
      AListeCours.push_back(candidat);
      AListeSemaines.push_back(w);
    }
  }
}

// The resources concerned by the relation's resource over the weeks, each marked as modified.
void MarquerRelation(TBaseXiZK& ABase, const TypeRelationCours& ARelation, const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  const TIntervalDatetimeDynArray intervalles =
      TMethodesDomaineZK::DomaineEnIntervallesDeDates(ABase.ParametresTemps->GetPremiereDate(), ADomaine);
  const TypeListeCardinalArrayOfInterval concernees =
      CalculerIntervallesRessourceSurDomaine(ARelation.NumeroRessource, RelationsCousinages, intervalles);
  const TRef<IServiceRessource> service = ServiceRessource(ABase);
  for (const uint32_t ressource : NumerosCardinalArrayOfTInterval(concernees.Items()))
    service->MettreAJourDomaineModifie(ressource, true, ADomaine);
}

}  // namespace

uint32_t TCours::GetNumeroTypologie(uint32_t ANumeroCours) {
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  return cours ? cours->NumeroTypologie : 0;
}

std::vector<int32_t> TCours::ListeRangRessourcesDeCoursNumero(uint32_t ANoCours, TypeListeGenreRessource AListeGenre,
                                                              const TypeDomaine& ADomaineTraitement) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<int32_t> rangs;
  for (const uint32_t r : RessourcesDeGenres(base, ANoCours, AListeGenre, ADomaineTraitement))
    rangs.push_back(base.XiRessource->IndexGenreNomPrenomCode->RangDeNumero(r));
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  return rangs;
}

std::vector<uint32_t> TCours::ListePublic(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> publicCours;
  for (const uint32_t n : base.XiRelationCours->ChercherParNumeroCours(ANumeroCours)) {
    const TypeRelationCours& relation = *base.XiRelationCours->Contenu(n);
    if (relation.DomaineRelation.EstDisjoint(ADomaine)) continue;
    if (GenreDansMasque(relation.Genre, MasqueClassesEtParties)) {
      publicCours.push_back(relation.NumeroRessource);
    } else if (relation.Genre == Groupe) {
      for (const uint32_t composante : TGroupe::ListeComposantesDeGroupeNumero(relation.NumeroRessource))
        publicCours.push_back(composante);
    }
  }
  return EnEnsemble(publicCours);
}

std::vector<uint32_t> TCours::GetTableauCoursDeMatiere(uint32_t ANumeroMatiere) {
  TBaseXiZK& base = BaseZKEnCours();
  std::vector<uint32_t> cours;
  for (const uint32_t n : base.XiCours->Numeros()) {
    const TypeCours& c = *base.XiCours->Contenu(n);
    if (c.NumeroMatiere == ANumeroMatiere && CoursPlace(c)) cours.push_back(n);
  }
  return cours;
}

TColor TCours::GetCouleur(uint32_t ANumeroCours, TypeGenreAffichageCouleurCours AAffichage,
                          const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ANumeroCours);
  switch (AAffichage) {
    case ACP_Matiere: {
      const TypeMatiere* matiere = cours ? base.XiMatiere->Contenu(cours->NumeroMatiere) : nullptr;
      return matiere ? matiere->CouleurMatiere : CouleurBlanche;
    }
    case ACP_Typologie: {
      const TypeTypologieCours* typologie = cours ? base.XiTypologieCours->Contenu(cours->NumeroTypologie) : nullptr;
      return typologie ? typologie->Couleur : CouleurBlanche;
    }
    case ACP_Classe: {
      const std::vector<uint32_t> classes = RessourcesDeGenres(base, ANumeroCours, MasqueClassesEtParties, ADomaine);
      if (classes.empty()) return CouleurGrise;
      const TypeRessource* mere =
          base.XiRessource->Contenu(RequetesZK(base)->Ressources->RessourceMere(classes.front()));
      return mere ? mere->Couleur : CouleurGrise;
    }
    case ACP_Site:
      return RequetesZK(base)->Sites->CouleurSiteDeCours(ANumeroCours, 0, false,
                                                         (cours ? cours->DomaineCours : TypeDomaine()) * ADomaine);
  }
  return CouleurBlanche;
}

TColor TCours::GetCouleurPersonnalisee(uint32_t ANumeroCours, const TypeRessourceEx& ARessourceEx,
                                       TypeGenreAffichageCouleurCours AAffichage, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  if (AAffichage == ACP_Classe) {
    const std::vector<uint32_t> classes = RessourcesDeGenres(base, ANumeroCours, MasqueClassesEtParties, ADomaine);
    return RequetesZK(base)->RessourcesEleves->CouleurDeRessourceDansListe(classes, ARessourceEx);
  }
  if (AAffichage != ACP_Matiere || ARessourceEx.Numero == 0 || ARessourceEx.Genre == InvalideEx ||
      ARessourceEx.Genre == MatiereEx)
    return GetCouleur(ANumeroCours, AAffichage, ADomaine);
  const TypeRessourceEx ressource = GetRessourcePourCouleurPersonnalisee(ARessourceEx, ANumeroCours, ADomaine);
  const uint32_t matiere = RequetesZK(base)->Matieres->MatierePersoDeCours(ARessourceEx.Genre == EleveEx,
                                                                           ressource.Numero, ADomaine, ANumeroCours);
  const TypeMatiere* m = base.XiMatiere->Contenu(matiere);
  return m ? m->CouleurMatiere : GetCouleur(ANumeroCours, ACP_Matiere, ADomaine);
}

TypeRessourceEx TCours::GetRessourcePourCouleurPersonnalisee(const TypeRessourceEx& ARessourceEx, uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine) {
  if (ARessourceEx.Genre != ClasseEx && ARessourceEx.Genre != PartieEx && ARessourceEx.Genre != PartitionEx)
    return ARessourceEx;
  TBaseXiZK& base = BaseZKEnCours();
  const std::vector<uint32_t> classes = RessourcesDeGenres(base, ANumeroCours, MasqueClassesEtParties, ADomaine);
  if (classes.empty() || std::find(classes.begin(), classes.end(), ARessourceEx.Numero) != classes.end())
    return ARessourceEx;
  const TypeRessource& premiere = *base.XiRessource->Contenu(classes.front());
  TypeRessourceEx resultat;
  resultat.Init(premiere.Genre == TypeGenreRessource::Classe ? ClasseEx : PartieEx, classes.front());
  return resultat;
}

void TCours::GetListeSeancesDuCours(uint32_t ANumeroCours, std::vector<uint32_t>& AListeCours,
                                    std::vector<int32_t>& AListeSemaines) {
  AListeCours.clear();
  AListeSemaines.clear();
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  if (!cours) return;
  for (const int32_t w : cours->DomaineCours.ToDynArray()) {
    AListeCours.push_back(ANumeroCours);
    AListeSemaines.push_back(w);
  }
}

void TCours::GetListeSeancesDuMemeService(uint32_t ACours, int32_t ASemaine, std::vector<uint32_t>& AListeCours,
                                          std::vector<int32_t>& AListeSemaines) {
  SeancesDuMemeEnsemble(ACours, ASemaine, true, false, AListeCours, AListeSemaines);
}
void TCours::GetListeSeancesAvecMemeClassesEtMatiere(uint32_t ACours, int32_t ASemaine,
                                                     std::vector<uint32_t>& AListeCours,
                                                     std::vector<int32_t>& AListeSemaines) {
  SeancesDuMemeEnsemble(ACours, ASemaine, false, false, AListeCours, AListeSemaines);
}
void TCours::GetListeSeancesAvecMemeClassesEtProfs(uint32_t ACours, int32_t ASemaine,
                                                   std::vector<uint32_t>& AListeCours,
                                                   std::vector<int32_t>& AListeSemaines) {
  SeancesDuMemeEnsemble(ACours, ASemaine, true, true, AListeCours, AListeSemaines);
}

int32_t TCours::GetDatesEtNbrSeances(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                     TypeNumeroOrdreSeance ANumeroOrdreSeance, const TypeDomaine& ADomainePublication,
                                     double& ADateDeb, double& ADateFin, int32_t& ANumSeance) {
  ADateDeb = DateDebutSansSeance;
  ADateFin = 0;
  ANumSeance = 0;
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ANumeroCours);
  if (!cours || cours->Place < 0 || cours->Place >= base.ParametresTemps->GetPlacesParSemaine()) return 0;
  std::vector<uint32_t> listeCours;
  std::vector<int32_t> listeSemaines;
  switch (ANumeroOrdreSeance) {
    case TNOS_FonctionDuService:
      GetListeSeancesDuMemeService(ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
      break;
    case TNOS_FonctionDePublicMatiere:
      GetListeSeancesAvecMemeClassesEtMatiere(ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
      break;
    case TNOS_FonctionDePublicEnseignant:
      GetListeSeancesAvecMemeClassesEtProfs(ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
      break;
    case TNOS_Sans:
      break;
  }
  const TDateTime premiere = base.ParametresTemps->GetPremiereDate();
  const TRequetesParametresTemps& temps = *RequetesZK(base)->ParametresTemps;
  int32_t nombre = 0;
  for (size_t i = 0; i < listeCours.size(); ++i) {
    const int32_t w = listeSemaines[i];
    if (!ADomainePublication.Contient(w)) continue;
    const TypeCours& k = *base.XiCours->Contenu(listeCours[i]);
    const double date =
        TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, temps.PlaceDansLaGrilleEnJourZK(k.Place), w).Valeur();
    ADateDeb = std::min(ADateDeb, date);
    ADateFin = std::max(ADateFin, date);
    ++nombre;
    if (w < ANumeroSemaine ||
        (w == ANumeroSemaine && (k.Place < cours->Place || (k.Place == cours->Place && k.Ident <= cours->Ident))))
      ++ANumSeance;
  }
  return nombre;
}

int32_t TCours::GetDatesEtNbrSeances(uint32_t ANumeroCours, int32_t ANumeroSemaine,
                                     TypeNumeroOrdreSeance ANumeroOrdreSeance) {
  double debut = 0, fin = 0;
  int32_t numero = 0;
  GetDatesEtNbrSeances(ANumeroCours, ANumeroSemaine, ANumeroOrdreSeance, DomaineAnneeComplete, debut, fin, numero);
  return numero;
}

bool TCours::ToutesLesSeancesSontDuMemeService(const std::vector<uint32_t>& ATableauCours,
                                               const TypeDomaine& ADomaine) {
  if (ATableauCours.empty() || ADomaine.EstVide()) return false;
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* reference = base.XiCours->Contenu(ATableauCours.front());
  if (!reference || !CoursPlace(*reference)) return false;
  const TypeDomaine communes = ADomaine * reference->DomaineCours;
  if (communes.EstVide()) return false;
  const TypeDomaine w0 = TypeDomaine::Semaine(static_cast<int32_t>(communes.PremiereSemaine()));
  const std::vector<uint32_t> p0 = ListePublic(ATableauCours.front(), w0);
  const std::vector<uint32_t> t0 = Professeurs(base, ATableauCours.front(), w0);
  for (const uint32_t n : ATableauCours) {
    const TypeCours* k = base.XiCours->Contenu(n);
    if (!k || !CoursPlace(*k) || k->NumeroMatiere != reference->NumeroMatiere) return false;
    if (k->DomaineCours.EstVide()) continue;
    for (int32_t w = static_cast<int32_t>(k->DomaineCours.PremiereSemaine());
         w <= static_cast<int32_t>(k->DomaineCours.DerniereSemaine()); ++w) {
      if (!ADomaine.Contient(w)) continue;
      const TypeDomaine semaine = TypeDomaine::Semaine(w);
      if (ListePublic(n, semaine) != p0 || Professeurs(base, n, semaine) != t0) return false;
    }
  }
  return true;
}

TypeDomaine DomaineDuCours(const TypeCours& ACours) {
  return EtatPlace(ACours.Etat) ? ACours.DomaineCours : ACours.DomainePotentiel;
}

TypeDomaine DomaineDuCours(uint32_t ANumeroCours) {
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  if (!cours) return {};
  return DomaineDuCours(*cours);
}

TypeDomaine DomaineDuCoursCourant() { return DomaineDuCours(BaseZKEnCours().XiCours->Curseur()->NumeroCourant()); }

std::vector<uint32_t> ListeCoursOuPeres(const std::vector<uint32_t>& ATableauCours, bool ASansDoublon) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  std::vector<uint32_t> resultat;
  for (const uint32_t n : ATableauCours)
    resultat.push_back(base.XiCours->Curseur()->Acceder(n) ? NumeroCoursPereDuCoursCourant() : n);
  return ASansDoublon ? EnEnsemble(resultat) : resultat;
}

int32_t EffectifCalculeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ANumeroCours);
  if (!cours) return 0;
  const TypeDomaine semaines = (EtatPlace(cours->Etat) ? cours->DomaineCours : cours->DomainePotentiel) * ADomaine;
  TCacheEffectifCalcule* cache = CacheEffectifCalcule(base);
  TRequetesClasses& classes = *RequetesZK(base)->Classes;
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  base.XiCours->Curseur()->Acceder(ANumeroCours);
  int32_t plusGrand = 0;
  for (const int32_t w : semaines.ToDynArray()) {
    const TypeDomaine semaine = TypeDomaine::Semaine(w);
    int32_t saisis = 0;
    bool avecPublic = false;
    std::vector<uint32_t> eleves, groupes;
    PourChaqueRessourceDuCoursCourant(
        [&](TBaseXiZK& B, void*) {
          const uint32_t n = B.XiRessource->Curseur()->NumeroCourant();
          const TypeRessource& r = B.XiRessource->Curseur()->Contenu;
          if (r.Genre == Groupe) {
            groupes.push_back(n);
          } else if (!GenreDansMasque(r.Genre, MasqueClassesEtParties) ||
                     std::any_of(groupes.begin(), groupes.end(),
                                 [&](uint32_t g) { return classes.EstComposanteDeGroupe(n, g); })) {
            return false;
          }
          avecPublic = true;
          int32_t saisi = 0;
          std::vector<uint32_t> siens;
          if (cache)
            cache->EffectifRessourceASommerPourCours(n, semaine, siens, saisi);
          else
            saisi = r.EffectifSaisi;
          if (saisi > 0)
            saisis += saisi;
          else
            eleves.insert(eleves.end(), siens.begin(), siens.end());
          return false;
        },
        nullptr, false, semaine, false);
    if (avecPublic) plusGrand = std::max(plusGrand, saisis + static_cast<int32_t>(EnEnsemble(eleves).size()));
  }
  return plusGrand;
}

int32_t EffectifCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const TypeCours* cours = BaseZKEnCours().XiCours->Contenu(ANumeroCours);
  if (cours && cours->EffectifCours != 0) return static_cast<int32_t>(cours->EffectifCours);
  return EffectifCalculeCours(ANumeroCours, ADomaine);
}

std::string StrEffectifCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const int32_t effectif = EffectifCours(ANumeroCours, ADomaine);
  return effectif == 0 ? std::string("-") : std::to_string(effectif);
}

bool CoursCourantImpose() {
  const TypeCours& cours = BaseZKEnCours().XiCours->Curseur()->Contenu;
  return cours.ParenteCours != CoursPere && cours.Etat == Impose;
}

namespace {

// The room around one placed course (not a parent), kept as the minimum in AHaut and ABas.
void PlacesLibresAutourDuCoursCourant(TBaseXiZK& ABase, const TypeDomaine& ADomaine, bool AOccupationSeulement,
                                      int32_t& AHaut, int32_t& ABas) {
  const uint32_t numero = ABase.XiCours->Curseur()->NumeroCourant();
  const TypeCours cours = ABase.XiCours->Curseur()->Contenu;
  if (!EtatPlace(cours.Etat) || cours.ParenteCours == CoursPere) return;
  const int32_t placesSemaine = ABase.ParametresTemps->GetPlacesParSemaine();
  const int32_t placesJour = ABase.ParametresTemps->GetPlacesParJour();
  if (cours.Place < 0 || cours.Place >= placesSemaine || placesJour <= 0) return;
  const TypeDomaine semaines = cours.DomaineCours * ADomaine;
  int32_t haut = cours.Duree, bas = cours.Duree;
  if (!semaines.EstVide()) {
    TValPlaces valeurs(placesSemaine);
    std::unique_ptr<TDiagnostics> diagnostics;
    if (AOccupationSeulement) diagnostics = std::make_unique<TDiagnostics>(ABase, static_cast<uint32_t>(placesSemaine));
    TypeResultatEvaluationCours resultat;
    {
      TCurseurSauve<TypeCours> sauve(ABase.XiCours);
      EvaluerCours(ABase, numero, semaines, &valeurs, diagnostics.get(), false, true, true, false, TypeDomaine(),
                   PonderationsCalculateurParDefaut, resultat);
    }
    const TypeDiagnostics occupations{DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege,
                                      DGroupeSature};
    const auto bloque = [&](int32_t APlace) {
      if (diagnostics)
        return (diagnostics->DiagnosticsCumulSurDomainePlaceParDomaine(APlace, semaines).Bits & occupations.Bits) != 0;
      return !valeurs.DomaineImpossible(APlace).EstDisjoint(cours.DomaineCours);
    };
    const int32_t debutJour = cours.Place / placesJour * placesJour;
    const int32_t derniereDebut = debutJour + placesJour - cours.Duree;
    for (int32_t place = cours.Place - 1; place >= debutJour && !bloque(place); --place) ++haut;
    for (int32_t place = cours.Place + 1; place <= derniereDebut && !bloque(place); ++place) ++bas;
  }
  AHaut = std::min(AHaut, haut);
  ABas = std::min(ABas, bas);
}

}  // namespace

void PlacesLibresAutourDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AOccupationSeulement,
                               int32_t& APlacesHaut, int32_t& APlacesBas) {
  TBaseXiZK& base = BaseZKEnCours();
  APlacesHaut = APlacesBas = base.ParametresTemps->GetPlacesParJour();
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  if (!base.XiCours->Curseur()->Acceder(ANumeroCours)) return;
  if (base.XiCours->Curseur()->Contenu.ParenteCours == CoursPere) {
    PourCoursCourantEtSesFils(
        [&](TBaseXiZK& B, const TypeDomaine&) {
          PlacesLibresAutourDuCoursCourant(B, ADomaine, AOccupationSeulement, APlacesHaut, APlacesBas);
          return false;
        },
        ADomaine, false);
  } else {
    PlacesLibresAutourDuCoursCourant(base, ADomaine, AOccupationSeulement, APlacesHaut, APlacesBas);
  }
}

int32_t DureeMaximaleCours(uint32_t ANumeroCours, bool AVersLeHaut, bool AOccupationSeulement,
                           const TypeDomaine& ADomaine) {
  int32_t haut = 0, bas = 0;
  PlacesLibresAutourDuCours(ANumeroCours, ADomaine, AOccupationSeulement, haut, bas);
  return AVersLeHaut ? haut : bas;
}

int32_t DureeCoursModifiable(uint32_t ANumeroCours, int32_t ANouvelleDuree, bool AVersLeHaut,
                             bool AModificationSurIndispoAutorisee, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  TCurseurSauve<TypeCours> sauve(base.XiCours);
  if (!base.XiCours->Curseur()->Acceder(ANumeroCours)) return 15;
  if (!UtilisateurADroit(DP_ModifierCours)) return 16;
  if (ANouvelleDuree <= 0 || ANouvelleDuree > base.ParametresTemps->GetPlacesParJour()) return 14;
  if (CoursCourantEstProtege()) return 4;
  const TypeCours cours = base.XiCours->Curseur()->Contenu;
  if (DureeMaximaleCours(ANumeroCours, AVersLeHaut, AModificationSurIndispoAutorisee, ADomaine) < ANouvelleDuree)
    return 2;
  if (cours.ParenteCours == CoursFils) return 1;
  const bool place = EtatPlace(cours.Etat);
  if (cours.ParenteCours == CoursSimple && !place && cours.Fractionnement != Superposable &&
      !(cours.DomainePotentiel <= ADomaine))
    return 1;
  if ((cours.ParenteCours == CoursPere || place) && !(cours.DomaineCours <= ADomaine)) return 1;
  return 0;
}

bool CoursDeMatiereAvecRessource(uint32_t ANumeroMatiere, uint32_t ARessource) {
  return NombreCoursDeMatiereAvecRessource(ANumeroMatiere, ARessource) > 0;
}

int32_t NombreCoursDeMatiereAvecRessource(uint32_t ANumeroMatiere, uint32_t ARessource) {
  TBaseXiZK& base = BaseZKEnCours();
  int32_t nombre = 0;
  for (const uint32_t n : base.XiCours->Numeros())
    if (base.XiCours->Contenu(n)->NumeroMatiere == ANumeroMatiere &&
        RessourcePresenteDansCours(ARessource, n, DomaineAnneeComplete, false))
      ++nombre;
  return nombre;
}

void MarquerDomaineModifieRelationCours(uint32_t ARelation, bool ATousDomaines, const TypeDomaine& ADomaine) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeRelationCours* relation = base.XiRelationCours->Contenu(ARelation);
  if (!relation) return;
  MarquerRelation(base, *relation, ATousDomaines ? relation->DomaineRelation : relation->DomaineRelation * ADomaine);
}

void MarquerDomaineModifieRelationCourante(bool ATousDomaines, const TypeDomaine& ADomaine) {
  MarquerDomaineModifieRelationCours(BaseZKEnCours().XiRelationCours->Curseur()->NumeroCourant(), ATousDomaines,
                                     ADomaine);
}

void MarquerDomaineModifieCoursCourant(bool AForcer) {
  MarquerDomaineModifieCours(BaseZKEnCours().XiCours->Curseur()->NumeroCourant(), AForcer);
}

void MarquerDomaineModifieCours(uint32_t ANumeroCours, bool AForcer) {
  TBaseXiZK& base = BaseZKEnCours();
  const TypeCours* cours = base.XiCours->Contenu(ANumeroCours);
  if (!cours || (!AForcer && !EtatPlace(cours->Etat))) return;
  for (const uint32_t n : base.XiRelationCours->ChercherParNumeroCours(ANumeroCours)) {
    const TypeRelationCours& relation = *base.XiRelationCours->Contenu(n);
    if (!relation.DomaineRelation.EstDisjoint(cours->DomaineCours))
      MarquerRelation(base, relation, relation.DomaineRelation * cours->DomaineCours);
  }
}

void MarquerDomaineModifieTableauCours(const std::vector<uint32_t>& ATableauCours) {
  TBaseXiZK& base = BaseZKEnCours();
  for (const uint32_t c : ATableauCours)
    for (const uint32_t n : base.XiRelationCours->ChercherParNumeroCours(c)) {
      const TypeRelationCours& relation = *base.XiRelationCours->Contenu(n);
      MarquerRelation(base, relation, relation.DomaineRelation);
    }
}

namespace {

// The rooms' text of a course (see StrSallesCours); AParSalle, when given, is called once for each room shown.
std::string TexteSalles(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AGarderVides,
                        const std::function<void(uint32_t)>& AParSalle) {
  TCurseurSauve<TypeRessource> sauve(ABase.XiRessource);
  const std::vector<uint32_t> salles = TrierDansIndex(*ABase.XiRessource->IndexGenreNomPrenomCode,
                                                      RessourcesDeGenres(ABase, ACours, MasqueSalles, ADomaine));
  const TRequetesVisuSalle& visu = *RequetesZK(ABase)->VisuSalle;
  std::string texte;
  const auto ajouter = [&](const std::string& ATexte) {
    if (!ATexte.empty()) {
      texte += (!texte.empty() || AGarderVides) ? ", " + ATexte : ATexte;
    } else if (AGarderVides && !texte.empty()) {
      texte += ", ";
    }
  };
  for (size_t i = 0; i < salles.size();) {
    size_t j = i;
    while (j < salles.size() && salles[j] == salles[i]) ++j;
    std::string libelle = visu.LibelleSalle(salles[i], TypeParametresAffichage(), " - ");
    if (j - i > 1) libelle += "(" + std::to_string(j - i) + ")";
    ajouter(libelle);
    if (AParSalle) AParSalle(salles[i]);
    i = j;
  }
  return texte;
}

// The public's text of a course whose potential weeks are APotentiel (see StrPublicCours).
std::string TextePublic(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& APotentiel, const TypeDomaine& ADomaine,
                        TypeListeGenreRessource& AGenres) {
  const TypeDomaine semaines = ADomaine * APotentiel;
  std::vector<uint32_t> ressources = RessourcesDeGenres(ABase, ACours, GenresRessource({Groupe}), semaines);
  if (ressources.empty()) ressources = RessourcesDeGenres(ABase, ACours, MasqueClassesEtParties, semaines);
  TRequetesZK& requetes = *RequetesZK(ABase);
  AGenres = 0;
  std::string texte;
  for (const uint32_t r : TrierDansIndex(*ABase.XiRessource->IndexGenreNomPrenomCode, EnEnsemble(ressources))) {
    const TypeGenreRessource genre = ABase.XiRessource->Contenu(r)->Genre;
    AGenres = static_cast<TypeListeGenreRessource>(AGenres | (1u << genre));
    if (!texte.empty()) texte += ", ";
    texte += genre == Groupe ? requetes.VisuGroupe->LibelleRessource(r, TypeParametresAffichage(), " - ")
                             : requetes.VisuClasse->StrClasse(r, TypeParametresAffichage(), " - ");
  }
  return texte;
}

}  // namespace

std::string StrSallesCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine, bool AGarderVides) {
  return TexteSalles(ABase, ACours, ADomaine, AGarderVides, {});
}

std::string StrSallesCoursCourant(const TypeDomaine& ADomaine, bool AGarderVides, bool& AProtegee) {
  TBaseXiZK& base = BaseZKEnCours();
  AProtegee = false;
  return TexteSalles(base, base.XiCours->Curseur()->NumeroCourant(), ADomaine, AGarderVides,
                     [&](uint32_t ASalle) { AProtegee = AProtegee || RessourceEstProtegee(ASalle); });
}

std::string StrMatiereCours(TBaseXiZK& ABase, uint32_t ANumeroMatiere) {
  if (ANumeroMatiere < 2) return {};
  return RequetesZK(ABase)->VisuMatiere->LibelleMatiereSansCouleur(ANumeroMatiere, {PAI_Code, PAI_Nom}, " - ");
}

std::string StrMatiereCoursCourant() {
  TBaseXiZK& base = BaseZKEnCours();
  return StrMatiereCours(base, base.XiCours->Curseur()->Contenu.NumeroMatiere);
}

std::string StrProfesseursCours(TBaseXiZK& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const TRequetesVisuProfesseur& visu = *RequetesZK(ABase)->VisuProfesseur;
  std::string texte;
  for (const uint32_t professeur :
       TrierDansIndex(*ABase.XiRessource->IndexGenreNomPrenomCode, Professeurs(ABase, ANumeroCours, ADomaine))) {
    if (!texte.empty()) texte += ", ";
    texte += visu.StrProfesseur(professeur, TypeParametresAffichage(), " - ");
  }
  return texte;
}

std::string StrProfesseursCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return StrProfesseursCours(BaseZKEnCours(), ANumeroCours, ADomaine);
}

std::string StrPublicCours(TBaseXiZK& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeListeGenreRessource& AGenres) {
  const TypeCours* cours = ABase.XiCours->Contenu(ACours);
  AGenres = 0;
  if (!cours) return {};
  return TextePublic(ABase, ACours, cours->DomainePotentiel, ADomaine, AGenres);
}

std::string StrPublicCoursCourant(const TypeDomaine& ADomaine, TypeListeGenreRessource& AGenres) {
  TBaseXiZK& base = BaseZKEnCours();
  // The window's potential weeks: a caller's edits not yet written count.
  return TextePublic(base, base.XiCours->Curseur()->NumeroCourant(), base.XiCours->Curseur()->Contenu.DomainePotentiel,
                     ADomaine, AGenres);
}

}  // namespace korvo
