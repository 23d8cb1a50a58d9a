#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"

namespace korvo {

namespace {
constexpr TDeclOption Declarations[] = {
    {"Debug", "active le mode de debug", "debug"},
    {"AutoriserMdpSPRVide", "autorise un mot de passe vide pour SPR", "autoriser_mdpSPR_vide"},
    {"TraceTacheAutoCompactageBase", "active les traces de la tache de compactage", "tracetacheauto.compactagebase"},
    {"TraceTacheAutoNiveauArchivageBase", "Niveau des traces de la tache d'archivage (1 = normal, 2 = détaillé",
     "tracetacheauto.niveauarchivagebase"},
    {"TraceTacheAutoNiveauSauvegardeBase", "Niveau des traces de la tache de sauvegarde (1 = normal, 2 = détaillé",
     "tracetacheauto.niveausauvegardebase"},
    {"AutoriserMotDePasseAdminVide", "supprime le contrôle sur la taille du mot de passe administrateur",
     "autoriser_motdepasseadminvide"},
    {"DemandeExportSTSUrlTestActive", "utiliser l'adresse de test de la demande d'export vers STS",
     "demandeexportsts.urltestactive"},
    {"DemandeExportSTSUrlTest", "adresse de test de la demande d'export vers STS", "demandeexportsts.urltest"},
    {"DemandeExportENTUrlTestActive", "utiliser l'adresse de test de la demande d'export vers l'ENT",
     "demandeexportent.urltestactive"},
    {"DemandeExportENTUrlTest", "adresse de test de la demande d'export vers l'ENT", "demandeexportent.urltest"},
    {"MajAutoServiceWebActif", "activation de la MAJ Auto par service web (Si =False, alors VarIveVIV)",
     "majautoserviceweb.actif"},
    {"MajAutoServiceWebTestServeurMaj", "activation du serveur-test d'install des MAJ",
     "majautoserviceweb.testserveurmaj"},
    {"MajAutoServiceWebUrlTestActive", "activation url de test du service web de MAJ Automatique",
     "majautoserviceweb.urltestactive"},
    {"MajAutoServiceWebUrlTest", "url de test du service web de MAJ Automatique", "majautoserviceweb.urltest"},
    {"MajAutoServiceWebTimerSleep", "Temps (en ms) que l'application va mettre pour quitter",
     "majautoserviceweb.timersleep"},
    {"InfosDynServiceWebUrlTestActive", "activation url de test du service web des infos dynamiques",
     "infosdynserviceweb.urltestactive"},
    {"InfosDynServiceWebUrlTest", "url de test du service web des infos dynamiques", "infosdynserviceweb.urltest"},
    {"SMSEnvoyer", "Désactiver cette option pour tests", "SMS.Envoyer"},
    {"SMSTracerEnvoi", "Tracer la requête émise", "SMS.TracerEnvoi"},
    {"SMSTracerReponse", "Tracer la réponse", "SMS.TracerReponse"},
    {"SMSModeTest", "Utiliser le serveur sms de test", "SMS.ModeTest"},
    {"SMSNomServeurTest", "Nom du Serveur SMS de test", "SMS.NomServeurTest"},
    {"SMSPortServeurTest", "Port du Serveur SMS de test", "SMS.PortServeurTest"},
    {"SMSVersionGestionnaireSMS", "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)",
     "SMS.VersionGestionnaireSMS"},
    {"VerifRegistreMenuKorvo",
     "Spécifie s'il faut vérifier dans le registre Windows qu'on peut afficher le menu korvo"},
    {"NotifiantReseauSeuil", "Seuil de déclenchement d'envoi des notifications", "NotifiantReseau.Seuil"},
    {"NotifiantReseauNbNotifications", "Nombre de notifications simultanné", "NotifiantReseau.NbNotifications"},
    {"ServeurHttpTracesThreadEcoute", "", "serveurhttp.TracesThreadEcoute"},
    {"ServeurHttpSddlListeReservationsUrl", "Affiche le contenu SDDL dans la liste des réservations d'URL",
     "serveurhttp.SddlListeReservationsUrl"},
    {"SauvegardeServeurChangementInterdit",
     "Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus",
     "sauvegardeserveur.changementinterdit"},
    {"SauvegardeServeurEnMinutes", "fréquence sauvegarde en minutes", "sauvegardeserveur.enminutes"},
    {"UrlExportAutoHebergement",
     "Url de test d'esport automatique vers Taviron hébergé (vide pour utiliser celle de prod)"}};
}  // namespace

TypeOptionsCommunProduits& OptionsCommunProduits() {
  static TypeOptionsCommunProduits options;
  return options;
}

void ReinitialiserOptionsCommunProduits() { OptionsCommunProduits() = TypeOptionsCommunProduits{}; }

std::span<const TDeclOption> DeclOptions(const TypeOptionsCommunProduits*) { return Declarations; }

}  // namespace korvo
