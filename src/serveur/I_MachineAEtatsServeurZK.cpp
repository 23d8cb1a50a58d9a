#include "serveur/I_MachineAEtatsServeurZK.h"

namespace korvo {

std::string NomEtatZkServeur(TypeEtatZkServeur etat) {
  switch (etat) {
    case EHS_SuspendreRecherche:
      return "EHS_SuspendreRecherche";
    case EHS_RechercheSuspendue:
      return "EHS_RechercheSuspendue";
    case EHS_DeconnecteDuControleur:
      return "EHS_DeconnecteDuControleur";
    case EHS_EnRechercheDuControleur:
      return "EHS_EnRechercheDuControleur";
    case EHS_ControleurTrouve:
      return "EHS_ControleurTrouve";
    case EHS_EnCoursDeConnexion:
      return "EHS_EnCoursDeConnexion";
    case EHS_ConnecteAuControleur:
      return "EHS_ConnecteAuControleur";
    case EHS_ConnexionPrete:
      return "EHS_ConnexionPrete";
    case EHS_ServeurDonneesCharge:
      return "EHS_ServeurDonneesCharge";
    case EHS_EnCoursDeSaisieDuLogin:
      return "EHS_EnCoursDeSaisieDuLogin";
    case EHS_LoginSaisi:
      return "EHS_LoginSaisi";
    case EHS_EnCoursDeLogin:
      return "EHS_EnCoursDeLogin";
    case EHS_Logue:
      return "EHS_Logue";
    case EHS_BaseAFermer:
      return "EHS_BaseAFermer";
    case EHS_SansBase:
      return "EHS_SansBase";
    case EHS_EnCoursDeChargementBase:
      return "EHS_EnCoursDeChargementBase";
    case EHS_BaseChargee:
      return "EHS_BaseChargee";
    case EHS_ServeurInactif:
      return "EHS_ServeurInactif";
    case EHS_EnCoursDActivation:
      return "EHS_EnCoursDActivation";
    case EHS_EnCoursDeReactivation:
      return "EHS_EnCoursDeReactivation";
    case EHS_ServeurActif:
      return "EHS_ServeurActif";
  }
  return "EHS_?" + std::to_string(static_cast<int>(etat));
}

uint8_t PhaseEtatZkServeur(TypeEtatZkServeur etat) {
  if (etat < EHS_ServeurDonneesCharge) return 0;
  return etat <= EHS_ServeurInactif ? 1 : 2;
}

TypeEtatServeur EtatServeurDeEtatZk(TypeEtatZkServeur etat) {
  static constexpr TypeEtatServeur kParPhase[] = {ES_Arrete, ES_Lance, ES_EnService};
  return kParPhase[PhaseEtatZkServeur(etat)];
}

std::string TexteEtatZkServeur(TypeEtatZkServeur etat) {
  if (etat == EHS_EnRechercheDuControleur || etat == EHS_EnCoursDeConnexion)
    return LireChaine(MachineAEtatsServeurZK_RS_EnRecherche);
  if (etat >= EHS_ConnexionPrete) return LireChaine(MachineAEtatsServeurZK_RS_Connecte);
  return LireChaine(MachineAEtatsServeurZK_RS_Deconnecte);
}

}  // namespace korvo
