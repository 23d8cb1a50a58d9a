// The resource service: links between class-like resources and their tests, the relations between two resources,
// the partitions of TDs and options, and the subjects of a resource with their personalised subjects.
#include <string>
#include <vector>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* requetes = RequetesZK(ABase);
  if (!requetes) throw Exception("Requêtes de la base absentes");
  return *requetes;
}

bool EstGenreMatiere(TypeGenreRessource AGenre) { return AGenre == Professeur || EstGenreDeClasse(AGenre); }

}  // namespace

// ---- Link tests ----

bool TServiceRessource::SansConflitDeCours(uint32_t ARessourceA, uint32_t ARessourceB) {
  TBaseXiZK& b = *BaseZK();
  const TRequetesCours& cours = *RequetesDe(b).Cours;
  const int32_t placesSemaine = b.ParametresTemps->NombrePlacesSemaine();
  for (const auto& [c, semaines] : cours.ListeCoursEtDomainesDeRessource(ARessourceA, MasqueEtatsPlaces, true)) {
    const TypeCours* k = b.XiCours->Contenu(c);
    // A course beyond the week's places is not placed.
    if (!k || semaines.EstVide() || k->Place < 0 || k->Place >= placesSemaine) continue;
    if (cours.RessourceOccupeeSurPlaces(ARessourceB, semaines, k->Place, k->Place + k->Duree - 1, c)) return false;
  }
  return true;
}

bool TServiceRessource::RessourcesSansConflitDeCours(uint32_t ARessourceA, uint32_t ARessourceB,
                                                     bool AAvecRessourcesMeres) {
  if (!SansConflitDeCours(ARessourceA, ARessourceB)) return false;
  if (!AAvecRessourcesMeres) return true;
  const TRequetesRessources& ressources = *RequetesDe(*BaseZK()).Ressources;
  const uint32_t mereA = ressources.RessourceMere(ARessourceA), mereB = ressources.RessourceMere(ARessourceB);
  if (mereA == mereB) return true;
  return (mereA == 0 || SansConflitDeCours(mereA, ARessourceB)) &&
         (mereB == 0 || SansConflitDeCours(mereB, ARessourceA));
}

bool TServiceRessource::CoursSansIndisponibiliteDeRessource(uint32_t ARessourceA, uint32_t ARessourceB) {
  TBaseXiZK& b = *BaseZK();
  const TypeRessource* a = b.XiRessource->Contenu(ARessourceA);
  if (!a || !b.XiRessource->ArticleExiste(ARessourceB)) return false;
  const TRequetesZK& requetes = RequetesDe(b);
  const uint32_t source = EstGenrePartie(a->Genre) ? requetes.Ressources->RessourceMere(ARessourceA) : ARessourceA;
  std::vector<TypeDisponibiliteRessource> indisponibles;
  for (uint32_t d : b.XiDisponibiliteRessource->ListeDeRessource(source))
    if (const TypeDisponibiliteRessource* r = b.XiDisponibiliteRessource->Contenu(d); r && r->Genre == GRDisponibilite)
      indisponibles.push_back(*r);
  if (indisponibles.empty()) return true;
  const int32_t placesSemaine = b.ParametresTemps->NombrePlacesSemaine();
  for (const auto& [c, semaines] :
       requetes.Cours->ListeCoursEtDomainesDeRessource(ARessourceB, MasqueEtatsPlaces, true)) {
    const TypeCours* k = b.XiCours->Contenu(c);
    if (!k || k->Place < 0 || k->Place >= placesSemaine) continue;
    for (const TypeDisponibiliteRessource& d : indisponibles)
      if (d.PlaceDebut <= k->Place + k->Duree - 1 && k->Place <= d.PlaceFin &&
          !(d.DomaineDisponibilite * semaines).EstVide())
        return false;
  }
  return true;
}

