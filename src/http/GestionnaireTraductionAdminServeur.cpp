#include "http/GestionnaireTraductionAdminServeur.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// The console's texts; a text that several keys share is one resource string.
KORVO_RS(GestionnaireTraductionAdminServeur, OngletDemarrer, "Démarrer");
KORVO_RS(GestionnaireTraductionAdminServeur, OngletSauvegardes, "Sauvegardes");
KORVO_RS(GestionnaireTraductionAdminServeur, OngletSuiviConnexions, "Suivi des connexions");
KORVO_RS(GestionnaireTraductionAdminServeur, OngletAutresBases, "Autres bases");
KORVO_RS(GestionnaireTraductionAdminServeur, OngletHistorique, "Historique");
KORVO_RS(GestionnaireTraductionAdminServeur, OngletSecurite, "Sécurité");
KORVO_RS(GestionnaireTraductionAdminServeur, HintDemarrer, "Comment héberger ma base ?");
KORVO_RS(GestionnaireTraductionAdminServeur, HintSauvegardes, "Paramétrer les sauvegardes et les archives de la base");
KORVO_RS(GestionnaireTraductionAdminServeur, HintSuiviConnexions, "Voir les postes connectés au serveur");
KORVO_RS(GestionnaireTraductionAdminServeur, HintAutresBases, "Gérer les bases archivées, sauvegardées et transférées");
KORVO_RS(GestionnaireTraductionAdminServeur, HintHistorique, "Consulter l'historique des opérations d'administration");
KORVO_RS(GestionnaireTraductionAdminServeur, HintSecurite, "Gérer la sécurité des connexions au serveur");
KORVO_RS(GestionnaireTraductionAdminServeur, MdpSaisie, "Saisie du mot de passe (entre %d et %d caractères) :");
KORVO_RS(GestionnaireTraductionAdminServeur, MdpConfirmation, "Confirmation du mot de passe :");
KORVO_RS(GestionnaireTraductionAdminServeur, MdpSaisieIncorrecte,
         "Le mot de passe doit contenir entre %d et %d caractères");
KORVO_RS(GestionnaireTraductionAdminServeur, MdpDifferents, "Les deux mots de passe saisis sont différents.");
KORVO_RS(GestionnaireTraductionAdminServeur, ErreurBaseExplicatif, "La base courante n'a pas pu être chargée.");
KORVO_RS(GestionnaireTraductionAdminServeur, ErreurBaseChoixTitre, "Que souhaitez-vous faire ?");
KORVO_RS(GestionnaireTraductionAdminServeur, ErreurBaseChoix1, "Charger la dernière sauvegarde de la base");
KORVO_RS(GestionnaireTraductionAdminServeur, ErreurBaseChoix2, "Charger une autre base");
KORVO_RS(GestionnaireTraductionAdminServeur, ErreurBaseChoix3, "Créer une nouvelle base");
KORVO_RS(GestionnaireTraductionAdminServeur, QuelquesMinutes, "Cette opération peut prendre quelques minutes.");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreRecupererBase, "Héberger une base existante");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreRecupererBase1, "1. Préparer la base");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionRecupererBase1,
         "Sur le client %s connecté à la base, générez les fichiers pour l'hébergement :");
KORVO_RS(GestionnaireTraductionAdminServeur, CommandeRecupererBase1,
         "Fichier > HEBERGEMENT DE %s > Générer les fichiers pour l'hébergement.");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreRecupererBase2, "2. Transférer la base");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionRecupererBase2,
         "Depuis cette console, transférez vers le serveur le fichier généré à l'étape précédente :");
KORVO_RS(GestionnaireTraductionAdminServeur, CommandeRecupererBase2, "Autres bases > Transférer une base");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreRecupererBase3, "3. Mettre la base en service");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionRecupererBase3,
         "Sélectionnez la base transférée, puis mettez-la en service :");
KORVO_RS(GestionnaireTraductionAdminServeur, MettreEnService, "Mettre en service");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreRecupererBase4, "4. Se connecter à la base hébergée");
KORVO_RS(GestionnaireTraductionAdminServeur, CommandeRecupererBase6,
         "Fichier > HEBERGEMENT DE %s > Se connecter à la base hébergée.");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreNouvelleBase, "Créer une nouvelle base");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreNouvelleBase1, "1. Créer la base");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionNouvelleBase1, "Depuis cette console, créez une base vide :");
KORVO_RS(GestionnaireTraductionAdminServeur, NouvelleBase, "Nouvelle base");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionNouvelleBase1bis,
         "Choisissez ensuite les jours ouvrés, la plage horaire et le pas horaire de la base.");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreNouvelleBase2, "2. Mettre la base en service");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionNouvelleBase2,
         "Définissez le mot de passe du SPR, puis mettez la base en service :");
KORVO_RS(GestionnaireTraductionAdminServeur, SousTitreNouvelleBase3, "3. Se connecter à la base");
KORVO_RS(GestionnaireTraductionAdminServeur, InstructionNouvelleBase3,
         "Connectez-vous à la base depuis un client %s avec le compte du SPR.");
