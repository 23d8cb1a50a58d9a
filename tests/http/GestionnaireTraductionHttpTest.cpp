// The translation scripts: the text escaping (the quotes, CR LF, the other line terminators), the cached page and its
// checksum, the standard sets chosen by the space's scripts, the console's entries in their order and the product's
// texts; and the console's script parses.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "ProcessusEnfant.h"
#include "http/DeclarationFichiersHttp.h"
#include "http/ZKGestionnaireTraductionAdminServeur.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// A manager of space 0 whose page holds the entries the test gives, and through which the standard sets are asked.
class TGestionnaireEssai : public TGestionnaireTraductionHttp {
 public:
  TGestionnaireEssai() : TGestionnaireTraductionHttp(nullptr) {}
  std::vector<std::pair<std::string, std::string>> Entrees;
  TypeEnsembleString Scripts;
  bool AvecStandard = false;
  int Constructions = 0;

 protected:
  bool EspaceGere(uint8_t AEspace) override { return AEspace == 0; }
  void ConstruirePage(uint8_t AEspace) override {
    ++Constructions;
    for (const auto& [cle, texte] : Entrees) AjouterTraduction(cle, texte);
    if (AvecStandard) AjouterTraductionsStandard(AEspace, Scripts);
  }
};

// The manager of the console, with the product's texts asked directly.
class TConsoleEssai : public TZKGestionnaireTraductionAdminServeur {
 public:
  using TZKGestionnaireTraductionAdminServeur::TZKGestionnaireTraductionAdminServeur;
  void Surcharger(const std::string& cle) { TraductionSurchargee(cle); }
};

std::vector<std::string> Lignes(const std::string& page) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t p = page.find("\r\n"); p != std::string::npos; p = page.find("\r\n", debut)) {
    lignes.push_back(page.substr(debut, p - debut));
    debut = p + 2;
  }
  EXPECT_EQ(debut, page.size()) << "the page ends with CR LF";
  return lignes;
}

