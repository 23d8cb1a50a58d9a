#include "planning/requetes/ProtectionCours.h"

#include <algorithm>
#include <string>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TBaseXiZK& BaseZKEnCours() {
  TBaseXiZK* base = GetBaseXiZK();
  if (!base) throw Exception("Aucune base de planning en cours");
  return *base;
}

namespace {

TBaseXiZK& Base() { return BaseZKEnCours(); }

TRequetesAdministreUtilisateur& Administres(TBaseXiZK& ABase) { return *RequetesZK(ABase)->AdministreUtilisateur; }

// The user-base user of a user copy; 0 for a missing copy.
uint32_t UtilisateurDeCopie(TBaseXiZK& ABase, uint32_t ACopie) {
  const TypeCopieUtilisateur* copie = ABase.XiCopieUtilisateur->Contenu(ACopie);
  return copie ? copie->NoOriginal : 0;
}

bool ProtectionCoursExiste(TBaseXiZK& ABase, uint32_t ACours, const TypeAdministre& AAdministre) {
  TypeProtectionCours cle;
  cle.NumeroCours = ACours;
  cle.Administre = AAdministre;
  return ABase.XiProtectionCours->IndexCoursAdministre->PremierNumeroDeCle(cle) != 0;
}

bool ProtectionRessourceExiste(TBaseXiZK& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                               const TypeAdministre& AAdministre) {
  TypeProtectionRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.Administre = AAdministre;
  return ABase.XiProtectionRessource->IndexRessourceAdministre->PremierNumeroDeCle(cle) != 0;
}

// The name of the administered person's copy; false when the copy does not exist.
bool NomCopie(TBaseXiZK& ABase, const TypeAdministre& AAdministre, std::string& ANom) {
  if (AAdministre.Genre == Grp) {
    const TypeCopieGroupeUtilisateur* groupe = ABase.XiCopieGroupeUtilisateur->Contenu(AAdministre.NumeroAdministre);
    if (groupe) ANom = groupe->Nom;
    return groupe != nullptr;
  }
  const TypeCopieUtilisateur* utilisateur = ABase.XiCopieUtilisateur->Contenu(AAdministre.NumeroAdministre);
  if (utilisateur) ANom = utilisateur->Nom;
  return utilisateur != nullptr;
}

}  // namespace

bool AccederCoursPereDuCoursCourant() {
  TBaseXiZK& base = Base();
  auto* cours = base.XiCours->Curseur();
  switch (cours->Contenu.ParenteCours) {
    case CoursPere:
      return true;
    case CoursFils: {
      TypeRelationParenteCours cle;
      cle.NumeroCoursFils = cours->NumeroCourant();
      const uint32_t lien = base.XiRelationParenteCours->IndexFils->PremierNumeroDeCle(cle);
      if (lien == 0) return false;
      auto* relation = base.XiRelationParenteCours->Curseur();
      relation->Acceder(lien);
      return cours->Acceder(relation->Contenu.NumeroCoursPere);
    }
    default:
      return false;
  }
}

bool PourCoursCourantEtSesFils(const TTraitementCours& ATraitement, const TypeDomaine& ADomaine,
                               bool AAvecCoursCourant) {
  TBaseXiZK& base = Base();
  auto* cours = base.XiCours->Curseur();
  const uint32_t courant = cours->NumeroCourant();
  // The current course is made current again on every path, whatever the treatment did with the cursor.
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  if (AAvecCoursCourant && ATraitement(base, ADomaine)) return true;
  const std::vector<uint32_t> fils = RequetesZK(base)->Cours->ListeCoursFils(courant);
  TCurseurSauve<TypeRelationParenteCours> relationSauvee(base.XiRelationParenteCours);
  auto* relation = base.XiRelationParenteCours->Curseur();
  for (uint32_t f : fils) {
    if (!cours->Acceder(f)) continue;
    TypeRelationParenteCours cle;
    cle.NumeroCoursPere = courant;
    cle.NumeroCoursFils = f;
    const uint32_t lien = base.XiRelationParenteCours->IndexPereFils->PremierNumeroDeCle(cle);
    if (lien == 0 || !relation->Acceder(lien)) continue;
    if (ATraitement(base, ADomaine)) return true;
  }
  return false;
}

bool AccesAutoriseCoursCourant(const TypeAdministre& AAdministre) {
  TBaseXiZK& base = Base();
  // Copied: the cursor moves to the parent below.
  const TypeCours cours = base.XiCours->Curseur()->Contenu;
  const uint32_t utilisateur = AAdministre.Genre == User ? UtilisateurDeCopie(base, AAdministre.NumeroAdministre) : 0;
  if (cours.Protection == AccesLibre) return true;
  TRequetesAdministreUtilisateur& administres = Administres(base);
  if (utilisateur != 0 && administres.EstAdministrateurServeurCourant(utilisateur)) return true;
  // The owner is a user copy: a group copy of the same number is not the owner.
  if (AAdministre.Genre == User && AAdministre.NumeroAdministre == cours.Proprietaire) return true;
  // The protection rows are the parent's for a child course; the rows are read through the index, the cursors
  // moved to reach the parent are put back.
  TCurseurSauve<TypeCours> coursSauve(base.XiCours);
  TCurseurSauve<TypeRelationParenteCours> relationSauvee(base.XiRelationParenteCours);
  AccederCoursPereDuCoursCourant();
  const uint32_t protege = base.XiCours->Curseur()->NumeroCourant();
  if (ProtectionCoursExiste(base, protege, AAdministre)) return true;
  if (utilisateur == 0 || !administres.UtilisateurExisteDansBase(AAdministre.NumeroAdministre)) return false;
  const uint32_t groupe = administres.GroupeServeurCourant(utilisateur);
  if (groupe == 0) return false;
  const uint32_t copieGroupe = base.XiCopieGroupeUtilisateur->TrouverParNoOriginal(groupe);
  return copieGroupe != 0 && ProtectionCoursExiste(base, protege, {Grp, copieGroupe});
}