KORVO_RS(GestionnaireTraductionAdminServeur, Guide, "Consulter le guide de l'hébergement");
KORVO_RS(GestionnaireTraductionAdminServeur, Renommer, "Renommer");
KORVO_RS(GestionnaireTraductionAdminServeur, Creer, "Créer");
KORVO_RS(GestionnaireTraductionAdminServeur, Annuler, "Annuler");
KORVO_RS(GestionnaireTraductionAdminServeur, ArreterServeur, "Arrêter le serveur");
KORVO_RS(GestionnaireTraductionAdminServeur, PreparerRentree, "Préparer la rentrée");
KORVO_RS(GestionnaireTraductionAdminServeur, TitrePreparerRentree, "Préparation de la rentrée");
KORVO_RS(
    GestionnaireTraductionAdminServeur, MessagePreparerRentree,
    "La base de la nouvelle année sera créée à partir de la base courante, qui sera archivée. Voulez-vous continuer ?");
KORVO_RS(GestionnaireTraductionAdminServeur, MessagePatience, "Opération en cours, veuillez patienter...");
KORVO_RS(GestionnaireTraductionAdminServeur, FichierDejaExistantAvecDate,
         "Un fichier de ce nom existe déjà (enregistré le #1).");
KORVO_RS(GestionnaireTraductionAdminServeur, MessageSucces, "L'opération a été effectuée avec succès.");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreFenetreSaisieMdpSPR, "Mot de passe du SPR");
KORVO_RS(GestionnaireTraductionAdminServeur, MotDePasseNonValide, "Le mot de passe saisi n'est pas valide.");
KORVO_RS(GestionnaireTraductionAdminServeur, FichierExistant, "Une base de ce nom existe déjà.");
KORVO_RS(GestionnaireTraductionAdminServeur, BaseCourante, "Base courante");
KORVO_RS(GestionnaireTraductionAdminServeur, EnService, "En service");
KORVO_RS(GestionnaireTraductionAdminServeur, HorsService, "Hors service");
KORVO_RS(GestionnaireTraductionAdminServeur, CreeeLe, "Créée le");
KORVO_RS(GestionnaireTraductionAdminServeur, DerniereSaisieLe, "Dernière saisie le");
KORVO_RS(GestionnaireTraductionAdminServeur, Aucune, "Aucune");
KORVO_RS(GestionnaireTraductionAdminServeur, NomBaseInvalide, "Le nom de la base n'est pas valide.");
KORVO_RS(GestionnaireTraductionAdminServeur, AucuneBaseChargee, "Aucune base chargée");
KORVO_RS(GestionnaireTraductionAdminServeur, DetailBaseImpossible, "Le détail de la base n'est pas disponible.");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreRessources, "Ressources");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreScolarite, "Scolarité");
KORVO_RS(GestionnaireTraductionAdminServeur, VieScolaire, "Vie scolaire");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreVesk, "Emploi du temps");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreEtudiants, "Étudiants");
KORVO_RS(GestionnaireTraductionAdminServeur, Operations, "Opérations");
KORVO_RS(GestionnaireTraductionAdminServeur, DetailDe, "Détail de");
KORVO_RS(GestionnaireTraductionAdminServeur, ConstruiteLe, "Construite le");
KORVO_RS(GestionnaireTraductionAdminServeur, Matieres, "matières");
KORVO_RS(GestionnaireTraductionAdminServeur, Devoirs, "devoirs");
KORVO_RS(GestionnaireTraductionAdminServeur, Notes, "notes");
KORVO_RS(GestionnaireTraductionAdminServeur, Appreciations, "appréciations");
KORVO_RS(GestionnaireTraductionAdminServeur, Orientations, "orientations");
KORVO_RS(GestionnaireTraductionAdminServeur, Retards, "retards");
KORVO_RS(GestionnaireTraductionAdminServeur, AnciensEleves, "anciens étudiants");
KORVO_RS(GestionnaireTraductionAdminServeur, Suivis, "suivis");
KORVO_RS(GestionnaireTraductionAdminServeur, DocsJoints, "documents joints");
KORVO_RS(GestionnaireTraductionAdminServeur, Cdt, "cahiers de textes");
KORVO_RS(GestionnaireTraductionAdminServeur, Sanctions, "sanctions");
KORVO_RS(GestionnaireTraductionAdminServeur, Punitions, "punitions");
KORVO_RS(GestionnaireTraductionAdminServeur, Tds, "TD");
KORVO_RS(GestionnaireTraductionAdminServeur, Options, "options");
KORVO_RS(GestionnaireTraductionAdminServeur, Salles, "salles");
KORVO_RS(GestionnaireTraductionAdminServeur, Sites, "sites");
KORVO_RS(GestionnaireTraductionAdminServeur, Parents, "parents");
KORVO_RS(GestionnaireTraductionAdminServeur, Cours, "cours");
KORVO_RS(GestionnaireTraductionAdminServeur, Modules, "modules");
KORVO_RS(GestionnaireTraductionAdminServeur, Cursus, "cursus");
KORVO_RS(GestionnaireTraductionAdminServeur, Demandes, "demandes de réservation");
KORVO_RS(GestionnaireTraductionAdminServeur, Programmes, "programmes");
KORVO_RS(GestionnaireTraductionAdminServeur, BasesArchiveesEtSauvegardees, "Bases archivées et sauvegardées");
KORVO_RS(GestionnaireTraductionAdminServeur, BasesTransferees, "Bases transférées");
KORVO_RS(GestionnaireTraductionAdminServeur, AnciennesBasesCourantes, "Anciennes bases courantes");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreRemplacementImpossible,
         "Remplacement de la base courante impossible");