// A JavaScript double-quoted literal from `p` (on its opening quote): its end, or npos when a raw line terminator or
// the end of the line comes first.
size_t FinLitteral(std::string_view ligne, size_t p) {
  if (p >= ligne.size() || ligne[p] != '"') return std::string_view::npos;
  for (++p; p < ligne.size(); ++p) {
    if (ligne[p] == '\r' || ligne[p] == '\n' || ligne.substr(p, 3) == "\xE2\x80\xA8" ||
        ligne.substr(p, 3) == "\xE2\x80\xA9")
      return std::string_view::npos;
    if (ligne[p] == '"') return p + 1;
    if (ligne[p] == '\\') {
      ++p;
      if (p >= ligne.size() || ligne[p] == '\r' || ligne[p] == '\n') return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// One line is exactly GTraductions.add("…", "…"); with two well-formed literals.
bool AppelValide(std::string_view ligne) {
  constexpr std::string_view debut = "GTraductions.add(";
  if (!ligne.starts_with(debut)) return false;
  size_t p = FinLitteral(ligne, debut.size());
  if (p == std::string_view::npos || ligne.substr(p, 2) != ", ") return false;
  p = FinLitteral(ligne, p + 2);
  return p != std::string_view::npos && ligne.substr(p) == ");";
}

std::string Cle(std::string_view ligne) {
  const size_t debut = ligne.find('"') + 1;
  return std::string(ligne.substr(debut, ligne.find('"', debut) - debut));
}

std::string Texte(std::string_view ligne) {
  const size_t debut = ligne.find("\", \"") + 4;
  return std::string(ligne.substr(debut, ligne.size() - 3 - debut));
}

std::string PageDe(const std::string& cle, const std::string& texte) {
  TGestionnaireEssai gestionnaire;
  gestionnaire.Entrees = {{cle, texte}};
  return gestionnaire.GetPage(0);
}

// The texts as they stand between the quotes of the call.
TEST(GestionnaireTraductionHttp, TextsAreEscapedForTheScript) {
  struct Cas {
    std::string Texte;
    std::string Ecrit;
  };
  const Cas cas[] = {
      {"a\r\nb \"c\"", "a<br>b \\\"c\\\""},
      {"d\\\"e", "d\\\"e"},  // an escaped quote keeps a single backslash
      {"l'été & <b>", "l'été & <b>"},
      {"C:\\dossier", "C:\\dossier"},  // other backslashes stand as they are
      {"x\r\n\r\ny", "x<br><br>y"},
      // Lone line terminators would end the literal: escaped.
      {"a\nb", "a\\nb"},
      {"a\rb", "a\\rb"},
      {"a\n\r\nb\r", "a\\n<br>b\\r"},
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a\\u2028b\\u2029"},
      {"", ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TGestionnaireTraductionHttp::EchapperTexte(c.Texte), c.Ecrit) << c.Texte;
    const std::string page = PageDe("jeu.cle", c.Texte);
    EXPECT_EQ(page, "GTraductions.add(\"jeu.cle\", \"" + c.Ecrit + "\");\r\n");
    EXPECT_TRUE(AppelValide(Lignes(page).at(0))) << page;
  }
}

TEST(GestionnaireTraductionHttp, PageIsCachedWithItsChecksumUntilEmptied) {
  TGestionnaireEssai gestionnaire;
  gestionnaire.Entrees = {{"a.b", "x"}, {"a.c", "y"}};
  const std::string page = gestionnaire.GetPage(0);
  EXPECT_EQ(page, "GTraductions.add(\"a.b\", \"x\");\r\nGTraductions.add(\"a.c\", \"y\");\r\n");
  EXPECT_EQ(gestionnaire.GetCRC32(0), std::to_string(TMethodesMathematique::Crc32(std::string_view(page))));
  gestionnaire.Entrees.clear();
  EXPECT_EQ(gestionnaire.GetPage(0), page);
  EXPECT_EQ(gestionnaire.Constructions, 1);
  gestionnaire.ViderCache();
  EXPECT_EQ(gestionnaire.GetPage(0), "");
  EXPECT_EQ(gestionnaire.GetCRC32(0), "0");
  EXPECT_EQ(gestionnaire.Constructions, 2);
  // A space it does not serve: two empty texts, nothing built.
  EXPECT_EQ(gestionnaire.GetPage(7), "");
  EXPECT_EQ(gestionnaire.GetCRC32(7), "");
  EXPECT_EQ(gestionnaire.Constructions, 2);
}

// Which standard sets a space's scripts bring, the connection texts always last.
TEST(GestionnaireTraductionHttp, StandardSetsFollowTheScripts) {
  struct Cas {
    std::vector<std::string> Scripts;
    std::vector<std::string> Premieres;  // the first key of each set, in order
    size_t Nombre;
  };
  const Cas cas[] = {
      {{}, {"connexion.ErreurConnexionInterrompue"}, 4},
      {{"Autre", "objetmessage"}, {"connexion.ErreurConnexionInterrompue"}, 4},  // names compare exactly
      {{"FenetreModale_InformationConfirmation"}, {"principal.fermer", "connexion.ErreurConnexionInterrompue"}, 8},
      {{"ObjetFenetre_GenerationPdf", "ObjetMessage", "ObjetApplicationConsoles"},
       {"principal.patience", "principal.fermer", "GenerationPDF.Generer", "connexion.ErreurConnexionInterrompue"},
       4 + 4 + 23 + 4},
      {{"ObjetListe", "ObjetTreeView", "ObjetFenetre_Impression", "ObjetFenetre_SelecteurCouleur"},
       {"liste.doublon", "treeview.interdit", "fenetreImpression.FormatDImpression", "Fenetre_SelecteurCouleur.Titre",
        "connexion.ErreurConnexionInterrompue"},
       16 + 5 + 5 + 1 + 4},
  };
  for (const Cas& c : cas) {
    TGestionnaireEssai gestionnaire;
    gestionnaire.AvecStandard = true;
    for (const std::string& script : c.Scripts) gestionnaire.Scripts.Add(script);
    const std::vector<std::string> lignes = Lignes(gestionnaire.GetPage(0));
    ASSERT_EQ(lignes.size(), c.Nombre) << c.Scripts.size();
    size_t suivante = 0;
    for (const std::string& premiere : c.Premieres) {
      while (suivante < lignes.size() && Cle(lignes[suivante]) != premiere) ++suivante;
      EXPECT_LT(suivante, lignes.size()) << premiere;
    }
    EXPECT_EQ(Cle(lignes[lignes.size() - 4]), "connexion.ErreurConnexionInterrompue");
    EXPECT_EQ(Texte(lignes.back()), "La validation a échoué");
  }
}

// The console's sets: keys in this order, one entry each.
const std::vector<std::string>& ClesConsole() {
  static const std::vector<std::string> cles = [] {
    const std::vector<std::pair<std::string, std::vector<std::string>>> jeux = {
        {"onglets",
         {"onglets", "onglets", "onglets", "onglets", "onglets", "onglets", "hint", "hint", "hint", "hint", "hint",
          "hint"}},
        {"fenetreSaisieMdpSPR",
         {"labelExplicatif", "labelInputSaisieMdp", "labelInputConfirmationMdp", "messageSaisieIncorrecte",
          "messageMdpDifferents"}},
        {"fenetreInfoErreurBaseCourante",
         {"labelExplicatif", "labelChoixTitre", "labelChoix1", "labelChoix2", "labelChoix3"}},
        {"pageDemarrage",
         {"quelquesMinutes",
          "titreRecupererBase",
          "sousTitreRecupererBase1",
          "instructionRecupererBase1",
          "commandeRecupererBase1",
          "sousTitreRecupererBase2",
          "instructionRecupererBase2",
          "commandeRecupererBase2",
          "sousTitreRecupererBase3",
          "instructionRecupererBase3",
          "commandeRecupererBase3",
          "sousTitreRecupererBase4",
          "commandeRecupererBase6",
          "instructionRecupererBase6Deb",
          "titreNouvelleBase",
          "sousTitreNouvelleBase1",
          "instructionNouvelleBase1",
          "commandeNouvelleBase1",
          "instructionNouvelleBase1bis",
          "sousTitreNouvelleBase2",
          "instructionNouvelleBase2",
          "commandeNouvelleBase2",
          "sousTitreNouvelleBase3",
          "instructionNouvelleBase3",
          "guide"}},
        {"zoneBase",
         {"commandeRenommer", "creer", "annuler", "arreterServeur", "mettreEnService", "preparerRentree",
          "titrePreparerRentree", "messagePreparerRentree", "messagePatience", "reFichierDejaExistantAvecDate",
          "messageSucces", "titreFenetreSaisieMdpSPR", "messageMotDePasseNonValide"}},
        {"zoneNouvelleBase",
         {"titreFenetreNouvelleBase", "creer", "annuler", "nouvelleBase", "messageFichierExistant"}},
        {"objetBaseCourante",
         {"baseCourante", "enService", "horsService", "creeLe", "derniereSaisieLe", "aucune",
          "messageNomBaseInvalide"}},
        {"zoneBaseCouranteDetail",
         {"aucuneBaseChargee",
          "detailBaseImpossible",
          "titreRessources",
          "titreScolarite",
          "titreVieScolaire",
          "titreVesk",
          "titreEtudiants",
          "operations",
          "detailDe",
          "construiteLe",
          "derniereSaisieLe",
          "professeurs",
          "matieres",
          "devoirs",
          "notes",
          "classes",
          "groupes",
          "appreciations",
          "orientations",
          "retards",
          "eleves",
          "anciensEleves",
          "absences",
          "suivis",
          "docsJoints",
          "cdt",
          "sanctions",
          "punitions",
          "tds",
          "options",
          "salles",
          "sites",
          "parents",
          "cours",
          "modules",
          "cursus",
          "demandes",
          "programmes"}},
        {"pageGestionBases",
         {"basesArchiveesEtSauvegardees", "baseTelechargees", "anciennesBasesCourantes", "titreMessageRLBCImpossible",
          "messageRLBCBaseCorrompue", "messageRLBCImpossible", "messageConfirmationRLBC",
          "messageConfirmationRLBCcasAucuneBaseChargee", "commandeRlbcCasBaseChargee", "commandeRlbcCasBaseNonChargee",
          "commandeRlbcCasBaseChargeeArchive", "commandeRlbcCasBaseChargeeSauvegarde", "commandeSupprimer", "nom",
          "date", "type", "dateTypee", "taille"}},
        {"pageAffichageCategorieBases",
         {"titleOuvrirDeployer", "titleFermerDeployer", "memoAncBase", "memoArchive", "memoSauvegarde",
          "memoTelechargement", "commandeRlbcCasBaseChargeeArchive", "commandeRlbcCasBaseChargeeSauvegarde"}},
        {"fenetreNouvelleBase", {"labelExplicatif", "detailExplicatifRemplacementBase", "messageSaisieIncorrecte"}},
        {"upload", {"succesTransfert", "echecSelection", "formatReponseIncorrect"}},
        {"pageHistorique",
         {"date", "evenement", "succes", "fichierDejaExistant", "succesCreationBase", "miseEnService", "arretServeur",
          "remplacementBaseCourante", "remplacementBaseCouranteParNouvelle", "nouvelleBase", "chargerBase", "upload",
          "download", "renommage", "aucunEvenement", "titreBandeau", "precedent", "suivant"}},
        {"pageSuiviConnexions",
         {"aucunClientConnecte",
          "serveurInactif",
          "poste",
          "code",
          "utilisateur",
          "etatConnexion",
          "base",
          "mode",
          "duree",
          "deconnexionAutoMessage",
          "deconnexionAutoCommande",
          "titre",
          "choixBase",
          "connecte",
          "chargementEnCours",
          "connecteModeExclusif",
          "connexionEnCours",
          "consultationTemp",
          "constTavironNet",
          "constRelais",
          "relaisSansConnexion",
          "relaisUneConnexion",
          "relaisPlusieursConnexions",
          "informationNonDisponible",
          "anneePrecedente",
          "archive",
          "sauvegarde",
          "administratif",
          "enseignant",
          "vieScolaire",
          "jours",
          "jour",
          "deconnecter",
          "deconnecterClientQuestion",
          "deconnecterServeurHttp",
          "deconnecterRelais",
          "echecDeconnexion",
          "succesDeconnexion",
          "ConnecteEnModification",
          "ConnecteEnConsultation"}},
        {"pageSecurite", {"viderBlackList", "fermerClient"}},
        {"paramSauvegarde",
         {"sauvegardesTitre", "sauvegardesValeur", "sauvegardesValeurSingulier", "sauvegardesMessage", "archivesTitre",
          "archivesValeur", "archivesMessage", "frequence", "message"}},
        {"fenetreParamNouvelleBase",
         {"titreFenetre", "choixJoursOuvres", "choixPlageHoraire", "choixPasHoraire", "minutes", "heure", "heures",
          "nomNouvelleBase", "nomBaseIncorrect", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi",
          "dimanche"}},
    };
    std::vector<std::string> resultat;
    for (const auto& [jeu, cles] : jeux)
      for (const std::string& cle : cles) resultat.push_back(jeu + "." + cle);
    return resultat;
  }();
  return cles;
}

TRef<IInformationApplication> Application(const std::string& produit) {
  return CreerRef<TInformationApplication>(TypeVersion::Create({1, 0, 0, 0}, produit), "Korvo");
}

std::string TexteDeCle(const std::vector<std::string>& lignes, const std::string& cle) {
  for (const std::string& ligne : lignes)
    if (Cle(ligne) == cle) return Texte(ligne);
  ADD_FAILURE() << cle;
  return {};
}

TEST(GestionnaireTraductionAdminServeur, ConsoleHasItsEntriesInOrderAfterTheStandardSets) {
  TZKGestionnaireTraductionAdminServeur console(nullptr, Application("ZEKORA").get());
  const std::vector<std::string> lignes = Lignes(console.GetPage(0));
  ASSERT_EQ(ClesConsole().size(), 227u);
  // No script declared: only the connection texts precede the console's own.
  ASSERT_EQ(lignes.size(), 4 + 227u);
  EXPECT_EQ(Cle(lignes[3]), "saisie.validationEchec");
  for (size_t i = 0; i < 227; ++i) {
    EXPECT_EQ(Cle(lignes[4 + i]), ClesConsole()[i]) << i;
    EXPECT_TRUE(AppelValide(lignes[4 + i])) << lignes[4 + i];
  }
  // The texts the console's sets fix, the product's, and the formatted ones.
  EXPECT_EQ(Texte(lignes[4]), "Démarrer");
  EXPECT_EQ(Texte(lignes[4 + 6]), "Comment héberger ma base ?");
  EXPECT_EQ(TexteDeCle(lignes, "fenetreSaisieMdpSPR.labelInputSaisieMdp"),
            "Saisie du mot de passe (entre 8 et 32 caractères) :");
  EXPECT_EQ(TexteDeCle(lignes, "fenetreSaisieMdpSPR.messageSaisieIncorrecte"),
            "Le mot de passe doit contenir entre 8 et 32 caractères");
  EXPECT_EQ(TexteDeCle(lignes, "fenetreSaisieMdpSPR.labelExplicatif"),
            "La mise en service de la base nécessite la définition d'un mot de passe permettant au SPR de se "
            "connecter à la base via un client Zekora.");
  EXPECT_EQ(TexteDeCle(lignes, "pageDemarrage.instructionRecupererBase6Deb"),
            "Sur le client Zekora, activez la commande ");
  EXPECT_EQ(TexteDeCle(lignes, "pageDemarrage.commandeRecupererBase1"),
            "Fichier > HEBERGEMENT DE ZEKORA > Générer les fichiers pour l'hébergement.");
  EXPECT_EQ(TexteDeCle(lignes, "zoneBaseCouranteDetail.professeurs"), "enseignants");
  EXPECT_EQ(TexteDeCle(lignes, "zoneBaseCouranteDetail.classes"), "promotions");
  EXPECT_EQ(TexteDeCle(lignes, "zoneBaseCouranteDetail.groupes"), "regroupements");
  EXPECT_EQ(TexteDeCle(lignes, "zoneBaseCouranteDetail.eleves"), "étudiants");
  EXPECT_EQ(TexteDeCle(lignes, "zoneBaseCouranteDetail.absences"), "absences d'étudiants");
  EXPECT_EQ(TexteDeCle(lignes, "upload.succesTransfert"), "Le transfert de la base a été effectué avec succès.");
  EXPECT_EQ(TexteDeCle(lignes, "upload.formatReponseIncorrect"), "Le transfert de la base a échoué.");
  EXPECT_EQ(TexteDeCle(lignes, "pageSuiviConnexions.relaisUneConnexion"), "Relais (1 connexion)");
  EXPECT_EQ(TexteDeCle(lignes, "pageSuiviConnexions.relaisPlusieursConnexions"), "Relais (#1 connexions)");
  EXPECT_EQ(TexteDeCle(lignes, "pageSuiviConnexions.deconnecterClientQuestion"),
            "Confirmez-vous la déconnexion de #1 ?");
  // The web-client server has no name in this system.
  EXPECT_EQ(TexteDeCle(lignes, "pageSuiviConnexions.constTavironNet"), "");
  EXPECT_EQ(TexteDeCle(lignes, "pageSuiviConnexions.deconnecterServeurHttp"), "Confirmez-vous la déconnexion de  ?");
  EXPECT_EQ(TexteDeCle(lignes, "paramSauvegarde.sauvegardesValeur"), "Toutes les #1 heures");
  EXPECT_EQ(TexteDeCle(lignes, "paramSauvegarde.archivesValeur"), "1 fois par jour sur #1 jours");
  EXPECT_EQ(Texte(lignes.back()), "dim.");
}

TEST(GestionnaireTraductionAdminServeur, ConsoleServesSpaceZeroWithAStableChecksum) {
  TZKGestionnaireTraductionAdminServeur console(nullptr, Application("ZEKORA").get());
  const std::string page = console.GetPage(0);
  const std::string crc = console.GetCRC32(0);
  EXPECT_EQ(crc, std::to_string(TMethodesMathematique::Crc32(std::string_view(page))));
  console.ViderCache();
  EXPECT_EQ(console.GetCRC32(0), crc);
  TZKGestionnaireTraductionAdminServeur autre(nullptr, Application("ZEKORA").get());
  EXPECT_EQ(autre.GetCRC32(0), crc);
  EXPECT_EQ(autre.GetPage(0), page);
  // The product's name is in the texts: another name, another checksum.
  TZKGestionnaireTraductionAdminServeur produit(nullptr, Application("AUTRE").get());
  EXPECT_NE(produit.GetCRC32(0), crc);
  for (uint8_t espace : {1, 2, 255}) {
    EXPECT_EQ(console.GetPage(espace), "");
    EXPECT_EQ(console.GetCRC32(espace), "");
  }
}

TEST(GestionnaireTraductionAdminServeur, ProductTextsMatchTheirKeysIgnoringCase) {
  TConsoleEssai console(nullptr, nullptr);
  EXPECT_NO_THROW(console.Surcharger("ZONEBASECOURANTEDETAIL.Professeurs"));
  try {
    console.Surcharger("zoneBase.creer");
    ADD_FAILURE() << "no product text for this key";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Surcharge traduction absente");
  }
}

// The standard sets come from the scripts the declaration gives the space (names cut at their first dot), and only
// the console's space has a page.
TEST(GestionnaireTraductionAdminServeur, StandardSetsFromTheDeclaredScriptsOfTheSpace) {
  DossierTemporaire dossier;
  EcrireTexteFichier(dossier / "wwwroot/main.xml",
                     "<declarations><produit nom=\"ZK\"/><chemin>wwwroot</chemin>"
                     "<espace valeur=\"0\">Console</espace><espace valeur=\"1\">Autre</espace>"
                     "<declaration>decl.xml</declaration></declarations>");
  EcrireTexteFichier(
      dossier / "wwwroot/decl.xml",
      "<fichiers commande=\"numeroter\">"
      "<fichier espace=\"Console\"><nom>script\\ObjetMessage.js</nom><nom>script\\ObjetListe.min.js</nom>"
      "<nom>css\\ObjetTreeView.css</nom></fichier>"
      "<fichier espace=\"Autre\"><nom>script\\ObjetTreeView.js</nom></fichier></fichiers>");
  for (const char* nom :
       {"script/ObjetMessage.js", "script/ObjetListe.min.js", "css/ObjetTreeView.css", "script/ObjetTreeView.js"})
    EcrireTexteFichier(dossier / "wwwroot" / nom, "var a = 1;\n");
  TDeclarationFichiersHttp declaration("main.xml", "", dossier.Chemin().string());
  ASSERT_TRUE(declaration.FichiersManquants().empty()) << declaration.RapportAnomalies();
  TZKGestionnaireTraductionAdminServeur console(&declaration, Application("ZEKORA").get());
  const std::vector<std::string> lignes = Lignes(console.GetPage(0));
  ASSERT_EQ(lignes.size(), 4 + 16 + 4 + 227u);
  EXPECT_EQ(Cle(lignes[0]), "principal.fermer");
  EXPECT_EQ(Cle(lignes[4]), "liste.doublon");
  EXPECT_EQ(Cle(lignes[20]), "connexion.ErreurConnexionInterrompue");
  EXPECT_EQ(Cle(lignes[24]), "onglets.onglets");
  EXPECT_EQ(console.GetCRC32(0), std::to_string(TMethodesMathematique::Crc32(std::string_view(console.GetPage(0)))));
  EXPECT_EQ(console.GetPage(1), "");
  EXPECT_EQ(console.GetCRC32(1), "");
}

// The console's built-in declaration: none of its scripts asks for a standard set.
TEST(GestionnaireTraductionAdminServeur, BuiltInConsoleDeclaration) {
  TDeclarationFichiersHttp declaration("AdministrationServeur\\declaration\\main.xml", "AdministrationServeur", "");
  TZKGestionnaireTraductionAdminServeur avec(&declaration, Application("ZEKORA").get());
  TZKGestionnaireTraductionAdminServeur sans(nullptr, Application("ZEKORA").get());
  EXPECT_EQ(Lignes(avec.GetPage(0)).size(), 4 + 227u);
  EXPECT_EQ(avec.GetCRC32(0), sans.GetCRC32(0));
}

// The whole console script is JavaScript: checked by the line grammar always and, when the machine has node, run
// against a stand-in of GTraductions that checks what the browser receives.
TEST(GestionnaireTraductionAdminServeur, ConsoleScriptParsesAndGivesTheTexts) {
  TZKGestionnaireTraductionAdminServeur console(nullptr, Application("ZEKORA").get());
  const std::string page = console.GetPage(0);
  for (const std::string& ligne : Lignes(page)) EXPECT_TRUE(AppelValide(ligne)) << ligne;
  std::string node;
  if (const char* chemins = std::getenv("PATH")) {
    std::stringstream flux(chemins);
    for (std::string dossier; node.empty() && std::getline(flux, dossier, ':');)
      if (!dossier.empty() && fs::exists(fs::path(dossier) / "node")) node = (fs::path(dossier) / "node").string();
  }
  if (node.empty()) GTEST_SKIP() << "node is not installed: the line grammar alone was checked";
  DossierTemporaire dossier;
  // The texts of the escaping table after the console's, in the same script.
  std::string script = page;
  for (const char* texte : {"a\r\nb \"c\"", "d\\\"e", "a\nb\rc", "u\xE2\x80\xA8v\xE2\x80\xA9w"})
    script += PageDe("essai.cle", texte);
  EcrireTexteFichier(dossier / "traductions.js", script);
  EcrireTexteFichier(dossier / "verifier.js", R"(
var fs = require("fs");
var lTextes = {};
var lNombre = 0;
var GTraductions = {
  add: function (aCle, aTexte) {
    lNombre++;
    (lTextes[aCle] = lTextes[aCle] || []).push(aTexte);
  }
};
eval(fs.readFileSync(process.argv[2], "utf8"));
var lAttendus = ["a<br>b \"c\"", "d\"e", "a\nb\rc", "u\u2028v\u2029w"];
if (lNombre !== 4 + 227 + 4) throw new Error("entries: " + lNombre);
if (JSON.stringify(lTextes["essai.cle"]) !== JSON.stringify(lAttendus))
  throw new Error("texts: " + JSON.stringify(lTextes["essai.cle"]));
if (lTextes["onglets.onglets"].length !== 6 || lTextes["onglets.onglets"][5] !== "Sécurité")
  throw new Error("tabs: " + JSON.stringify(lTextes["onglets.onglets"]));
)");
  const pid_t pid = LancerProgramme(node, {(dossier / "verifier.js").string(), (dossier / "traductions.js").string()},
                                    dossier / "erreurs");
  ASSERT_NE(pid, 0);
  const TFinEnfant fin = AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  std::ifstream erreurs(dossier / "erreurs");
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0)
      << std::string(std::istreambuf_iterator<char>(erreurs), std::istreambuf_iterator<char>());
}

}  // namespace
}  // namespace korvo::tests
