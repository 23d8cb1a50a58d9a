#include "ServeurGraphique/Demarrage/ReglesFenetreLanceur.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"

namespace korvo {

TEtatFenetreLanceur EtatFenetreLanceur(const TEntreesFenetreLanceur& e) {
  TEtatFenetreLanceur r;
  const int etat = e.Etat;
  r.BtnControleurActif = etat >= EHS_ConnexionPrete && etat <= EHS_ServeurActif;
  r.JaugeVisible = etat >= EHS_EnRechercheDuControleur && etat <= EHS_ConnecteAuControleur;
  const bool connecte = etat > EHS_DeconnecteDuControleur;
  r.TitreNoir = connecte;
  r.LibelleConnecter =
      LireChaine(connecte ? ReglesFenetreLanceur_RS_SeDeconnecter : ReglesFenetreLanceur_RS_SeConnecter);
  // Exactly one of the three: the locked panel whatever the state; the settings while the link is down.
  if (e.Verrouille)
    r.Zone = TypeZoneFenetreLanceur::Verrouillee;
  else if (connecte && e.TcpConnecte)
    r.Zone = TypeZoneFenetreLanceur::Liste;
  else
    r.Zone = TypeZoneFenetreLanceur::Parametres;
  r.Titre = LireChaine(ReglesFenetreLanceur_RS_Serveur) + " " + LireChaine(ReglesFenetreLanceur_RS_Produit) + " - " +
            TexteEtatZkServeur(e.Etat);
  r.LibelleRecherche = LireChaine(e.TcpConnecte   ? ReglesFenetreLanceur_RS_ArreterConnexion
                                  : e.ClientActif ? ReglesFenetreLanceur_RS_ArreterRecherche
                                                  : ReglesFenetreLanceur_RS_RelancerConnexion);
  r.MotDePasseActif = e.TcpConnecte;
  r.ProfilsActifs = e.TcpConnecte;
  r.MiseAJourVisible = e.Lecteur;
  r.MiseAJourActive = r.BtnControleurActif;
  r.LibelleMajAuto =
      LireChaine(e.MajAutomatique ? ReglesFenetreLanceur_RS_DesactiverMajAuto : ReglesFenetreLanceur_RS_ActiverMajAuto);
  return r;
}

std::string BarreTitreLanceur(const std::string& texteVersion, const std::string& utilisateur) {
  if (utilisateur.empty()) return texteVersion;
  return texteVersion + " - " + utilisateur + " " + LireChaine(ReglesFenetreLanceur_RS_Connecte);
}

bool FermetureAvecControleAcces(TypeEtatZkServeur etat) {
  return etat >= EHS_ConnexionPrete && etat <= EHS_ServeurActif;
}

bool QuestionErreurSocket(TypeGenreErreurSocket genre, int32_t code, TMessageFenetreLanceur& question) {
  const TChaineRessource* titre = &ReglesFenetreLanceur_RS_ErreurReseau;
  const TChaineRessource* texte = &ReglesFenetreLanceur_RS_PlusAccessible;
  switch (genre) {
    case GES_Lecture:
    case GES_Ecriture:
      titre = &ReglesFenetreLanceur_RS_ConnexionInterrompue;
      break;
    case GES_Connexion:
      titre = &ReglesFenetreLanceur_RS_ConnexionImpossible;
      texte = &ReglesFenetreLanceur_RS_Introuvable;
      break;
    default:
      break;
  }
  question.Titre = LireChaine(*titre);
  question.Texte = Format(LireChaine(*texte), {code}) + "\r\n\r\n" + LireChaine(ReglesFenetreLanceur_RS_Reessayer);
  question.DelaiMs = kDelaiQuestionErreurSocketMs;
  return true;
}

TypeEtatZkServeur EtatApresErreurSocket(int32_t reponse) {
  constexpr int32_t kReponseNon = 7;
  return reponse == kReponseNon ? EHS_SuspendreRecherche : EHS_DeconnecteDuControleur;
}

bool MessageReponseLogin(uint8_t code, bool service, TMessageFenetreLanceur& message) {
  message = {};
  if (code == LoginRefuse) {
    message.Texte = LireChaine(ReglesFenetreLanceur_RS_SuperviseurConnecte);
    return true;
  }
  if (code != MotDePasseIncorrect && code != LoginInconnu) return false;
  message.Titre = LireChaine(ReglesFenetreLanceur_RS_EchecIdentification);
  message.Texte = LireChaine(ReglesFenetreLanceur_RS_CausesIdentification);
  if (service) message.Texte += "\r\n" + LireChaine(ReglesFenetreLanceur_RS_ServiceMalEnregistre);
  return true;
}

TMessageFenetreLanceur MessageVersionIncompatible(const std::string& applicationControleur, const std::string& produit,
                                                  const std::string& versionControleur,
                                                  const std::string& versionProgramme) {
  // The controller's record names the product in capitals: compared without case.
  if (!EgalesSansCasse(applicationControleur, produit))
    return {Format(LireChaine(ReglesFenetreLanceur_RS_ConnexionAutreApplication), {applicationControleur}),
            LireChaine(ReglesFenetreLanceur_RS_VerifierParametres), kDelaiMessageControleurMs};
  return {LireChaine(ReglesFenetreLanceur_RS_ConnexionImpossible),
          Format(LireChaine(ReglesFenetreLanceur_RS_VersionsIncompatibles), {versionControleur, versionProgramme}),
          kDelaiMessageControleurMs};
}

bool MessageDeconnexionApplicatif(TypeModeDeconnexionApplicatif mode, TMessageFenetreLanceur& message,
                                  bool& suspendre) {
  message = {};
  suspendre = mode == MDA_Exclusion;
  if (mode == MDA_DeconnexionParAdministrateur) {
    message = {{}, LireChaine(ReglesFenetreLanceur_RS_InterrompueParAdministrateur), kDelaiMessageCourtMs};
    return true;
  }
  if (mode != MDA_Exclusion) return false;
  message = {LireChaine(ReglesFenetreLanceur_RS_TitreAccesSuspendu), LireChaine(ReglesFenetreLanceur_RS_AccesSuspendu),
             kDelaiMessageControleurMs};
  return true;
}

TMessageFenetreLanceur MessageMauvaisFormat(const std::string& texteVersion) {
  return {LireChaine(ReglesFenetreLanceur_RS_ConnexionImpossible),
          Format(LireChaine(ReglesFenetreLanceur_RS_ControleurIncompatible), {texteVersion}), kDelaiMessageCourtMs};
}

}  // namespace korvo
