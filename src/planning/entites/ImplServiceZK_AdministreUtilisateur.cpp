#include "planning/entites/ImplServiceZK_AdministreUtilisateur.h"

#include <array>
#include <set>
#include <string>

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Personnel.h"

namespace korvo {

namespace {

// The user copies were matched by login before this version.
bool AvantVersion8(const TypeVersion& AVersion) {
  static constexpr std::array<uint8_t, 1> kVersion8{8};
  return TypeVersion::ComparerNumeros(AVersion.Numeros, kVersion8) < 0;
}

}  // namespace

void TServiceAdministreUtilisateur::DefinirProxies() {
  InitialiserResultatBase();
  RecenserProxyEntite<IServiceAdministreUtilisateur>(this);
}

TRequetesAdministreUtilisateur& TServiceAdministreUtilisateur::Requetes() const {
  return *RequetesZK(*BaseZK())->AdministreUtilisateur;
}

TBaseXiUTI* TServiceAdministreUtilisateur::BaseUtilisateurs() const {
  TRequetesAdministreUtilisateur& r = Requetes();
  return r.BaseUtilisateurs ? r.BaseUtilisateurs : GetBaseXiUTI();
}

uint32_t TServiceAdministreUtilisateur::GroupeAffecte(uint32_t AUtilisateur) const {
  TRequetesAdministreUtilisateur& r = Requetes();
  return r.AffectationUtilisateur(AUtilisateur) == 0 ? 0 : r.GroupeServeurCourant(AUtilisateur);
}

uint32_t TServiceAdministreUtilisateur::CopieGroupeDe(uint32_t AUtilisateur) const {
  const uint32_t groupe = GroupeAffecte(AUtilisateur);
  return groupe == 0 ? 0 : BaseZK()->XiCopieGroupeUtilisateur->TrouverParNoOriginal(groupe);
}

void TServiceAdministreUtilisateur::SynchroniserGeneral(const TypeVersion& AVersionLue) {
  VerifierAppelant();
  SynchroniserCopieGroupeUtilisateur();
  SynchroniserCopieUtilisateur(AVersionLue);
  SynchroniserPersonnel(true);
}

void TServiceAdministreUtilisateur::SynchroniserCopieGroupeUtilisateur() {
  VerifierAppelant();
  TBaseXiUTI* base = BaseUtilisateurs();
  // Without a user base every copy would look orphaned: nothing is touched.
  if (!base) return;
  TXiGroupeUtilisateurs& groupes = *base->Groupes();
  TXiCopieGroupeUtilisateur& copies = *BaseZK()->XiCopieGroupeUtilisateur;
  std::set<uint32_t> apparies;
  for (uint32_t g : groupes.Numeros()) {
    TypeGroupeUtilisateurs groupe;
    groupes.LireArticleExistant(g, groupe);
    TypeCopieGroupeUtilisateur copie;
    if (const uint32_t c = copies.TrouverParNoOriginal(g); c != 0) {
      apparies.insert(c);
      copies.LireArticleExistant(c, copie);
      if (copie.Nom != groupe.Nom) {
        copie.Nom = groupe.Nom;
        copies.ModifierArticle(c, copie);
      }
    } else if (const uint32_t n = copies.TrouverParNom(groupe.Nom); n != 0) {
      apparies.insert(n);
      copies.LireArticleExistant(n, copie);
      if (copie.NoOriginal != g) {
        copie.NoOriginal = g;
        copies.ModifierArticle(n, copie);
      }
    } else {
      copies.InitialiserArticle(copie);
      copie.Nom = groupe.Nom;
      copie.NoOriginal = g;
      apparies.insert(copies.CreerArticle(copie));
    }
  }
  for (uint32_t c : copies.Numeros()) {
    if (apparies.contains(c)) continue;
    TypeCopieGroupeUtilisateur copie;
    copies.LireArticleExistant(c, copie);
    if (copie.NoOriginal != 0 && !groupes.ArticleExiste(copie.NoOriginal)) {
      copie.NoOriginal = 0;
      copies.ModifierArticle(c, copie);
    }
  }
}

void TServiceAdministreUtilisateur::SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) {
  VerifierAppelant();
  TBaseXiUTI* base = BaseUtilisateurs();
  if (!base) return;
  TXiUtilisateur& utilisateurs = *base->Utilisateurs();
  TXiCopieUtilisateur& copies = *BaseZK()->XiCopieUtilisateur;
  const bool parLogin = AvantVersion8(AVersionLue);
  std::set<uint32_t> apparies;
  for (uint32_t u : utilisateurs.Numeros()) {
    TypeUtilisateur utilisateur;
    utilisateurs.LireArticleExistant(u, utilisateur);
    const uint32_t groupe = CopieGroupeDe(u);
    TypeCopieUtilisateur copie;
    if (const uint32_t c = copies.TrouverParNoOriginal(u); c != 0) {
      apparies.insert(c);
      copies.LireArticleExistant(c, copie);
      if (copie.Nom != utilisateur.Nom || copie.Prenom != utilisateur.Prenom || copie.NoCopieGroupe != groupe) {
        copie.Nom = utilisateur.Nom;
        copie.Prenom = utilisateur.Prenom;
        copie.NoCopieGroupe = groupe;
        copies.ModifierArticle(c, copie);
      }
      continue;
    }
    if (utilisateur.Nom.empty()) continue;
    const uint32_t n = parLogin ? copies.ChercherParNomEtPrenom(utilisateur.LoginUtilisateur.ValeurEnClair(), "")
                                : copies.ChercherParNomEtPrenom(utilisateur.Nom, utilisateur.Prenom);
    if (n != 0) {
      apparies.insert(n);
      copies.LireArticleExistant(n, copie);
      if (copie.Nom != utilisateur.Nom || copie.Prenom != utilisateur.Prenom || copie.NoOriginal != u ||
          copie.NoCopieGroupe != groupe) {
        copie.Nom = utilisateur.Nom;
        copie.Prenom = utilisateur.Prenom;
        copie.NoOriginal = u;
        copie.NoCopieGroupe = groupe;
        copies.ModifierArticle(n, copie);
      }
      continue;
    }
    copies.InitialiserArticle(copie);
    copie.Nom = utilisateur.Nom;
    copie.Prenom = utilisateur.Prenom;
    copie.NoOriginal = u;
    copie.NoCopieGroupe = groupe;
    apparies.insert(copies.CreerArticle(copie));
  }
  TXiCopieGroupeUtilisateur& copiesGroupes = *BaseZK()->XiCopieGroupeUtilisateur;
  for (uint32_t c : copies.Numeros()) {
    if (apparies.contains(c)) continue;
    TypeCopieUtilisateur copie;
    copies.LireArticleExistant(c, copie);
    if (copie.NoOriginal != 0 && !utilisateurs.ArticleExiste(copie.NoOriginal)) {
      copie.NoOriginal = 0;
      copies.ModifierArticle(c, copie);
    }
    if (copie.NoCopieGroupe != 0 && !copiesGroupes.ArticleExiste(copie.NoCopieGroupe)) {
      copie.NoCopieGroupe = 0;
      copies.ModifierArticle(c, copie);
    }
  }
}