TypeResultatCreationDuLien TServiceRessource::TesterCreationLienPartie(uint32_t ARessourceA, uint32_t ARessourceB) {
  TBaseXiZK& b = *BaseZK();
  const TypeRessource* a = b.XiRessource->Contenu(ARessourceA);
  const TypeRessource* r = b.XiRessource->Contenu(ARessourceB);
  if (!a || !r || ARessourceA == ARessourceB) return RCL_RessourceAbsenteOuIdentique;
  if (!EstGenreDeClasse(a->Genre) || !EstGenreDeClasse(r->Genre)) return RCL_GenresIncompatibles;
  const TRequetesRessources& ressources = *RequetesDe(b).Ressources;
  if (a->Genre == TypeGenreRessource::Classe && EstGenrePartie(r->Genre) &&
      ressources.RessourceMere(ARessourceB) == ARessourceA)
    return RCL_ClasseDeLAutre;
  if (EstGenrePartie(a->Genre) && ressources.RessourceMere(ARessourceA) == ARessourceB) return RCL_ClasseDeLAutre;
  return RessourcesSansConflitDeCours(ARessourceA, ARessourceB, false) ? RCL_Possible : RCL_CoursEnConflit;
}

bool TServiceRessource::PourChaqueDisponibiliteDeRessourceCourante(
    const std::function<bool(const TypeDisponibiliteRessource&)>& ATraitement, TypeGenreDisponibilite AGenre,
    const TypeDomaine& ADomaine, bool AToutesSemaines) {
  TBaseXiZK& b = *BaseZK();
  TCurseurSauve<TypeRessource> ressource(b.XiRessource);
  TCurseurSauve<TypeDisponibiliteRessource> dispo(b.XiDisponibiliteRessource);
  const uint32_t courante = b.XiRessource->Curseur()->NumeroCourant();
  if (courante == 0) return false;
  for (uint32_t d : b.XiDisponibiliteRessource->ListeDeRessource(courante)) {
    const TypeDisponibiliteRessource* r = b.XiDisponibiliteRessource->Contenu(d);
    if (!r || r->Genre != AGenre || (!AToutesSemaines && (r->DomaineDisponibilite * ADomaine).EstVide())) continue;
    b.XiDisponibiliteRessource->Curseur()->Acceder(d);
    if (ATraitement(b.XiDisponibiliteRessource->Curseur()->Contenu)) return true;
  }
  return false;
}

// ---- Links ----

void TServiceRessource::VerifierDroitsLien(uint32_t ARessource1, uint32_t ARessource2, bool ACreation) {
  TBaseXiZK& b = *BaseZK();
  // A missing resource reads as a room.
  const auto genre = [&](uint32_t n) {
    const TypeRessource* r = b.XiRessource->Contenu(n);
    return r ? r->Genre : Salle;
  };
  const TypeGenreRessource g1 = genre(ARessource1), g2 = genre(ARessource2);
  if ((g1 == TypeGenreRessource::Classe || g2 == TypeGenreRessource::Classe) && !DroitModifierClasses())
    RefuserRessource<TResultatBaseDroitsInsuffisants>();
  if ((EstGenrePartie(g1) || EstGenrePartie(g2)) && !(DroitModifierTD() || (ACreation && DroitCreerTD())))
    RefuserRessource<TResultatBaseDroitsInsuffisants>();
}