bool CoursCourantEstProtege() {
  TBaseXiZK& base = Base();
  return base.XiCours->Curseur()->Contenu.Protection == AccesProtege &&
         !AccesAutoriseCoursCourant({User, base.XiCopieUtilisateur->NumeroCopieUtilisateurConnecte()});
}

bool CoursEstProtege(uint32_t ACours) { return Base().XiCours->Curseur()->Acceder(ACours) && CoursCourantEstProtege(); }

bool AccesAutoriseRessourceCourante(const TypeAdministre& AAdministre) {
  TBaseXiZK& base = Base();
  const TypeRessource ressource = base.XiRessource->Curseur()->Contenu;
  const uint32_t numero = base.XiRessource->Curseur()->NumeroCourant();
  if (ressource.Genre != Salle || ressource.Protection == AccesLibre) return true;
  TRequetesAdministreUtilisateur& administres = Administres(base);
  uint32_t utilisateur = 0;
  if (AAdministre.Genre == User) {
    // Copy 0: no connected user, no user-base user; any other copy must exist.
    if (AAdministre.NumeroAdministre != 0) {
      TypeCopieUtilisateur copie;
      base.XiCopieUtilisateur->LireArticleExistant(AAdministre.NumeroAdministre, copie);
      utilisateur = copie.NoOriginal;
    }
    if (utilisateur != 0 && administres.EstAdministrateurServeurCourant(utilisateur)) return true;
    if (AAdministre.NumeroAdministre == ressource.Proprietaire) return true;
  }
  if (ProtectionRessourceExiste(base, ressource.Genre, numero, AAdministre)) return true;
  if (utilisateur == 0 || !administres.UtilisateurExisteDansBase(AAdministre.NumeroAdministre)) return false;
  const uint32_t groupe = administres.GroupeServeurCourant(utilisateur);
  if (groupe == 0) return false;
  const uint32_t copieGroupe = base.XiCopieGroupeUtilisateur->TrouverParNoOriginal(groupe);
  return copieGroupe != 0 && ProtectionRessourceExiste(base, ressource.Genre, numero, {Grp, copieGroupe});
}

bool RessourceCouranteEstProtegee() {
  TBaseXiZK& base = Base();
  return !AccesAutoriseRessourceCourante({User, base.XiCopieUtilisateur->NumeroCopieUtilisateurConnecte()});
}

bool RessourceEstProtegee(uint32_t ARessource) {
  TBaseXiZK& base = Base();
  if (base.EnSimulation()) return false;
  return base.XiRessource->Curseur()->Acceder(ARessource) && RessourceCouranteEstProtegee();
}

std::vector<uint32_t> ListeAdministresProtectionRessource(uint32_t ARessource, TypeGenreAdministre AGenre) {
  TBaseXiZK& base = Base();
  std::vector<uint32_t> resultat;
  const TypeRessource* ressource = base.XiRessource->Contenu(ARessource);
  if (!ressource) return resultat;
  TypeProtectionRessource cle;
  cle.GenreRessource = ressource->Genre;
  cle.NumeroRessource = ARessource;
  for (uint32_t n : base.XiProtectionRessource->IndexRessourceAdministre->NumerosDeCle(cle, 2).Items()) {
    const TypeProtectionRessource* p = base.XiProtectionRessource->Contenu(n);
    if (p && p->Administre.Genre == AGenre) resultat.push_back(p->Administre.NumeroAdministre);
  }
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

uint32_t ArticleProtectionRessource(uint32_t ARessource, const TypeAdministre& AAdministre) {
  TBaseXiZK& base = Base();
  const TypeRessource* ressource = base.XiRessource->Contenu(ARessource);
  if (!ressource) return 0;
  TypeProtectionRessource cle;
  cle.GenreRessource = ressource->Genre;
  cle.NumeroRessource = ARessource;
  cle.Administre = AAdministre;
  auto* index = base.XiProtectionRessource->IndexRessourceAdministre;
  bool trouve = false;
  const int32_t rang = index->RangDeCle(cle, 0, trouve);
  const uint32_t n = index->NumeroDeRang(rang);
  const TypeProtectionRessource* p = base.XiProtectionRessource->Contenu(n);
  if (!p || p->GenreRessource != ressource->Genre || p->NumeroRessource != ARessource ||
      p->Administre.Genre != AAdministre.Genre)
    return 0;
  // A person whose copy is gone has no name to match.
  std::string nom, nomDemande;
  return NomCopie(base, p->Administre, nom) && NomCopie(base, AAdministre, nomDemande) && nom == nomDemande ? n : 0;
}

}  // namespace korvo
