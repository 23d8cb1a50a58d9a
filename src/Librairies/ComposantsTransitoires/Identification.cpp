#include "Librairies/ComposantsTransitoires/Identification.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

TypeLoginChiffre& DernierLoginUtilise() {
  static TypeLoginChiffre login;
  return login;
}

int32_t VerifierIdentite(const std::string& ALogin, const std::string& AMotDePasse, bool ASansControleAcces,
                         uint32_t& AUtilisateur) {
  AUtilisateur = 0;
  TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
  if (!connecte) return kAuthentificationLoginInconnu;
  TypeLoginChiffre login;
  login.Affecter(ALogin);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Affecter(AMotDePasse);
  uint32_t numero = 0;
  int32_t code = kAuthentificationLoginInconnu;
  const bool valide = connecte->Authentifier({login.ValeurChiffree(), login.ModeComparaison()},
                                             {motDePasse.FValeurChiffree, motDePasse.FModeComparaison}, numero, code);
  motDePasse.Vider();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  if (!valide || !utilisateurs || !utilisateurs->ArticleExiste(numero))
    return code == kAuthentificationOk ? kAuthentificationLoginInconnu : code;
  if (!ASansControleAcces && !IdentifiantServeurDonneesCourant().empty()) {
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    if (!affectations || !affectations->AAccesAuServeur(numero, NumeroServeurDonneesCourant()))
      return kIdentificationSansProfil;
  }
  AUtilisateur = numero;
  return kAuthentificationOk;
}

uint32_t BoucleIdentification(TSaisieIdentification AInitiale, bool ASansControleAcces, bool AMemoriser,
                              bool AAutoLogin, const TSaisirIdentification& ASaisir, uint32_t& AUtilisateur) {
  AUtilisateur = 0;
  TSaisieIdentification saisie = std::move(AInitiale);
  int32_t essais = 0;
  while (essais < kEssaisIdentification) {
    if (!AAutoLogin && (!ASaisir || !ASaisir(saisie))) return 0;
    const std::string login = Rogner(saisie.Login);
    if (login.empty() && !AAutoLogin) continue;
    uint32_t numero = 0;
    const int32_t code = login.empty() ? kAuthentificationLoginInconnu
                                       : VerifierIdentite(login, saisie.MotDePasse, ASansControleAcces, numero);
    TypeUtilisateur utilisateur;
    if (code == kAuthentificationOk && GetXiUtilisateur()->LireArticle(numero, utilisateur)) {
      AUtilisateur = numero;
      if (AMemoriser) DernierLoginUtilise() = utilisateur.LoginUtilisateur;
      if (TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte()) {
        TypeContexteUtilisateurConnecte contexte = connecte->GetContexte();
        contexte.IdentUtilisateur = utilisateur.Ident;
        contexte.GenreUtilisateur = static_cast<uint8_t>(utilisateur.GenreUtilisateur);
        connecte->SetContexte(contexte);
      }
      return utilisateur.Ident;
    }
    AfficherMessageSimple(
        true,
        LireChaine(code == kIdentificationSansProfil ? Identification_RS_SansProfil : Identification_RS_Incorrect), "",
        GenreMessageInformation, BoutonFermer);
    ++essais;
  }
  return 0;
}

bool DroitsConfirmation(uint32_t AUtilisateur, const std::string& APlanning, uint8_t AGenre) {
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  TypeUtilisateur utilisateur;
  if (!utilisateurs || !utilisateurs->LireArticle(AUtilisateur, utilisateur)) return false;
  if (utilisateur.GenreUtilisateur == GU_SuperUtilisateur) return true;
  const TChaineRessource* refus = nullptr;
  if (AGenre == 1) {
    TXiServeurDonnees* serveurs = GetXiServeurDonnees();
    TXiAffectationUtilisateur* affectations = GetXiAffectationUtilisateur();
    TypeGroupeUtilisateurs groupe;
    const uint32_t serveur = serveurs ? serveurs->NumeroDeNomSysteme(APlanning) : 0;
    if (!affectations || affectations->LireGroupeDe(AUtilisateur, serveur, groupe) == 0)
      refus = &Identification_RS_AucuneAutorisation;
    else if (groupe.Autorisations != GA_Admin)
      refus = &Identification_RS_AutorisationsInsuffisantes;
  } else if (AGenre == 2) {
    if (!utilisateur.AdminPotentiel) refus = &Identification_RS_PasAdministrateur;
  } else {
    return false;
  }
  if (!refus) return true;
  AfficherMessageSimple(true, LireChaine(*refus), "", GenreMessageInformation, BoutonFermer);
  return false;
}

}  // namespace korvo