void TServiceAdministreUtilisateur::SynchroniserPersonnel(bool AAvecSuppression) {
  VerifierAppelant();
  TBaseXiUTI* base = BaseUtilisateurs();
  // Without a user base, or when the served data server is unknown, no user would look assigned: every entry would
  // go. Nothing is touched.
  if (!base || Requetes().NumeroServeurDonneesCourant() == 0) return;
  TXiUtilisateur& utilisateurs = *base->Utilisateurs();
  TXiCopieUtilisateur& copies = *BaseZK()->XiCopieUtilisateur;
  TXiPersonnel& personnel = *BaseZK()->XiPersonnel;
  // A copy whose user is gone, is the guest or is not assigned to the served data server has no entry.
  auto groupeDeLaCopie = [&](const TypeCopieUtilisateur& ACopie) -> uint32_t {
    if (ACopie.NoOriginal == 0 || !utilisateurs.ArticleExiste(ACopie.NoOriginal) ||
        utilisateurs.EstInvite(ACopie.NoOriginal))
      return 0;
    return GroupeAffecte(ACopie.NoOriginal);
  };
  for (uint32_t c : copies.Numeros()) {
    if (!copies.ArticleExiste(c)) continue;
    const TypeCopieUtilisateur copie = *copies.Contenu(c);
    const uint32_t g = groupeDeLaCopie(copie);
    if (g == 0) continue;
    const TypeGroupeUtilisateurs* groupe = base->Groupes()->Contenu(g);
    const bool consultation = groupe && groupe->Autorisations == GA_Consult;
    TypePersonnel entree;
    if (const uint32_t p = personnel.ChercherParGenreEtNoTableExterne(GP_CopieUtilisateur, c); p != 0) {
      if (!consultation) continue;
      personnel.LireArticleExistant(p, entree);
      if (entree.EspacePNet != EPN_Aucun) {
        entree.EspacePNet = EPN_Aucun;
        personnel.ModifierArticle(p, entree);
      }
    } else if (!copie.Nom.empty()) {
      personnel.InitialiserArticle(entree);
      entree.Genre = GP_CopieUtilisateur;
      entree.NoTableExterne = c;
      if (!consultation) entree.EspacePNet = EPN_Secretariat;
      std::ignore = personnel.CreerArticle(entree);
    }
  }
  if (!AAvecSuppression) return;
  for (uint32_t p : personnel.Numeros()) {
    const TypePersonnel* entree = personnel.Contenu(p);
    if (!entree || entree->Genre != GP_CopieUtilisateur) continue;
    const TypeCopieUtilisateur* copie = copies.Contenu(entree->NoTableExterne);
    // The entries of copies that no longer exist stay.
    if (copie && groupeDeLaCopie(*copie) == 0) personnel.Supprimer(p);
  }
}

}  // namespace korvo