KORVO_RS(GestionnaireTraductionAdminServeur, RemplacementBaseCorrompue,
         "La base sélectionnée est endommagée : elle ne peut pas remplacer la base courante.");
KORVO_RS(GestionnaireTraductionAdminServeur, RemplacementImpossible,
         "La base courante ne peut pas être remplacée pour le moment.");
KORVO_RS(GestionnaireTraductionAdminServeur, ConfirmationRemplacement,
         "La base courante sera archivée puis remplacée par la base sélectionnée. Voulez-vous continuer ?");
KORVO_RS(GestionnaireTraductionAdminServeur, ConfirmationRemplacementSansBase,
         "La base sélectionnée deviendra la base courante. Voulez-vous continuer ?");
KORVO_RS(GestionnaireTraductionAdminServeur, RemplacerBaseCourante, "Remplacer la base courante");
KORVO_RS(GestionnaireTraductionAdminServeur, UtiliserCommeBaseCourante, "Utiliser comme base courante");
KORVO_RS(GestionnaireTraductionAdminServeur, RemplacerParArchive, "Remplacer la base courante par cette archive");
KORVO_RS(GestionnaireTraductionAdminServeur, RemplacerParSauvegarde, "Remplacer la base courante par cette sauvegarde");
KORVO_RS(GestionnaireTraductionAdminServeur, Supprimer, "Supprimer");
KORVO_RS(GestionnaireTraductionAdminServeur, Nom, "Nom");
KORVO_RS(GestionnaireTraductionAdminServeur, Date, "Date");
KORVO_RS(GestionnaireTraductionAdminServeur, Type, "Type");
KORVO_RS(GestionnaireTraductionAdminServeur, DateTypee, "Date (#1)");
KORVO_RS(GestionnaireTraductionAdminServeur, Taille, "Taille");
KORVO_RS(GestionnaireTraductionAdminServeur, AfficherListe, "Afficher la liste");
KORVO_RS(GestionnaireTraductionAdminServeur, MasquerListe, "Masquer la liste");
KORVO_RS(GestionnaireTraductionAdminServeur, MemoAncienneBase, "Ancienne base courante");
KORVO_RS(GestionnaireTraductionAdminServeur, Archive, "Archive");
KORVO_RS(GestionnaireTraductionAdminServeur, Sauvegarde, "Sauvegarde");
KORVO_RS(GestionnaireTraductionAdminServeur, MemoTransfert, "Base transférée");
KORVO_RS(GestionnaireTraductionAdminServeur, NouvelleBaseExplicatif, "Saisissez le nom de la nouvelle base :");
KORVO_RS(GestionnaireTraductionAdminServeur, NouvelleBaseRemplacement,
         "La nouvelle base remplacera la base courante, qui sera archivée.");
KORVO_RS(GestionnaireTraductionAdminServeur, NomSaisiIncorrect, "Le nom saisi n'est pas valide.");
KORVO_RS(GestionnaireTraductionAdminServeur, SuccesTransfert, "Le transfert de la base a été effectué avec succès.");
KORVO_RS(GestionnaireTraductionAdminServeur, EchecSelection, "Veuillez sélectionner un fichier de base.");
KORVO_RS(GestionnaireTraductionAdminServeur, EchecTransfert, "Le transfert de la base a échoué.");
KORVO_RS(GestionnaireTraductionAdminServeur, Evenement, "Événement");
KORVO_RS(GestionnaireTraductionAdminServeur, Succes, "Succès");
KORVO_RS(GestionnaireTraductionAdminServeur, FichierDejaExistant, "Fichier déjà existant");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoCreationBase, "Création de la base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoMiseEnService, "Mise en service de la base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoArretServeur, "Arrêt du serveur");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoRemplacement, "Remplacement de la base courante par #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoRemplacementParNouvelle,
         "Remplacement de la base courante par la nouvelle base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoNouvelleBase, "Nouvelle base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoChargerBase, "Chargement de la base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoTransfert, "Transfert de la base #1 vers le serveur");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoTelechargement, "Téléchargement de la base #1");
KORVO_RS(GestionnaireTraductionAdminServeur, HistoRenommage, "Renommage de la base #1 en #2");
KORVO_RS(GestionnaireTraductionAdminServeur, AucunEvenement, "Aucun événement");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreHistorique, "Historique des opérations d'administration");
KORVO_RS(GestionnaireTraductionAdminServeur, Precedent, "Précédent");
KORVO_RS(GestionnaireTraductionAdminServeur, Suivant, "Suivant");
KORVO_RS(GestionnaireTraductionAdminServeur, AucunClientConnecte, "Aucun client connecté");
KORVO_RS(GestionnaireTraductionAdminServeur, ServeurInactif, "Le serveur est inactif.");
KORVO_RS(GestionnaireTraductionAdminServeur, Poste, "Poste");
KORVO_RS(GestionnaireTraductionAdminServeur, Code, "Code");
KORVO_RS(GestionnaireTraductionAdminServeur, Utilisateur, "Utilisateur");
KORVO_RS(GestionnaireTraductionAdminServeur, EtatConnexion, "État");
KORVO_RS(GestionnaireTraductionAdminServeur, Base, "Base");
KORVO_RS(GestionnaireTraductionAdminServeur, Mode, "Mode");
KORVO_RS(GestionnaireTraductionAdminServeur, Duree, "Durée");
KORVO_RS(GestionnaireTraductionAdminServeur, DeconnexionAutoMessage,
         "Les clients inactifs sont déconnectés automatiquement après #1 minutes.");
