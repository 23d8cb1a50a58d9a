#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"

#include <charconv>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(TRef<ISourceUtilisateurs> source, bool libererAZero)
    : TObjetInterfacable(libererAZero), FSource(std::move(source)) {
  Reinitialiser();
}

uint32_t TGestionUtilisateurConnecte::GetNumeroUtilisateur() {
  if (!FSource || FContexte.IdentUtilisateur == 0) return 0;
  return FSource->NumeroDIdent(FContexte.IdentUtilisateur);
}

uint32_t TGestionUtilisateurConnecte::GetIdentUtilisateurEffectif() {
  // A user known by an extended identity (a kind other than 0 with such an identity) acts under it; every other
  // user acts under its own identifier.
  return FContexte.GenreUtilisateur != 0 && FContexte.IdentEtendu != 0 ? FContexte.IdentEtendu
                                                                       : FContexte.IdentUtilisateur;
}

void TGestionUtilisateurConnecte::SetContexte(const TypeContexteUtilisateurConnecte& contexte) {
  FContexte = contexte;
  FLogin.clear();
  if (!FSource || contexte.IdentUtilisateur == 0) return;
  TypeUtilisateurConnexion utilisateur;
  const uint32_t numero = FSource->NumeroDIdent(contexte.IdentUtilisateur);
  if (numero != 0 && FSource->LireUtilisateur(numero, utilisateur)) FLogin = utilisateur.Login;
}

void TGestionUtilisateurConnecte::SetContexteUtilisateurInterne() {
  FContexte = {};
  FContexte.Statut = AutoriseModif;
  FLogin.clear();
  TypeUtilisateurConnexion utilisateur;
  const uint32_t numero = FSource ? FSource->NumeroSuperUtilisateur() : 0;
  if (numero != 0 && FSource->LireUtilisateur(numero, utilisateur)) {
    FContexte.IdentUtilisateur = utilisateur.Ident;
    FLogin = utilisateur.Login;
  }
}

void TGestionUtilisateurConnecte::Reinitialiser() {
  FContexte = {};
  FLogin.clear();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  if (!FSource || FContexte.IdentUtilisateur == 0) return false;
  TypeUtilisateurConnexion utilisateur;
  const uint32_t numero = FSource->NumeroDIdent(FContexte.IdentUtilisateur);
  return numero != 0 && FSource->LireUtilisateur(numero, utilisateur) &&
         utilisateur.GenreUtilisateur == GUC_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::Authentifier(const TypeCredentiel& login, const TypeCredentiel& motDePasse,
                                               uint32_t& numero, int32_t& code) {
  plateforme::VerifierThreadPrincipal("TGestionUtilisateurConnecte::Authentifier");
  numero = 0;
  code = kAuthentificationLoginInconnu;
  if (!FSource) return false;
  TypePreparationAuthentification preparation = PreparerAuthentification(*FSource, login, motDePasse);
  numero = preparation.Numero;
  code = preparation.Code;
  if (!preparation.Verification) return false;
  bool valide = false;
  try {
    valide = preparation.Verification();
  } catch (...) {
    JournaliserExceptionCourante("Reseau", "Vérification d'un mot de passe");
    valide = false;
  }
  code = valide ? kAuthentificationOk : kAuthentificationMotDePasseIncorrect;
  return valide;
}

TypePreparationAuthentification PreparerAuthentification(ISourceUtilisateurs& source, const TypeCredentiel& login,
                                                         const TypeCredentiel& motDePasse) {
  TypePreparationAuthentification preparation;
  std::string clair;
  if (!TexteCredentielLogin(login, clair) || clair.empty()) return preparation;
  const uint32_t numero = source.NumeroDeLogin(clair);
  TypeUtilisateurConnexion utilisateur;
  if (numero == 0 || !source.LireUtilisateur(numero, utilisateur)) return preparation;
  preparation.Numero = numero;
  preparation.Verification = source.PreparerVerification(numero, motDePasse);
  preparation.Code = preparation.Verification ? kAuthentificationOk : kAuthentificationMotDePasseIncorrect;
  return preparation;
}

TypeContexteUtilisateurConnecte ContexteDuClient(const TypeClientIP& client) {
  TypeContexteUtilisateurConnecte contexte;
  contexte.IdentConnexion = static_cast<int32_t>(client.IdentConnexion);
  contexte.IdentConnexionServeurDonnees = static_cast<int32_t>(client.IdentConnexionServeur);
  contexte.IdentConnexionControleur = static_cast<int32_t>(client.IdentConnexionServeur);
  contexte.Statut = client.Statut;
  contexte.GenreUtilisateur = client.GenreUtilisateur;
  contexte.IdentUtilisateur = client.IdentUtilisateur;
  uint32_t etendu = 0;
  const std::string& texte = client.IdentEtendu;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), etendu);
  contexte.IdentEtendu = erreur == std::errc() && fin == texte.data() + texte.size() ? etendu : 0;
  return contexte;
}

TContexteUtilisateurOrdre::TContexteUtilisateurOrdre(const TypeContexteUtilisateurConnecte& contexte)
    : FGestion(GetGestionUtilisateurConnecte()) {
  if (!FGestion) return;
  FSauvegarde = FGestion->GetContexte();
  FGestion->SetContexte(contexte);
}

TContexteUtilisateurOrdre::~TContexteUtilisateurOrdre() {
  if (FGestion) FGestion->SetContexte(FSauvegarde);
}

}  // namespace korvo