void TServiceRessource::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) {
  TBaseXiZK& b = *BaseZK();
  ANumeroCree = 0;
  uint32_t cree = 0;
  EnTransaction([&] {
    VerifierDroitsLien(ANumeroRessource1, ANumeroRessource2, true);
    if (ANumeroRessource1 == ANumeroRessource2) RefuserRessource<TResultatBaseCreationImpossible>();
    const TRequetesRessources& ressources = *RequetesDe(b).Ressources;
    const uint32_t mere1 = ressources.RessourceMere(ANumeroRessource1);
    const uint32_t mere2 = ressources.RessourceMere(ANumeroRessource2);
    const TypeRessource* r1 = b.XiRessource->Contenu(ANumeroRessource1);
    const TypeRessource* r2 = b.XiRessource->Contenu(ANumeroRessource2);
    if (mere1 == mere2 &&
        ((r1 && r1->Genre == TypeGenreRessource::Classe) || (r2 && r2->Genre == TypeGenreRessource::Classe)))
      RefuserRessource<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    if (mere1 != mere2 && !RequetesDe(b).Eleves->ExisteEleveEnCommun(ANumeroRessource1, ANumeroRessource2, 0))
      RefuserRessource<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    switch (TesterCreationLienPartie(ANumeroRessource1, ANumeroRessource2)) {
      case RCL_Possible:
        break;
      case RCL_GenresIncompatibles:
        DeclencherContexteIncorrect();
      case RCL_ClasseDeLAutre:
        RefuserRessource<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
      case RCL_CoursEnConflit:
        RefuserRessource<TResultatBaseIncompatibiliteVeskLiensPartie>();
      case RCL_RessourceAbsenteOuIdentique:
        RefuserRessource<TResultatBaseCreationImpossible>();
    }
    if (b.XiLiensPartie->ChercherLien(ANumeroRessource1, ANumeroRessource2) != 0) return;
    VerifierModificationAutorisee(b.XiRessource, ANumeroRessource1);
    VerifierModificationAutorisee(b.XiRessource, ANumeroRessource2);
    TypeLiensPartie lien;
    lien.NumeroRessource1 = ANumeroRessource1;
    lien.NumeroRessource2 = ANumeroRessource2;
    cree = b.XiLiensPartie->CreerArticle(lien);
  });
  ANumeroCree = cree;
}

TRef<IResultat> TServiceRessource::AjouterLiensAvecTableau(const TTableau& ATableauRessources,
                                                           uint32_t ANumeroRessource, int32_t& ANbLiensCrees,
                                                           TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  ANbLiensCrees = 0;
  if (!b.XiRessource->ArticleExiste(ANumeroRessource))
    throw EExceptionArticleInexistant(b.XiRessource, ANumeroRessource);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), b.XiLiensPartie, ATableauRessources, AOption, [&](uint32_t n) {
    uint32_t cree = 0;
    AjouterLien(ANumeroRessource, n, cree);
    ++ANbLiensCrees;  // an existing link counts too
  });
}

void TServiceRessource::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    for (uint32_t n : {ANumeroRessource1, ANumeroRessource2})
      if (!b.XiRessource->ArticleExiste(n)) throw EExceptionArticleInexistant(b.XiRessource, n);
    VerifierDroitsLien(ANumeroRessource1, ANumeroRessource2, false);
    // Both orders.
    while (const uint32_t lien = b.XiLiensPartie->ChercherLien(ANumeroRessource1, ANumeroRessource2))
      b.XiLiensPartie->Supprimer(lien);
  });
}

TRef<IResultat> TServiceRessource::SupprimerLiensAvecTableau(const TTableau& ATableauRessources,
                                                             uint32_t ANumeroRessource,
                                                             TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  if (!b.XiRessource->ArticleExiste(ANumeroRessource))
    throw EExceptionArticleInexistant(b.XiRessource, ANumeroRessource);
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), b.XiLiensPartie, ATableauRessources, AOption,
                          [&](uint32_t n) { SupprimerLien(ANumeroRessource, n); });
}

TRef<IResultat> TServiceRessource::SupprimerTousLesLiens(uint32_t ANumeroRessource,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerLiensAvecTableau(BaseZK()->XiLiensPartie->RessourcesLiees(ANumeroRessource), ANumeroRessource,
                                   AOption);
}

void TServiceRessource::SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    for (uint32_t n : {ANumeroRessource1, ANumeroRessource2})
      if (!b.XiRessource->ArticleExiste(n)) throw EExceptionArticleInexistant(b.XiRessource, n);
    TXiRelationRessources& relations = *b.XiRelationRessources;
    const uint32_t aller = relations.TrouverRelation(ANumeroRessource1, ANumeroRessource2);
    const uint32_t retour = relations.TrouverRelation(ANumeroRessource2, ANumeroRessource1);
    if (aller == 0 && retour == 0) RefuserRessource<TResultatBaseArticleInexistant>();
    for (uint32_t n : {aller, retour})
      if (n != 0 && relations.ArticleExiste(n)) EnTransaction([&] { relations.Supprimer(n); });
  });
}