KORVO_RS(GestionnaireTraductionAdminServeur, DeconnexionAutoCommande, "Modifier le délai de déconnexion automatique");
KORVO_RS(GestionnaireTraductionAdminServeur, TitreSuiviConnexions, "Suivi des connexions");
KORVO_RS(GestionnaireTraductionAdminServeur, ChoixBase, "Base :");
KORVO_RS(GestionnaireTraductionAdminServeur, Connecte, "Connecté");
KORVO_RS(GestionnaireTraductionAdminServeur, ChargementEnCours, "Chargement en cours");
KORVO_RS(GestionnaireTraductionAdminServeur, ConnecteModeExclusif, "Connecté en mode exclusif");
KORVO_RS(GestionnaireTraductionAdminServeur, ConnexionEnCours, "Connexion en cours");
KORVO_RS(GestionnaireTraductionAdminServeur, ConsultationTemporaire, "Consultation temporaire");
KORVO_RS(GestionnaireTraductionAdminServeur, Relais, "Relais");
KORVO_RS(GestionnaireTraductionAdminServeur, RelaisSansConnexion, "Relais (aucune connexion)");
KORVO_RS(GestionnaireTraductionAdminServeur, RelaisUneConnexion, "Relais (1 connexion)");
KORVO_RS(GestionnaireTraductionAdminServeur, RelaisPlusieursConnexions, "Relais (#1 connexions)");
KORVO_RS(GestionnaireTraductionAdminServeur, InformationNonDisponible, "Information non disponible");
KORVO_RS(GestionnaireTraductionAdminServeur, AnneePrecedente, "Année précédente");
KORVO_RS(GestionnaireTraductionAdminServeur, Administratif, "Administratif");
KORVO_RS(GestionnaireTraductionAdminServeur, Enseignant, "Enseignant");
KORVO_RS(GestionnaireTraductionAdminServeur, Jours, "jours");
KORVO_RS(GestionnaireTraductionAdminServeur, Jour, "jour");
KORVO_RS(GestionnaireTraductionAdminServeur, Deconnecter, "Déconnecter");
KORVO_RS(GestionnaireTraductionAdminServeur, DeconnecterClientQuestion, "Confirmez-vous la déconnexion de #1 ?");
KORVO_RS(GestionnaireTraductionAdminServeur, DeconnecterServeurHttp, "Confirmez-vous la déconnexion de %s ?");
KORVO_RS(GestionnaireTraductionAdminServeur, DeconnecterRelais,
         "Confirmez-vous la déconnexion du relais et de toutes ses connexions ?");
KORVO_RS(GestionnaireTraductionAdminServeur, EchecDeconnexion, "La déconnexion a échoué.");
KORVO_RS(GestionnaireTraductionAdminServeur, SuccesDeconnexion, "La déconnexion a été effectuée.");
KORVO_RS(GestionnaireTraductionAdminServeur, ConnecteEnModification, "Connecté en modification");
KORVO_RS(GestionnaireTraductionAdminServeur, ConnecteEnConsultation, "Connecté en consultation");
KORVO_RS(GestionnaireTraductionAdminServeur, ViderListeNoire, "Vider la liste des adresses bloquées");
KORVO_RS(GestionnaireTraductionAdminServeur, FermerClient, "Fermer la connexion du client");
KORVO_RS(GestionnaireTraductionAdminServeur, SauvegardesTitre, "Sauvegardes");
KORVO_RS(GestionnaireTraductionAdminServeur, SauvegardesValeur, "Toutes les #1 heures");
KORVO_RS(GestionnaireTraductionAdminServeur, SauvegardesValeurSingulier, "Toutes les heures");
KORVO_RS(GestionnaireTraductionAdminServeur, SauvegardesMessage,
         "La base courante est sauvegardée à intervalle régulier ; seules les dernières sauvegardes sont conservées.");
KORVO_RS(GestionnaireTraductionAdminServeur, ArchivesTitre, "Archives");
KORVO_RS(GestionnaireTraductionAdminServeur, ArchivesValeur, "1 fois par jour sur #1 jours");
KORVO_RS(GestionnaireTraductionAdminServeur, ArchivesMessage,
         "La base courante est archivée une fois par jour ; les archives des derniers jours sont conservées.");
KORVO_RS(GestionnaireTraductionAdminServeur, Frequence, "Fréquence");
KORVO_RS(GestionnaireTraductionAdminServeur, MessageSauvegardes,
         "Les sauvegardes et les archives sont enregistrées dans le dossier des bases du serveur.");

