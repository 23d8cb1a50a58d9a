#include "http/GestionnaireTraductionHttp.h"

#include <span>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/DeclarationFichiersHttp.h"

namespace korvo {

namespace {

KORVO_RS(GestionnaireTraductionHttp, Patience, "Veuillez patienter...");
KORVO_RS(GestionnaireTraductionHttp, Chargement, "Chargement en cours");
KORVO_RS(GestionnaireTraductionHttp, TransfertFichier, "Transfert du fichier");
KORVO_RS(GestionnaireTraductionHttp, MessageEchecChargement, "La commande de chargement de la base a échoué : ");

KORVO_RS(GestionnaireTraductionHttp, Fermer, "Fermer");
KORVO_RS(GestionnaireTraductionHttp, Oui, "Oui");
KORVO_RS(GestionnaireTraductionHttp, Non, "Non");
KORVO_RS(GestionnaireTraductionHttp, Annuler, "Annuler");

KORVO_RS(GestionnaireTraductionHttp, ListeDoublon, "Cet élément existe déjà.");
KORVO_RS(GestionnaireTraductionHttp, ListeCreationImpossible, "Création impossible");
KORVO_RS(GestionnaireTraductionHttp, ListeEditionImpossible, "Modification impossible");
KORVO_RS(GestionnaireTraductionHttp, ListeSuppressionImpossible, "Suppression impossible");
KORVO_RS(GestionnaireTraductionHttp, ListeSuppressionSelection, "Confirmez-vous la suppression de la sélection ?");
KORVO_RS(GestionnaireTraductionHttp, ListeErreurDate, "La date doit être de la forme dd/mm/aaaa");
KORVO_RS(GestionnaireTraductionHttp, ListeTailleMaxSaisie, "La saisie est limitée à #1 caractères");
KORVO_RS(GestionnaireTraductionHttp, ListeCreer, "Créer");
KORVO_RS(GestionnaireTraductionHttp, ListeModifier, "Modifier");
KORVO_RS(GestionnaireTraductionHttp, ListeSupprimer, "Supprimer");
KORVO_RS(GestionnaireTraductionHttp, ListePremierePage, "Première page");
KORVO_RS(GestionnaireTraductionHttp, ListePagePrecedente, "Page précédente");
KORVO_RS(GestionnaireTraductionHttp, ListePageSuivante, "Page suivante");
KORVO_RS(GestionnaireTraductionHttp, ListeDernierePage, "Dernière page");
KORVO_RS(GestionnaireTraductionHttp, ListeNumerotationPage, "Page #1 / #2");
KORVO_RS(GestionnaireTraductionHttp, ListeNouveau, "Nouveau");

KORVO_RS(GestionnaireTraductionHttp, TreeViewInterdit, "Opération interdite");
KORVO_RS(GestionnaireTraductionHttp, TreeViewSupprimer, "Supprimer");
KORVO_RS(GestionnaireTraductionHttp, TreeViewInclureDans, "Inclure dans");
KORVO_RS(GestionnaireTraductionHttp, TreeViewInclureDansRacine, "Inclure à la racine");
KORVO_RS(GestionnaireTraductionHttp, TreeViewDeplacer, "Déplacer");

KORVO_RS(GestionnaireTraductionHttp, ImpressionFormat, "Format d'impression");
KORVO_RS(GestionnaireTraductionHttp, ImpressionGrandFormat, "Grand format");
KORVO_RS(GestionnaireTraductionHttp, ImpressionMoyenFormat, "Moyen format");
KORVO_RS(GestionnaireTraductionHttp, ImpressionPetitFormat, "Petit format");
KORVO_RS(GestionnaireTraductionHttp, ImpressionTresPetitFormat, "Très petit format");

KORVO_RS(GestionnaireTraductionHttp, SelecteurCouleurTitre, "Choix de la couleur");

KORVO_RS(GestionnaireTraductionHttp, PdfGenerer, "Générer");
KORVO_RS(GestionnaireTraductionHttp, PdfTitreCommande, "Générer un PDF");
KORVO_RS(GestionnaireTraductionHttp, PdfTitre, "Génération d'un document PDF");
KORVO_RS(GestionnaireTraductionHttp, PdfOrientation, "Orientation");
KORVO_RS(GestionnaireTraductionHttp, PdfPortrait, "Portrait");
KORVO_RS(GestionnaireTraductionHttp, PdfPaysage, "Paysage");
KORVO_RS(GestionnaireTraductionHttp, PdfTaillePoliceSouhaitee, "Taille de police souhaitée");
KORVO_RS(GestionnaireTraductionHttp, PdfTaillePoliceMinAutorisee, "Taille de police minimale autorisée");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskTaillePoliceCours, "Taille de police des cours");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskCouleurCours, "Couleur des cours");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskAucune, "Aucune");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskFondCouleur, "Fond en couleur");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskTexteCouleur, "Texte en couleur");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskAucunRenvoi, "Aucun renvoi");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskRenvois, "Renvois");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskRenvoiSousChaqueGrille, "Sous chaque grille (max. 3 lignes)");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskRenvoiApresChaquePage, "Après chaque page");
KORVO_RS(GestionnaireTraductionHttp, PdfVeskRenvoiRegroupeFin, "Regroupés en fin de document");
KORVO_RS(GestionnaireTraductionHttp, PdfReleveTaillePoliceNotes, "Taille de police des notes");
KORVO_RS(GestionnaireTraductionHttp, PdfReleveHauteurService, "Hauteur des lignes de service");
KORVO_RS(GestionnaireTraductionHttp, PdfReleveMinimum, "Minimum");
KORVO_RS(GestionnaireTraductionHttp, PdfReleveMaximum, "Maximum");
KORVO_RS(GestionnaireTraductionHttp, PdfReleveAdapterHauteurApp, "Adapter la hauteur aux appréciations");