// ---- Partitions ----

TRef<IResultat> TServiceRessource::AjouterPartitionsAuTableau(const TTableau& ATableauRessources,
                                                              const TTableau& ATableauPartition,
                                                              TypeOptionOperationTableau AOption) {
  if (ATableauRessources.size() != ATableauPartition.size()) DeclencherContexteIncorrect();
  TBaseXiZK& b = *BaseZK();
  size_t i = 0;
  return TableauEnUneTransaction(ATableauRessources, AOption, [&](uint32_t n) {
    const uint32_t partition = ATableauPartition[i++];
    const TypeRessource* r = b.XiRessource->Contenu(n);
    if (!r || !b.XiPartition->ArticleExiste(partition)) RefuserRessource<TResultatBaseArticleInexistant>();
    if (!EstGenrePartie(r->Genre)) DeclencherContexteIncorrect();
    TypeRelationRessourcePartition rp;
    rp.NumeroRessource = n;
    rp.NumeroPartition = partition;
    b.XiRelationRessourcePartition->CreerArticle(rp);
  });
}

// ---- Subjects ----

void TServiceRessource::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                       TypeGenreRessource AGenreRessource, uint32_t& ANumeroRelationCreee,
                                       uint32_t ANumeroMatierePerso) {
  TBaseXiZK& b = *BaseZK();
  ANumeroRelationCreee = 0;
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ANumeroRessource, r);
  VerifierDroitDistant(ANumeroRessource);
  if (!EstGenreMatiere(AGenreRessource) || AGenreRessource != r.Genre) DeclencherContexteIncorrect();
  TXiRelationRessourceMatiere& relations = *b.XiRelationRessourceMatiere;
  if (relations.TrouverRelation(AGenreRessource, ANumeroRessource, ANumeroMatiere) != 0)
    RefuserRessource<TResultatBaseCreationImpossible>();
  TypeRelationRessourceMatiere m;
  relations.InitialiserArticle(m);
  m.GenreRessource = AGenreRessource;
  m.NumeroRessource = ANumeroRessource;
  m.NumeroMatiere = ANumeroMatiere;
  m.NumeroMatierePerso = ANumeroMatierePerso;
  ANumeroRelationCreee = relations.CreerArticle(m);
}

TRef<IResultat> TServiceRessource::AjouterMatiereAuTableau(const TTableau& ATableauRessources, uint32_t ANumeroMatiere,
                                                           TypeGenreRessource AGenreRessource,
                                                           uint32_t ANumeroMatierePerso,
                                                           TypeOptionOperationTableau AOption) {
  // The elements are resources: the result names them in the resource table.
  return Tableau(ATableauRessources, AOption, [&](uint32_t n) {
    uint32_t relation = 0;
    AjouterMatiere(n, ANumeroMatiere, AGenreRessource, relation, ANumeroMatierePerso);
  });
}

void TServiceRessource::EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                       uint32_t ANumeroMatiere) {
  TBaseXiZK& b = *BaseZK();
  if (!EstGenreMatiere(AGenreRessource)) DeclencherContexteIncorrect();
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ANumeroRessource, r);
  VerifierDroitDistant(ANumeroRessource);
  if (AGenreRessource != r.Genre) DeclencherContexteIncorrect();
  if (!b.XiMatiere->ArticleExiste(ANumeroMatiere)) throw EExceptionArticleInexistant(b.XiMatiere, ANumeroMatiere);
  const uint32_t relation =
      b.XiRelationRessourceMatiere->TrouverRelation(AGenreRessource, ANumeroRessource, ANumeroMatiere);
  if (relation == 0) RefuserRessource<TResultatBaseArticleInexistant>();
  b.XiRelationRessourceMatiere->Supprimer(relation);
}

