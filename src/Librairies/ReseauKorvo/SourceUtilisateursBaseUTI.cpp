#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"

#include <openssl/rand.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

// The connection's user kinds are the user base's ordinals.
static_assert(int{GUC_SuperUtilisateur} == int{GU_SuperUtilisateur} && int{GUC_Invite} == int{GU_Invite} &&
              int{GUC_ENT} == int{GU_ENT} && int{GUC_SSO} == int{GU_SSO} && int{GUC_Standard} == int{GU_Standard});

namespace {

const TypeUtilisateur* Utilisateur(TBaseXiUTI* base, uint32_t numero) {
  return base && numero != 0 ? base->Utilisateurs()->Contenu(numero) : nullptr;
}

}  // namespace

TSourceUtilisateursBaseUTI::TSourceUtilisateursBaseUTI(TBaseXiUTI* base, bool libererAZero)
    : TObjetInterfacable(libererAZero), FBase(base) {
  // A verifier-shaped value of random bytes: checking a password against it costs one derivation, as a real check
  // does, and matches nothing.
  FFactice.FValeurChiffree.resize(kTailleVerificateur);
  FFactice.FValeurChiffree[0] = FMP_Verificateur;
  if (RAND_bytes(FFactice.FValeurChiffree.data() + 1, static_cast<int>(kTailleVerificateur - 1)) != 1)
    throw Exception(LireChaine(MotDePasseChiffre_RS_DerivationImpossible));
}

TBaseXiUTI* TSourceUtilisateursBaseUTI::Base() const { return FBase ? FBase : GetBaseXiUTI(); }

uint32_t TSourceUtilisateursBaseUTI::NumeroDeLogin(const std::string& login) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::NumeroDeLogin");
  TBaseXiUTI* base = Base();
  return base ? base->Utilisateurs()->NumeroDeLogin(TypeLoginChiffre::De(login)) : 0;
}

uint32_t TSourceUtilisateursBaseUTI::NumeroDIdent(uint32_t ident) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::NumeroDIdent");
  TBaseXiUTI* base = Base();
  return base && ident != 0 ? base->Utilisateurs()->NumeroDIdent(ident) : 0;
}

bool TSourceUtilisateursBaseUTI::LireUtilisateur(uint32_t numero, TypeUtilisateurConnexion& utilisateur) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::LireUtilisateur");
  const TypeUtilisateur* u = Utilisateur(Base(), numero);
  if (!u) return false;
  utilisateur.Ident = u->Ident;
  utilisateur.GenreUtilisateur = u->GenreUtilisateur;
  utilisateur.Login = u->LoginUtilisateur.ValeurEnClair();
  return true;
}

uint32_t TSourceUtilisateursBaseUTI::NumeroSuperUtilisateur() {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::NumeroSuperUtilisateur");
  TBaseXiUTI* base = Base();
  return base ? base->Utilisateurs()->NumeroSuperviseur() : 0;
}

uint32_t TSourceUtilisateursBaseUTI::NumeroInvite() {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::NumeroInvite");
  TBaseXiUTI* base = Base();
  return base ? base->Utilisateurs()->NumeroInvite() : 0;
}

TypeStatutConnection TSourceUtilisateursBaseUTI::StatutAutorise(uint32_t numero) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::StatutAutorise");
  TBaseXiUTI* base = Base();
  if (!Utilisateur(base, numero)) return AutoriseConsult;
  switch (base->NiveauAutorisationAffectation(numero)) {
    case GA_Admin:
    case GA_Modif:
      return AutoriseModif;
    case GA_ModifRestreinte:
      return AutoriseModifRestreinte;
    case GA_Consult:
      break;
  }
  return AutoriseConsult;
}

bool TSourceUtilisateursBaseUTI::EstAdministrateur(uint32_t numero) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::EstAdministrateur");
  TBaseXiUTI* base = Base();
  return Utilisateur(base, numero) && base->EstAdministrateur(numero);
}

bool TSourceUtilisateursBaseUTI::EstAffecte(uint32_t numero) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::EstAffecte");
  TBaseXiUTI* base = Base();
  if (!Utilisateur(base, numero)) return false;
  if (base->Utilisateurs()->EstSuperUtilisateur(numero)) return true;
  const uint32_t serveur = base->NumeroServeurDonneesCourant();
  return serveur != 0 && base->Affectations()->AffectationDe(numero, serveur) != 0;
}

bool TSourceUtilisateursBaseUTI::ConnexionAutorisee(uint32_t numero) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::ConnexionAutorisee");
  TBaseXiUTI* base = Base();
  if (!Utilisateur(base, numero)) return false;
  if (base->Utilisateurs()->EstSuperUtilisateur(numero)) return true;
  const uint32_t serveur = base->NumeroServeurDonneesCourant();
  TypeGroupeUtilisateurs groupe;
  if (serveur == 0 || base->Affectations()->LireGroupeDe(numero, serveur, groupe) == 0) return true;
  return groupe.ConnexionAutorisee[GCM_VESK];
}

std::function<bool()> TSourceUtilisateursBaseUTI::PreparerVerification(uint32_t numero,
                                                                       const TypeCredentiel& motDePasse) {
  plateforme::VerifierThreadPrincipal("TSourceUtilisateursBaseUTI::PreparerVerification");
  TypeMotDePasseChiffre recu;
  recu.FValeurChiffree = motDePasse.Valeur;
  recu.FModeComparaison = motDePasse.Mode;
  if (numero == 0) {
    return [factice = FFactice, recu = std::move(recu)] {
      (void)factice.MemeValeurQue(recu);
      return false;
    };
  }
  const TypeUtilisateur* u = Utilisateur(Base(), numero);
  if (!u || u->MotDePasse.EstVide() || recu.EstVide() || recu.Forme() != FMP_Reversible || !recu.FormeValide())
    return {};
  return [stocke = u->MotDePasse, recu = std::move(recu)] { return stocke.MemeValeurQue(recu); };
}

}  // namespace korvo