KORVO_RS(GestionnaireTraductionHttp, ErreurConnexionInterrompue, "Connexion interrompue !");
KORVO_RS(GestionnaireTraductionHttp, Deconnecter, "Vous avez été déconnecté");
KORVO_RS(GestionnaireTraductionHttp, SeConnecter, "Se connecter");
KORVO_RS(GestionnaireTraductionHttp, ValidationEchec, "La validation a échoué");

struct TEntreeStandard {
  const char* Cle;
  const TChaineRessource* Texte;
};

// One standard set: the scripts that ask for it, and its entries in order.
struct TJeuStandard {
  std::span<const char* const> Scripts;
  std::span<const TEntreeStandard> Entrees;
};

constexpr const char* kScriptsApplication[] = {"ObjetApplicationConsoles"};
constexpr TEntreeStandard kApplication[] = {
    {"principal.patience", &GestionnaireTraductionHttp_RS_Patience},
    {"principal.chargement", &GestionnaireTraductionHttp_RS_Chargement},
    {"principal.transfertFichier", &GestionnaireTraductionHttp_RS_TransfertFichier},
    {"principal.messageEchecChargement", &GestionnaireTraductionHttp_RS_MessageEchecChargement},
};

constexpr const char* kScriptsMessage[] = {"ObjetMessage", "FenetreModale_InformationConfirmation"};
constexpr TEntreeStandard kMessage[] = {
    {"principal.fermer", &GestionnaireTraductionHttp_RS_Fermer},
    {"principal.oui", &GestionnaireTraductionHttp_RS_Oui},
    {"principal.non", &GestionnaireTraductionHttp_RS_Non},
    {"principal.annuler", &GestionnaireTraductionHttp_RS_Annuler},
};