constexpr auto kTexte = TypeGenreTraductionConsole::Texte;
constexpr auto kSurchargee = TypeGenreTraductionConsole::Surchargee;
constexpr auto kFormatProduit = TypeGenreTraductionConsole::FormatProduit;
constexpr auto kFormatLongueurs = TypeGenreTraductionConsole::FormatLongueursMdp;
constexpr auto kServeurHttp = TypeGenreTraductionConsole::ServeurHttp;
constexpr auto kFormatServeurHttp = TypeGenreTraductionConsole::FormatServeurHttp;

// The console's sets, each key without its set's prefix.
#define RS(Nom) &GestionnaireTraductionAdminServeur_RS_##Nom

constexpr TEntreeTraductionConsole kOnglets[] = {
    {"onglets", kTexte, RS(OngletDemarrer)},
    {"onglets", kTexte, RS(OngletSauvegardes)},
    {"onglets", kTexte, RS(OngletSuiviConnexions)},
    {"onglets", kTexte, RS(OngletAutresBases)},
    {"onglets", kTexte, RS(OngletHistorique)},
    {"onglets", kTexte, RS(OngletSecurite)},
    {"hint", kTexte, RS(HintDemarrer)},
    {"hint", kTexte, RS(HintSauvegardes)},
    {"hint", kTexte, RS(HintSuiviConnexions)},
    {"hint", kTexte, RS(HintAutresBases)},
    {"hint", kTexte, RS(HintHistorique)},
    {"hint", kTexte, RS(HintSecurite)},
};
constexpr TEntreeTraductionConsole kFenetreSaisieMdpSPR[] = {
    {"labelExplicatif", kSurchargee, nullptr},
    {"labelInputSaisieMdp", kFormatLongueurs, RS(MdpSaisie)},
    {"labelInputConfirmationMdp", kTexte, RS(MdpConfirmation)},
    {"messageSaisieIncorrecte", kFormatLongueurs, RS(MdpSaisieIncorrecte)},
    {"messageMdpDifferents", kTexte, RS(MdpDifferents)},
};
constexpr TEntreeTraductionConsole kFenetreInfoErreurBaseCourante[] = {
    {"labelExplicatif", kTexte, RS(ErreurBaseExplicatif)}, {"labelChoixTitre", kTexte, RS(ErreurBaseChoixTitre)},
    {"labelChoix1", kTexte, RS(ErreurBaseChoix1)},         {"labelChoix2", kTexte, RS(ErreurBaseChoix2)},
    {"labelChoix3", kTexte, RS(ErreurBaseChoix3)},
};
constexpr TEntreeTraductionConsole kPageDemarrage[] = {
    {"quelquesMinutes", kTexte, RS(QuelquesMinutes)},
    {"titreRecupererBase", kTexte, RS(TitreRecupererBase)},
    {"sousTitreRecupererBase1", kTexte, RS(SousTitreRecupererBase1)},
    {"instructionRecupererBase1", kFormatProduit, RS(InstructionRecupererBase1)},
    {"commandeRecupererBase1", kFormatProduit, RS(CommandeRecupererBase1)},
    {"sousTitreRecupererBase2", kTexte, RS(SousTitreRecupererBase2)},
    {"instructionRecupererBase2", kTexte, RS(InstructionRecupererBase2)},
    {"commandeRecupererBase2", kTexte, RS(CommandeRecupererBase2)},
    {"sousTitreRecupererBase3", kTexte, RS(SousTitreRecupererBase3)},
    {"instructionRecupererBase3", kTexte, RS(InstructionRecupererBase3)},
    {"commandeRecupererBase3", kTexte, RS(MettreEnService)},
    {"sousTitreRecupererBase4", kTexte, RS(SousTitreRecupererBase4)},
    {"commandeRecupererBase6", kFormatProduit, RS(CommandeRecupererBase6)},
    {"instructionRecupererBase6Deb", kSurchargee, nullptr},
    {"titreNouvelleBase", kTexte, RS(TitreNouvelleBase)},
    {"sousTitreNouvelleBase1", kTexte, RS(SousTitreNouvelleBase1)},
    {"instructionNouvelleBase1", kTexte, RS(InstructionNouvelleBase1)},
    {"commandeNouvelleBase1", kTexte, RS(NouvelleBase)},
    {"instructionNouvelleBase1bis", kTexte, RS(InstructionNouvelleBase1bis)},
    {"sousTitreNouvelleBase2", kTexte, RS(SousTitreNouvelleBase2)},
    {"instructionNouvelleBase2", kTexte, RS(InstructionNouvelleBase2)},
    {"commandeNouvelleBase2", kTexte, RS(MettreEnService)},
    {"sousTitreNouvelleBase3", kTexte, RS(SousTitreNouvelleBase3)},
    {"instructionNouvelleBase3", kFormatProduit, RS(InstructionNouvelleBase3)},
    {"guide", kTexte, RS(Guide)},
};
constexpr TEntreeTraductionConsole kZoneBase[] = {
    {"commandeRenommer", kTexte, RS(Renommer)},
    {"creer", kTexte, RS(Creer)},
    {"annuler", kTexte, RS(Annuler)},
    {"arreterServeur", kTexte, RS(ArreterServeur)},
    {"mettreEnService", kTexte, RS(MettreEnService)},
    {"preparerRentree", kTexte, RS(PreparerRentree)},
    {"titrePreparerRentree", kTexte, RS(TitrePreparerRentree)},
    {"messagePreparerRentree", kTexte, RS(MessagePreparerRentree)},
    {"messagePatience", kTexte, RS(MessagePatience)},
    {"reFichierDejaExistantAvecDate", kTexte, RS(FichierDejaExistantAvecDate)},
    {"messageSucces", kTexte, RS(MessageSucces)},
    {"titreFenetreSaisieMdpSPR", kTexte, RS(TitreFenetreSaisieMdpSPR)},
    {"messageMotDePasseNonValide", kTexte, RS(MotDePasseNonValide)},
};
constexpr TEntreeTraductionConsole kZoneNouvelleBase[] = {
    {"titreFenetreNouvelleBase", kTexte, RS(NouvelleBase)},
    {"creer", kTexte, RS(Creer)},
    {"annuler", kTexte, RS(Annuler)},
    {"nouvelleBase", kTexte, RS(NouvelleBase)},
    {"messageFichierExistant", kTexte, RS(FichierExistant)},
};
constexpr TEntreeTraductionConsole kObjetBaseCourante[] = {
    {"baseCourante", kTexte, RS(BaseCourante)},
    {"enService", kTexte, RS(EnService)},
    {"horsService", kTexte, RS(HorsService)},
    {"creeLe", kTexte, RS(CreeeLe)},
    {"derniereSaisieLe", kTexte, RS(DerniereSaisieLe)},
    {"aucune", kTexte, RS(Aucune)},
    {"messageNomBaseInvalide", kTexte, RS(NomBaseInvalide)},
};
constexpr TEntreeTraductionConsole kZoneBaseCouranteDetail[] = {
    {"aucuneBaseChargee", kTexte, RS(AucuneBaseChargee)},
    {"detailBaseImpossible", kTexte, RS(DetailBaseImpossible)},
    {"titreRessources", kTexte, RS(TitreRessources)},
    {"titreScolarite", kTexte, RS(TitreScolarite)},
    {"titreVieScolaire", kTexte, RS(VieScolaire)},
    {"titreVesk", kTexte, RS(TitreVesk)},
    {"titreEtudiants", kTexte, RS(TitreEtudiants)},
    {"operations", kTexte, RS(Operations)},
    {"detailDe", kTexte, RS(DetailDe)},
    {"construiteLe", kTexte, RS(ConstruiteLe)},
    {"derniereSaisieLe", kTexte, RS(DerniereSaisieLe)},
    {"professeurs", kSurchargee, nullptr},
    {"matieres", kTexte, RS(Matieres)},
    {"devoirs", kTexte, RS(Devoirs)},
    {"notes", kTexte, RS(Notes)},
    {"classes", kSurchargee, nullptr},
    {"groupes", kSurchargee, nullptr},
    {"appreciations", kTexte, RS(Appreciations)},
    {"orientations", kTexte, RS(Orientations)},
    {"retards", kTexte, RS(Retards)},
    {"eleves", kSurchargee, nullptr},
    {"anciensEleves", kTexte, RS(AnciensEleves)},
    {"absences", kSurchargee, nullptr},
    {"suivis", kTexte, RS(Suivis)},
    {"docsJoints", kTexte, RS(DocsJoints)},
    {"cdt", kTexte, RS(Cdt)},
    {"sanctions", kTexte, RS(Sanctions)},
    {"punitions", kTexte, RS(Punitions)},
    {"tds", kTexte, RS(Tds)},
    {"options", kTexte, RS(Options)},
    {"salles", kTexte, RS(Salles)},
    {"sites", kTexte, RS(Sites)},
    {"parents", kTexte, RS(Parents)},
    {"cours", kTexte, RS(Cours)},
    {"modules", kTexte, RS(Modules)},
    {"cursus", kTexte, RS(Cursus)},
    {"demandes", kTexte, RS(Demandes)},
    {"programmes", kTexte, RS(Programmes)},
};
constexpr TEntreeTraductionConsole kPageGestionBases[] = {
    {"basesArchiveesEtSauvegardees", kTexte, RS(BasesArchiveesEtSauvegardees)},
    {"baseTelechargees", kTexte, RS(BasesTransferees)},
    {"anciennesBasesCourantes", kTexte, RS(AnciennesBasesCourantes)},
    {"titreMessageRLBCImpossible", kTexte, RS(TitreRemplacementImpossible)},
    {"messageRLBCBaseCorrompue", kTexte, RS(RemplacementBaseCorrompue)},
    {"messageRLBCImpossible", kTexte, RS(RemplacementImpossible)},
    {"messageConfirmationRLBC", kTexte, RS(ConfirmationRemplacement)},
    {"messageConfirmationRLBCcasAucuneBaseChargee", kTexte, RS(ConfirmationRemplacementSansBase)},
    {"commandeRlbcCasBaseChargee", kTexte, RS(RemplacerBaseCourante)},
    {"commandeRlbcCasBaseNonChargee", kTexte, RS(UtiliserCommeBaseCourante)},
    {"commandeRlbcCasBaseChargeeArchive", kTexte, RS(RemplacerParArchive)},
    {"commandeRlbcCasBaseChargeeSauvegarde", kTexte, RS(RemplacerParSauvegarde)},
    {"commandeSupprimer", kTexte, RS(Supprimer)},
    {"nom", kTexte, RS(Nom)},
    {"date", kTexte, RS(Date)},
    {"type", kTexte, RS(Type)},
    {"dateTypee", kTexte, RS(DateTypee)},
    {"taille", kTexte, RS(Taille)},
};
constexpr TEntreeTraductionConsole kPageAffichageCategorieBases[] = {
    {"titleOuvrirDeployer", kTexte, RS(AfficherListe)},
    {"titleFermerDeployer", kTexte, RS(MasquerListe)},
    {"memoAncBase", kTexte, RS(MemoAncienneBase)},
    {"memoArchive", kTexte, RS(Archive)},
    {"memoSauvegarde", kTexte, RS(Sauvegarde)},
    {"memoTelechargement", kTexte, RS(MemoTransfert)},
    {"commandeRlbcCasBaseChargeeArchive", kTexte, RS(RemplacerParArchive)},
    {"commandeRlbcCasBaseChargeeSauvegarde", kTexte, RS(RemplacerParSauvegarde)},
};
constexpr TEntreeTraductionConsole kFenetreNouvelleBase[] = {
    {"labelExplicatif", kTexte, RS(NouvelleBaseExplicatif)},
    {"detailExplicatifRemplacementBase", kTexte, RS(NouvelleBaseRemplacement)},
    {"messageSaisieIncorrecte", kTexte, RS(NomSaisiIncorrect)},
};
constexpr TEntreeTraductionConsole kUpload[] = {
    {"succesTransfert", kTexte, RS(SuccesTransfert)},
    {"echecSelection", kTexte, RS(EchecSelection)},
    {"formatReponseIncorrect", kTexte, RS(EchecTransfert)},
};
constexpr TEntreeTraductionConsole kPageHistorique[] = {
    {"date", kTexte, RS(Date)},
    {"evenement", kTexte, RS(Evenement)},
    {"succes", kTexte, RS(Succes)},
    {"fichierDejaExistant", kTexte, RS(FichierDejaExistant)},
    {"succesCreationBase", kTexte, RS(HistoCreationBase)},
    {"miseEnService", kTexte, RS(HistoMiseEnService)},
    {"arretServeur", kTexte, RS(HistoArretServeur)},
    {"remplacementBaseCourante", kTexte, RS(HistoRemplacement)},
    {"remplacementBaseCouranteParNouvelle", kTexte, RS(HistoRemplacementParNouvelle)},
    {"nouvelleBase", kTexte, RS(HistoNouvelleBase)},
    {"chargerBase", kTexte, RS(HistoChargerBase)},
    {"upload", kTexte, RS(HistoTransfert)},
    {"download", kTexte, RS(HistoTelechargement)},
    {"renommage", kTexte, RS(HistoRenommage)},
    {"aucunEvenement", kTexte, RS(AucunEvenement)},
    {"titreBandeau", kTexte, RS(TitreHistorique)},
    {"precedent", kTexte, RS(Precedent)},
    {"suivant", kTexte, RS(Suivant)},
};
constexpr TEntreeTraductionConsole kPageSuiviConnexions[] = {
    {"aucunClientConnecte", kTexte, RS(AucunClientConnecte)},
    {"serveurInactif", kTexte, RS(ServeurInactif)},
    {"poste", kTexte, RS(Poste)},
    {"code", kTexte, RS(Code)},
    {"utilisateur", kTexte, RS(Utilisateur)},
    {"etatConnexion", kTexte, RS(EtatConnexion)},
    {"base", kTexte, RS(Base)},
    {"mode", kTexte, RS(Mode)},
    {"duree", kTexte, RS(Duree)},
    {"deconnexionAutoMessage", kTexte, RS(DeconnexionAutoMessage)},
    {"deconnexionAutoCommande", kTexte, RS(DeconnexionAutoCommande)},
    {"titre", kTexte, RS(TitreSuiviConnexions)},
    {"choixBase", kTexte, RS(ChoixBase)},
    {"connecte", kTexte, RS(Connecte)},
    {"chargementEnCours", kTexte, RS(ChargementEnCours)},
    {"connecteModeExclusif", kTexte, RS(ConnecteModeExclusif)},
    {"connexionEnCours", kTexte, RS(ConnexionEnCours)},
    {"consultationTemp", kTexte, RS(ConsultationTemporaire)},
    {"constTavironNet", kServeurHttp, nullptr},
    {"constRelais", kTexte, RS(Relais)},
    {"relaisSansConnexion", kTexte, RS(RelaisSansConnexion)},
    {"relaisUneConnexion", kTexte, RS(RelaisUneConnexion)},
    {"relaisPlusieursConnexions", kTexte, RS(RelaisPlusieursConnexions)},
    {"informationNonDisponible", kTexte, RS(InformationNonDisponible)},
    {"anneePrecedente", kTexte, RS(AnneePrecedente)},
    {"archive", kTexte, RS(Archive)},
    {"sauvegarde", kTexte, RS(Sauvegarde)},
    {"administratif", kTexte, RS(Administratif)},
    {"enseignant", kTexte, RS(Enseignant)},
    {"vieScolaire", kTexte, RS(VieScolaire)},
    {"jours", kTexte, RS(Jours)},
    {"jour", kTexte, RS(Jour)},
    {"deconnecter", kTexte, RS(Deconnecter)},
    {"deconnecterClientQuestion", kTexte, RS(DeconnecterClientQuestion)},
    {"deconnecterServeurHttp", kFormatServeurHttp, RS(DeconnecterServeurHttp)},
    {"deconnecterRelais", kTexte, RS(DeconnecterRelais)},
    {"echecDeconnexion", kTexte, RS(EchecDeconnexion)},
    {"succesDeconnexion", kTexte, RS(SuccesDeconnexion)},
    {"ConnecteEnModification", kTexte, RS(ConnecteEnModification)},
    {"ConnecteEnConsultation", kTexte, RS(ConnecteEnConsultation)},
};
constexpr TEntreeTraductionConsole kPageSecurite[] = {
    {"viderBlackList", kTexte, RS(ViderListeNoire)},
    {"fermerClient", kTexte, RS(FermerClient)},
};
constexpr TEntreeTraductionConsole kParamSauvegarde[] = {
    {"sauvegardesTitre", kTexte, RS(SauvegardesTitre)},
    {"sauvegardesValeur", kTexte, RS(SauvegardesValeur)},
    {"sauvegardesValeurSingulier", kTexte, RS(SauvegardesValeurSingulier)},
    {"sauvegardesMessage", kTexte, RS(SauvegardesMessage)},
    {"archivesTitre", kTexte, RS(ArchivesTitre)},
    {"archivesValeur", kTexte, RS(ArchivesValeur)},
    {"archivesMessage", kTexte, RS(ArchivesMessage)},
    {"frequence", kTexte, RS(Frequence)},
    {"message", kTexte, RS(MessageSauvegardes)},
};