TRef<IResultat> TServiceRessource::EnleverToutesLesMatieres(uint32_t ANumeroRessource,
                                                            TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  VerifierDroitDistant(ANumeroRessource);
  TXiRelationRessourceMatiere& relations = *b.XiRelationRessourceMatiere;
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), &relations, relations.ListeRelationsDeRessource(ANumeroRessource), AOption,
                          [&](uint32_t n) { relations.Supprimer(n); });
}

TRef<IResultat> TServiceRessource::EnleverMatieresAuTableau(const TTableau& ATableauRessources,
                                                            const TTableau& ATableauMatieres,
                                                            TypeOptionOperationTableau AOption) {
  TBaseXiZK& b = *BaseZK();
  // The elements are resources: the result names them in the resource table.
  TRef<IEditionResultatOperationTableau> resultat = CreerResultatModificationTableau(false);
  resultat->DefinirTable(b.XiRessource);
  for (uint32_t n : ATableauRessources) {
    TypeRessource r;
    b.XiRessource->LireArticleExistant(n, r);
    for (uint32_t matiere : ATableauMatieres) {
      try {
        EnleverMatiere(n, r.Genre, matiere);
      } catch (const std::exception& e) {
        if (!resultat->AjouterException(e, n, AOption)) throw;
        continue;
      }
      resultat->AjouterResultatElement(nullptr, n, AOption);
    }
  }
  return resultat->Terminer(AOption);
}

void TServiceRessource::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                             uint32_t ANumeroMatierePerso, bool AUniquement) {
  TBaseXiZK& b = *BaseZK();
  TypeRessource r;
  b.XiRessource->LireArticleExistant(ANumeroRessource, r);
  VerifierDroitDistant(ANumeroRessource);
  if (!EstGenreDeClasse(r.Genre)) DeclencherContexteIncorrect();
  if (AUniquement) {
    bool aCours = false;
    for (uint32_t c : RequetesDe(b).Cours->CoursDeRessource(ANumeroRessource))
      if (const TypeCours* k = b.XiCours->Contenu(c); k && k->NumeroMatiere == ANumeroMatiere) aCours = true;
    if (!aCours) return;
  }
  TXiRelationRessourceMatiere& relations = *b.XiRelationRessourceMatiere;
  const uint32_t relation = relations.TrouverRelation(r.Genre, ANumeroRessource, ANumeroMatiere);
  if (ANumeroMatierePerso == 0 || ANumeroMatierePerso == ANumeroMatiere) {
    if (relation != 0) EnleverMatiere(ANumeroRessource, r.Genre, ANumeroMatiere);
    return;
  }
  for (uint32_t n : relations.ListeRelationsDeRessource(ANumeroRessource)) {
    const TypeRelationRessourceMatiere& m = *relations.Contenu(n);
    // The subject already stands for another one, or the personalised subject has its own.
    if (m.GenreRessource != r.Genre) continue;
    if (m.NumeroMatierePerso == ANumeroMatiere && m.NumeroMatiere != ANumeroMatiere) return;
    if (m.NumeroMatiere == ANumeroMatierePerso && m.NumeroMatierePerso != 0) return;
  }
  if (relation == 0) {
    uint32_t cree = 0;
    AjouterMatiere(ANumeroRessource, ANumeroMatiere, r.Genre, cree, ANumeroMatierePerso);
    return;
  }
  TypeRelationRessourceMatiere m = *relations.Contenu(relation);
  if (m.NumeroMatierePerso == ANumeroMatierePerso) return;
  m.NumeroMatierePerso = ANumeroMatierePerso;
  relations.ModifierArticle(relation, m);
}

TRef<IResultat> TServiceRessource::ModifierMatierePersoDuTableau(const TTableau& ATableauRessources,
                                                                 uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                                 bool AUniquement, TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRessources, AOption,
                 [&](uint32_t n) { ModifierMatierePerso(n, ANumeroMatiere, ANumeroMatierePerso, AUniquement); });
}

}  // namespace korvo