constexpr const char* kScriptsListe[] = {"ObjetListe"};
constexpr TEntreeStandard kListe[] = {
    {"liste.doublon", &GestionnaireTraductionHttp_RS_ListeDoublon},
    {"liste.creationImpossible", &GestionnaireTraductionHttp_RS_ListeCreationImpossible},
    {"liste.editionImpossible", &GestionnaireTraductionHttp_RS_ListeEditionImpossible},
    {"liste.suppressionImpossible", &GestionnaireTraductionHttp_RS_ListeSuppressionImpossible},
    {"liste.suppressionSelection", &GestionnaireTraductionHttp_RS_ListeSuppressionSelection},
    {"liste.erreurDate", &GestionnaireTraductionHttp_RS_ListeErreurDate},
    {"liste.tailleMaxSaisie", &GestionnaireTraductionHttp_RS_ListeTailleMaxSaisie},
    {"liste.creer", &GestionnaireTraductionHttp_RS_ListeCreer},
    {"liste.modifier", &GestionnaireTraductionHttp_RS_ListeModifier},
    {"liste.supprimer", &GestionnaireTraductionHttp_RS_ListeSupprimer},
    {"liste.premierePage", &GestionnaireTraductionHttp_RS_ListePremierePage},
    {"liste.pagePrecedente", &GestionnaireTraductionHttp_RS_ListePagePrecedente},
    {"liste.pageSuivante", &GestionnaireTraductionHttp_RS_ListePageSuivante},
    {"liste.dernierePage", &GestionnaireTraductionHttp_RS_ListeDernierePage},
    {"liste.numerotationPage", &GestionnaireTraductionHttp_RS_ListeNumerotationPage},
    {"liste.nouveau", &GestionnaireTraductionHttp_RS_ListeNouveau},
};

constexpr const char* kScriptsTreeView[] = {"ObjetTreeView"};
constexpr TEntreeStandard kTreeView[] = {
    {"treeview.interdit", &GestionnaireTraductionHttp_RS_TreeViewInterdit},
    {"treeview.supprimer", &GestionnaireTraductionHttp_RS_TreeViewSupprimer},
    {"treeview.InclureDans", &GestionnaireTraductionHttp_RS_TreeViewInclureDans},
    {"treeview.InclureDansRacine", &GestionnaireTraductionHttp_RS_TreeViewInclureDansRacine},
    {"treeview.Deplacer", &GestionnaireTraductionHttp_RS_TreeViewDeplacer},
};

constexpr const char* kScriptsImpression[] = {"ObjetFenetre_Impression"};
constexpr TEntreeStandard kImpression[] = {
    {"fenetreImpression.FormatDImpression", &GestionnaireTraductionHttp_RS_ImpressionFormat},
    {"fenetreImpression.GrandFormat", &GestionnaireTraductionHttp_RS_ImpressionGrandFormat},
    {"fenetreImpression.MoyenFormat", &GestionnaireTraductionHttp_RS_ImpressionMoyenFormat},
    {"fenetreImpression.PetitFormat", &GestionnaireTraductionHttp_RS_ImpressionPetitFormat},
    {"fenetreImpression.TresPetitFormat", &GestionnaireTraductionHttp_RS_ImpressionTresPetitFormat},
};

constexpr const char* kScriptsSelecteurCouleur[] = {"ObjetFenetre_SelecteurCouleur"};
constexpr TEntreeStandard kSelecteurCouleur[] = {
    {"Fenetre_SelecteurCouleur.Titre", &GestionnaireTraductionHttp_RS_SelecteurCouleurTitre},
};

