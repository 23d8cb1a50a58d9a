#include "planning/requetes/RequetesAdministreUtilisateur.h"

#include <atomic>

#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "serialisation/Erreur.h"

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

uint32_t TRequetesAdministreUtilisateur::NumeroCopieGroupeAdministration() const {
  TBaseXiUTI* base = Base();
  const uint32_t groupe = base ? base->Groupes()->NumeroGroupeAdministration() : 0;
  return groupe == 0 ? 0 : XiCopieGroupeUtilisateur->TrouverParNoOriginal(groupe);
}

bool TRequetesAdministreUtilisateur::EstUtilisateurInterne(uint32_t ACopieUtilisateur) const {
  TypeCopieUtilisateur copie;
  XiCopieUtilisateur->LireArticleExistant(ACopieUtilisateur, copie);
  TBaseXiUTI* base = Base();
  return base && copie.NoOriginal != 0 && base->Utilisateurs()->Contenu(copie.NoOriginal) != nullptr &&
         copie.NoOriginal == base->Utilisateurs()->NumeroSuperviseur();
}

namespace {
std::atomic<uint32_t> gIdentServeurDonneesCourant{0};
}  // namespace

uint32_t TRequetesAdministreUtilisateur::IdentifiantServeurDonneesCourant() {
  return gIdentServeurDonneesCourant.load(std::memory_order_relaxed);
}

void TRequetesAdministreUtilisateur::AffecterIdentifiantServeurDonneesCourant(uint32_t AIdent) {
  gIdentServeurDonneesCourant.store(AIdent, std::memory_order_relaxed);
}

uint32_t TRequetesAdministreUtilisateur::NumeroServeurDonneesCourant() const {
  TBaseXiUTI* base = Base();
  if (!base) return 0;
  const uint32_t ident = IdentifiantServeurDonneesCourant();
  return ident != 0 ? base->ServeursDonnees()->NumeroDIdent(ident) : base->NumeroServeurDonneesCourant();
}

void TRequetesAdministreUtilisateur::AffecterNumeroServeurDonneesCourant(uint32_t ANumero) const {
  TBaseXiUTI* base = Base();
  AffecterIdentifiantServeurDonneesCourant(base && ANumero != 0 ? base->ServeursDonnees()->IdentDeNumero(ANumero) : 0);
}

uint32_t TRequetesAdministreUtilisateur::AffectationUtilisateur(uint32_t AUtilisateur) const {
  TBaseXiUTI* base = Base();
  if (!base || AUtilisateur == 0 || AUtilisateur == base->Utilisateurs()->NumeroSuperviseur()) return 0;
  const uint32_t serveur = NumeroServeurDonneesCourant();
  return serveur == 0 ? 0 : base->Affectations()->AffectationDe(AUtilisateur, serveur);
}

bool TRequetesAdministreUtilisateur::EstAdministrateurServeurCourant(uint32_t AUtilisateur) const {
  TBaseXiUTI* base = Base();
  return base && AUtilisateur != 0 &&
         base->Affectations()->EstAdministrateur(AUtilisateur, NumeroServeurDonneesCourant());
}

uint32_t TRequetesAdministreUtilisateur::GroupeServeurCourant(uint32_t AUtilisateur) const {
  TBaseXiUTI* base = Base();
  if (!base || AUtilisateur == 0) return 0;
  const uint32_t serveur = NumeroServeurDonneesCourant();
  return serveur == 0 ? 0 : base->Affectations()->NumeroGroupeDe(AUtilisateur, serveur);
}

namespace {

[[nodiscard]] TRef<IResultat> ErreurGenreHorsBornes(TypeGenreAdministre AGenre) {
  std::string texte = LireChaine(RequetesAdministreUtilisateur_RS_GenreAdministreHorsBornes);
  const auto place = texte.find("%d");
  if (place != std::string::npos) texte.replace(place, 2, std::to_string(static_cast<int>(AGenre)));
  return CreerErreur(std::move(texte));
}

}  // namespace

void TRequetesAdministreUtilisateur::AdministreVersNet(const TypeAdministre& AAdministre, TypeNetAdministre& ANet,
                                                       TRef<IResultat>& AErreur) const {
  AErreur = nullptr;
  ANet = TypeNetAdministre{AAdministre.Genre, 0};
  try {
    TXiClientServeur_* table = nullptr;
    if (AAdministre.Genre == Grp)
      table = XiCopieGroupeUtilisateur;
    else if (AAdministre.Genre == User)
      table = XiCopieUtilisateur;
    if (!table) {
      AErreur = ErreurGenreHorsBornes(AAdministre.Genre);
      return;
    }
    ANet.IdentAdministre = AAdministre.NumeroAdministre == 0 ? 0 : table->IdentDeNumero(AAdministre.NumeroAdministre);
    if (ANet.IdentAdministre == 0)
      AErreur = CreerErreur(LireChaine(RequetesAdministreUtilisateur_RS_NumeroAdministreInvalide));
  } catch (const std::exception&) {
    ANet.IdentAdministre = 0;
    AErreur = ErreurGenreHorsBornes(AAdministre.Genre);
  }
}

void TRequetesAdministreUtilisateur::NetVersAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre,
                                                       TRef<IResultat>& AErreur) const {
  AErreur = nullptr;
  AAdministre = TypeAdministre{static_cast<TypeGenreAdministre>(ANet.Genre), 0};
  try {
    if (ANet.Genre == Grp)
      AAdministre.NumeroAdministre =
          ANet.IdentAdministre == 0 ? 0 : XiCopieGroupeUtilisateur->NumeroDIdent(ANet.IdentAdministre);
    else if (ANet.Genre == User)
      AAdministre.NumeroAdministre =
          ANet.IdentAdministre == 0 ? 0 : XiCopieUtilisateur->NumeroDIdent(ANet.IdentAdministre);
    else
      AErreur = ErreurGenreHorsBornes(AAdministre.Genre);
  } catch (const std::exception&) {
    AAdministre.NumeroAdministre = 0;
    AErreur = ErreurGenreHorsBornes(AAdministre.Genre);
  }
}

}  // namespace korvo
