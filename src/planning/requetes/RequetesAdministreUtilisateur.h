// TRequetesAdministreUtilisateur: the names of the administered users and user groups (their copies in the planning
// base) and whether the user or group a copy stands for still exists in the user base; it holds the references
// below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

#include "serialisation/Valeurs/Type_Administre.h"
#include "tables/BaseXi.h"

namespace korvo {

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
  // The lowest-numbered copy of the user base's supervisor; 0 when none.
  uint32_t NumeroCopieSuperviseur() const;

  TXiCopieUtilisateur* const XiCopieUtilisateur;
  TXiCopieGroupeUtilisateur* const XiCopieGroupeUtilisateur;
  // The user base asked; the registered one (GetBaseXiUTI) when null. Without a user base, no copy stands for an
  // existing user or group and none is the supervisor's.
  TBaseXiUTI* BaseUtilisateurs = nullptr;

 private:
  TBaseXiUTI* Base() const;
};

}  // namespace korvo