constexpr const char* kScriptsGenerationPdf[] = {"ObjetFenetre_GenerationPdf"};
constexpr TEntreeStandard kGenerationPdf[] = {
    {"GenerationPDF.Generer", &GestionnaireTraductionHttp_RS_PdfGenerer},
    {"GenerationPDF.TitreCommande", &GestionnaireTraductionHttp_RS_PdfTitreCommande},
    {"GenerationPDF.Titre", &GestionnaireTraductionHttp_RS_PdfTitre},
    {"GenerationPDF.Orientation", &GestionnaireTraductionHttp_RS_PdfOrientation},
    {"GenerationPDF.Portrait", &GestionnaireTraductionHttp_RS_PdfPortrait},
    {"GenerationPDF.Paysage", &GestionnaireTraductionHttp_RS_PdfPaysage},
    {"GenerationPDF.TaillePoliceSouhaitee", &GestionnaireTraductionHttp_RS_PdfTaillePoliceSouhaitee},
    {"GenerationPDF.TaillePoliceMinAutorisee", &GestionnaireTraductionHttp_RS_PdfTaillePoliceMinAutorisee},
    {"GenerationPDF.Vesk.TaillePoliceCours", &GestionnaireTraductionHttp_RS_PdfVeskTaillePoliceCours},
    {"GenerationPDF.Vesk.CouleurCours", &GestionnaireTraductionHttp_RS_PdfVeskCouleurCours},
    {"GenerationPDF.Vesk.Aucune", &GestionnaireTraductionHttp_RS_PdfVeskAucune},
    {"GenerationPDF.Vesk.FondCouleur", &GestionnaireTraductionHttp_RS_PdfVeskFondCouleur},
    {"GenerationPDF.Vesk.TexteCouleur", &GestionnaireTraductionHttp_RS_PdfVeskTexteCouleur},
    {"GenerationPDF.Vesk.AucunRenvoi", &GestionnaireTraductionHttp_RS_PdfVeskAucunRenvoi},
    {"GenerationPDF.Vesk.Renvois", &GestionnaireTraductionHttp_RS_PdfVeskRenvois},
    {"GenerationPDF.Vesk.RenvoiSousChaqueGrille", &GestionnaireTraductionHttp_RS_PdfVeskRenvoiSousChaqueGrille},
    {"GenerationPDF.Vesk.RenvoiApresChaquePage", &GestionnaireTraductionHttp_RS_PdfVeskRenvoiApresChaquePage},
    {"GenerationPDF.Vesk.RenvoiRegroupeFin", &GestionnaireTraductionHttp_RS_PdfVeskRenvoiRegroupeFin},
    {"GenerationPDF.ReleveNotes.TaillePoliceNotes", &GestionnaireTraductionHttp_RS_PdfReleveTaillePoliceNotes},
    {"GenerationPDF.ReleveNotes.HauteurService", &GestionnaireTraductionHttp_RS_PdfReleveHauteurService},
    {"GenerationPDF.ReleveNotes.Minimum", &GestionnaireTraductionHttp_RS_PdfReleveMinimum},
    {"GenerationPDF.ReleveNotes.Maximum", &GestionnaireTraductionHttp_RS_PdfReleveMaximum},
    {"GenerationPDF.ReleveNotes.AdapterHauteurApp", &GestionnaireTraductionHttp_RS_PdfReleveAdapterHauteurApp},
};

constexpr TJeuStandard kJeuxStandard[] = {
    {kScriptsApplication, kApplication},
    {kScriptsMessage, kMessage},
    {kScriptsListe, kListe},
    {kScriptsTreeView, kTreeView},
    {kScriptsImpression, kImpression},
    {kScriptsSelecteurCouleur, kSelecteurCouleur},
    {kScriptsGenerationPdf, kGenerationPdf},
};

// Added to every page, last of the standard sets.
constexpr TEntreeStandard kConnexion[] = {
    {"connexion.ErreurConnexionInterrompue", &GestionnaireTraductionHttp_RS_ErreurConnexionInterrompue},
    {"connexion.Deconnecter", &GestionnaireTraductionHttp_RS_Deconnecter},
    {"connexion.SeConnecter", &GestionnaireTraductionHttp_RS_SeConnecter},
    {"saisie.validationEchec", &GestionnaireTraductionHttp_RS_ValidationEchec},
};