constexpr TJeuTraductionsConsole kJeuxConsole[] = {
    {"onglets", kOnglets},
    {"fenetreSaisieMdpSPR", kFenetreSaisieMdpSPR},
    {"fenetreInfoErreurBaseCourante", kFenetreInfoErreurBaseCourante},
    {"pageDemarrage", kPageDemarrage},
    {"zoneBase", kZoneBase},
    {"zoneNouvelleBase", kZoneNouvelleBase},
    {"objetBaseCourante", kObjetBaseCourante},
    {"zoneBaseCouranteDetail", kZoneBaseCouranteDetail},
    {"pageGestionBases", kPageGestionBases},
    {"pageAffichageCategorieBases", kPageAffichageCategorieBases},
    {"fenetreNouvelleBase", kFenetreNouvelleBase},
    {"upload", kUpload},
    {"pageHistorique", kPageHistorique},
    {"pageSuiviConnexions", kPageSuiviConnexions},
    {"pageSecurite", kPageSecurite},
    {"paramSauvegarde", kParamSauvegarde},
};

#undef RS

}  // namespace

TGestionnaireTraductionAdminServeur::TGestionnaireTraductionAdminServeur(
    TDeclarationFichiersHttp* ADeclarationFichiersHttp, IInformationApplication* AInformationApplication)
    : TGestionnaireTraductionHttp(ADeclarationFichiersHttp), FInformationApplication(AInformationApplication) {}

