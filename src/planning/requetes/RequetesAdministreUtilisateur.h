// TRequetesAdministreUtilisateur: the names of the administered users and user groups (their copies in the planning
// base), whether the user or group a copy stands for still exists in the user base, the served data server and a
// user's assignment on it, and the stored form of an administered person; it holds the references below (set once,
// not owned).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Resultat.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/BaseXi.h"

namespace korvo {

KORVO_RS(RequetesAdministreUtilisateur, NumeroAdministreInvalide, "Numero d'administré invalide !");
KORVO_RS(RequetesAdministreUtilisateur, GenreAdministreHorsBornes, "Valeur hors bornes TypeGenreAdministre (%d)");

class TBaseXiUTI;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

// Main thread only, as the base that owns it.
class TRequetesAdministreUtilisateur : public TRequetesXi {
  KORVO_CLASSE(TRequetesAdministreUtilisateur, TRequetesXi)
 public:
  TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
      : XiCopieUtilisateur(AXiCopieUtilisateur), XiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

  // The copy's Nom: a group copy for Grp, a user copy otherwise; EExceptionArticleInexistant for a missing copy.
  std::string NomAdministre(const TypeAdministre& AAdministre) const;
  bool ExisteDansBaseUtilisateurs(const TypeAdministre& AAdministre) const;
  // EExceptionArticleInexistant for a missing copy; false for a copy of no user (NoOriginal 0).
  bool UtilisateurExisteDansBase(uint32_t ACopieUtilisateur) const;
  // False for a missing copy.
  bool GroupeExisteDansBase(uint32_t ACopieGroupe) const;
  static bool EstUtilisateur(const TypeAdministre& AAdministre, uint32_t ACopieUtilisateur) {
    return AAdministre.Genre == User && AAdministre.NumeroAdministre == ACopieUtilisateur;
  }
  // The lowest-numbered copy of the user base's supervisor (the built-in user of its user table); 0 when none.
  uint32_t NumeroCopieSuperviseur() const;
  uint32_t CopieUtilisateurInterne() const { return NumeroCopieSuperviseur(); }
  // The lowest-numbered copy of the user base's built-in administration group; 0 when none.
  uint32_t NumeroCopieGroupeAdministration() const;
  bool AdministreExisteDansBaseUtilisateurs(const TypeAdministre& AAdministre) const {
    return ExisteDansBaseUtilisateurs(AAdministre);
  }
  static bool EstAdministreUtilisateur(const TypeAdministre& AAdministre, uint32_t ACopieUtilisateur) {
    return EstUtilisateur(AAdministre, ACopieUtilisateur);
  }
  // Whether the copy stands for the user base's supervisor; EExceptionArticleInexistant for a missing copy.
  bool EstUtilisateurInterne(uint32_t ACopieUtilisateur) const;

  // The served data server: the identifier (Ident of a data-server article of the user base) set when the planning
  // is published; 0 until then. Safe from any thread.
  static uint32_t IdentifiantServeurDonneesCourant();
  static void AffecterIdentifiantServeurDonneesCourant(uint32_t AIdent);
  // Its article number in the user base; without an identifier, the user base's own served data server (the one
  // named at start, or the single one). 0 without a user base or when the identifier names no article.
  uint32_t NumeroServeurDonneesCourant() const;
  // Sets the identifier from a data-server article number (0 when it names none).
  void AffecterNumeroServeurDonneesCourant(uint32_t ANumero) const;
  // The user's assignment (a user of the user base) on the served data server: 0 for the supervisor, or when none.
  uint32_t AffectationUtilisateur(uint32_t AUtilisateur) const;
  // Whether the user is an administrator of the served data server (false without a user base).
  bool EstAdministrateurServeurCourant(uint32_t AUtilisateur) const;
  // The user's group on the served data server; 0 when none.
  uint32_t GroupeServeurCourant(uint32_t AUtilisateur) const;

  // The stored form of an administered person and back. They never raise: a failure comes back in AErreur (a
  // TErreur; nil on success) and the output keeps the kind with a nil identifier or number. An identifier that names
  // no copy gives number 0 without error.
  void AdministreVersNet(const TypeAdministre& AAdministre, TypeNetAdministre& ANet, TRef<IResultat>& AErreur) const;
  void NetVersAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre, TRef<IResultat>& AErreur) const;

  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
  // The user base asked; the registered one (GetBaseXiUTI) when null. Without a user base, no copy stands for an
  // existing user or group and none is the supervisor's.
  TBaseXiUTI* BaseUtilisateurs = nullptr;

 private:
  TBaseXiUTI* Base() const;
};

}  // namespace korvo