// Every occurrence of ACherche, left to right, without rescanning what was written.
std::string RemplacerTout(std::string_view ATexte, std::string_view ACherche, std::string_view ARemplace) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  size_t debut = 0;
  for (size_t p = ATexte.find(ACherche); p != std::string_view::npos; p = ATexte.find(ACherche, debut)) {
    resultat.append(ATexte.substr(debut, p - debut)).append(ARemplace);
    debut = p + ACherche.size();
  }
  resultat.append(ATexte.substr(debut));
  return resultat;
}

}  // namespace

TGestionnaireTraductionHttp::TGestionnaireTraductionHttp(TDeclarationFichiersHttp* ADeclarationFichiersHttp)
    : FDeclarationFichiersHttp(ADeclarationFichiersHttp) {}

TGestionnaireTraductionHttp::~TGestionnaireTraductionHttp() = default;

void TGestionnaireTraductionHttp::ViderCache() { FValeursTraductions.clear(); }

const TypeValeurTraduction* TGestionnaireTraductionHttp::Valeur(uint8_t AEspace) {
  if (!EspaceGere(AEspace)) return nullptr;
  auto it = FValeursTraductions.find(AEspace);
  if (it == FValeursTraductions.end()) {
    FPage.clear();
    try {
      ConstruirePage(AEspace);
    } catch (...) {
      FPage.clear();
      throw;
    }
    TypeValeurTraduction valeur;
    valeur.CRC32 = std::to_string(TMethodesMathematique::Crc32(std::string_view(FPage)));
    valeur.Valeur = std::move(FPage);
    FPage.clear();
    it = FValeursTraductions.emplace(AEspace, std::move(valeur)).first;
  }
  return &it->second;
}

std::string TGestionnaireTraductionHttp::GetPage(uint8_t AEspace) {
  const TypeValeurTraduction* valeur = Valeur(AEspace);
  return valeur ? valeur->Valeur : std::string();
}

std::string TGestionnaireTraductionHttp::GetCRC32(uint8_t AEspace) {
  const TypeValeurTraduction* valeur = Valeur(AEspace);
  return valeur ? valeur->CRC32 : std::string();
}

std::string TGestionnaireTraductionHttp::EchapperTexte(std::string_view ATexte) {
  std::string texte = RemplacerTout(ATexte, "\r\n", "<br>");
  texte = RemplacerTout(texte, "\"", "\\\"");
  // A quote the text already escaped now has two backslashes: back to one.
  texte = RemplacerTout(texte, "\\\\\"", "\\\"");
  // Line terminators left alone would end the literal.
  texte = RemplacerTout(texte, "\r", "\\r");
  texte = RemplacerTout(texte, "\n", "\\n");
  texte = RemplacerTout(texte, "\xE2\x80\xA8", "\\u2028");
  return RemplacerTout(texte, "\xE2\x80\xA9", "\\u2029");
}

void TGestionnaireTraductionHttp::AjouterTraduction(std::string_view ACle, std::string_view ATexte) {
  FPage.append("GTraductions.add(\"").append(ACle).append("\", \"").append(EchapperTexte(ATexte)).append("\");\r\n");
}

void TGestionnaireTraductionHttp::AjouterTraductionsStandard(uint8_t, const TypeEnsembleString& AFichiers) {
  for (const TJeuStandard& jeu : kJeuxStandard) {
    bool demande = false;
    for (const char* script : jeu.Scripts) demande = demande || AFichiers.Contains(script);
    if (!demande) continue;
    for (const TEntreeStandard& entree : jeu.Entrees) AjouterTraduction(entree.Cle, LireChaine(*entree.Texte));
  }
  for (const TEntreeStandard& entree : kConnexion) AjouterTraduction(entree.Cle, LireChaine(*entree.Texte));
}

TypeEnsembleString TGestionnaireTraductionHttp::GetListeFichiersJs(uint8_t AEspace) const {
  if (!FDeclarationFichiersHttp) return {};
  return FDeclarationFichiersHttp->GetListeFichiersJs(AEspace);
}

}  // namespace korvo