bool TGestionnaireTraductionAdminServeur::EspaceGere(uint8_t AEspace) {
  return AEspace == static_cast<uint8_t>(TypeAccesAdminServeur::Console_AdminServeur);
}

void TGestionnaireTraductionAdminServeur::ConstruirePage(uint8_t AEspace) {
  ConstruireTraductions(static_cast<TypeAccesAdminServeur>(AEspace), GetListeFichiersJs(AEspace));
}

std::string TGestionnaireTraductionAdminServeur::NomProduit() const {
  // The interface gives the product's name through the version record it describes.
  return FInformationApplication ? FInformationApplication->GetVersion().NomApplication : std::string();
}

void TGestionnaireTraductionAdminServeur::AjouterJeu(const TJeuTraductionsConsole& AJeu) {
  for (const TEntreeTraductionConsole& entree : AJeu.Entrees) {
    const std::string cle = std::string(AJeu.Nom) + "." + entree.Cle;
    switch (entree.Genre) {
      case TypeGenreTraductionConsole::Texte:
        AjouterTraduction(cle, LireChaine(*entree.Texte));
        break;
      case TypeGenreTraductionConsole::Surchargee:
        TraductionSurchargee(cle);
        break;
      case TypeGenreTraductionConsole::FormatProduit:
        AjouterTraduction(cle, Format(*entree.Texte, {NomProduit()}));
        break;
      case TypeGenreTraductionConsole::FormatLongueursMdp:
        AjouterTraduction(cle, Format(*entree.Texte, {LongueurMinMotDePasse, LongueurMaxMotDePasse}));
        break;
      case TypeGenreTraductionConsole::ServeurHttp:
        AjouterTraduction(cle, FNomServeurHttp);
        break;
      case TypeGenreTraductionConsole::FormatServeurHttp:
        AjouterTraduction(cle, Format(*entree.Texte, {FNomServeurHttp}));
        break;
    }
  }
}

void TGestionnaireTraductionAdminServeur::AjouterTraductionsConsole() {
  for (const TJeuTraductionsConsole& jeu : kJeuxConsole) AjouterJeu(jeu);
}

}  // namespace korvo
