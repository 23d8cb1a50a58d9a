#include "planning/requetes/RequetesAdministreUtilisateur.h"

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TBaseXiUTI* TRequetesAdministreUtilisateur::Base() const {
  return BaseUtilisateurs ? BaseUtilisateurs : GetBaseXiUTI();
}

std::string TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre) const {
  if (AAdministre.Genre == Grp) {
    TypeCopieGroupeUtilisateur groupe;
    XiCopieGroupeUtilisateur->LireArticleExistant(AAdministre.NumeroAdministre, groupe);
    return groupe.Nom;
  }
  TypeCopieUtilisateur utilisateur;
  XiCopieUtilisateur->LireArticleExistant(AAdministre.NumeroAdministre, utilisateur);
  return utilisateur.Nom;
}

bool TRequetesAdministreUtilisateur::ExisteDansBaseUtilisateurs(const TypeAdministre& AAdministre) const {
  return AAdministre.Genre == Grp ? GroupeExisteDansBase(AAdministre.NumeroAdministre)
                                  : UtilisateurExisteDansBase(AAdministre.NumeroAdministre);
}

bool TRequetesAdministreUtilisateur::UtilisateurExisteDansBase(uint32_t ACopieUtilisateur) const {
  TypeCopieUtilisateur copie;
  XiCopieUtilisateur->LireArticleExistant(ACopieUtilisateur, copie);
  TBaseXiUTI* base = Base();
  return copie.NoOriginal != 0 && base && base->Utilisateurs()->Contenu(copie.NoOriginal) != nullptr;
}

bool TRequetesAdministreUtilisateur::GroupeExisteDansBase(uint32_t ACopieGroupe) const {
  const TypeCopieGroupeUtilisateur* copie = XiCopieGroupeUtilisateur->Contenu(ACopieGroupe);
  TBaseXiUTI* base = Base();
  return copie && copie->NoOriginal != 0 && base && base->Groupes()->Contenu(copie->NoOriginal) != nullptr;
}

uint32_t TRequetesAdministreUtilisateur::NumeroCopieSuperviseur() const {
  TBaseXiUTI* base = Base();
  const uint32_t superviseur = base ? base->Utilisateurs()->NumeroSuperviseur() : 0;
  return superviseur == 0 ? 0 : XiCopieUtilisateur->TrouverParNoOriginal(superviseur);
}

}  // namespace korvo
