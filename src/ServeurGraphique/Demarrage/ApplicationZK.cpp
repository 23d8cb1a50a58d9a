#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/I_FabriqueFenetresServeur.h"

#include "CommunProduits/ConfigAdmin/ApplicationConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimpleSansAffichage.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/Journaux.h"
#include "Librairies/LibrairiesKorvo/Registre.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "platform/BoucleEvenements.h"

namespace korvo {

namespace {

// "Reseau" (the network library's warnings: controller link, tokens, password checks) and "ExportICAL" (the automatic
// calendar export's failures) are written by their units: an undeclared category's events are dropped.
const std::array<TypeCategorieJournal, 9> kCategories{{
    {"Application", ApplicationZK_RS_CategorieApplication, 10},
    {"Base", ApplicationZK_RS_CategorieBase, 2},
    {"Archivage", ApplicationZK_RS_CategorieArchivage, 3},
    {"Sauvegarde", ApplicationZK_RS_CategorieSauvegarde, 4},
    {"Import", ApplicationZK_RS_CategorieImport, 7},
    {"Export", ApplicationZK_RS_CategorieExport, 8},
    {"Sécurité", ApplicationZK_RS_CategorieSecurite, 9},
    {"Reseau", ApplicationZK_RS_CategorieReseau, 5},
    {"ExportICAL", ApplicationZK_RS_CategorieExportICAL, 6},
}};

}  // namespace

const std::array<TypeCategorieJournal, 9>& CategoriesJournalApplication() { return kCategories; }

// --- TApplicationCommuneGraphique ---

void TApplicationCommuneGraphique::AfficherMessage(const std::string& titre, const std::string& message) {
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur())
    return fenetres->AfficherMessage(titre, message);
  AfficherMessageSimple(true, message, titre, GenreMessageInformation, BoutonFermer);
}

TRef<IGestionMessageSimple> TApplicationCommuneGraphique::CreerGestionMessages() {
  return TRef<IGestionMessageSimple>(CreerRef<TGestionMessageSimpleSansAffichage>());
}

bool TApplicationCommuneGraphique::AvecAffichage() { return static_cast<bool>(GetFabriqueFenetresServeur()); }

void TApplicationCommuneGraphique::CorrigerDroits(const std::string& dossier) {
  TypeParamConfigAdminWindows parametres;
  parametres.Titre = LireChaine(ApplicationZK_RS_TitreAttributionDroits);
  parametres.DossierConfig = dossier;
  LancerConfigAdminWindows(nullptr, parametres);
}

std::string TApplicationCommuneGraphique::DossierDonneesBase() {
  TRef<IInformationApplication> information = GetInformationApplication();
  return information ? information->GetRepertoire(0, 0, OptionRepertoireCreer) : std::string();
}

bool TApplicationCommuneGraphique::DroitEcriture(const std::string& dossier) {
  return TFile::DroitReelDEcrireDansRepertoire(dossier);
}

void TApplicationCommuneGraphique::Initialiser() {
  // Before the inherited build, so that its checks already go through the stack.
  if (!TSingletonDictionnaireExtensions::GetExtension(IPileGestionMessageSimple::IID)) {
    TRef<IGestionMessageSimple> gestionnaire = CreerGestionMessages();
    TRef<TPileGestionMessageSimple> pile = CreerRef<TPileGestionMessageSimple>(gestionnaire.get());
    // Windowed, the skinned handler on top.
    if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur())
      pile->Empiler(fenetres->CreerGestionMessages().get());
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(pile.get()));
  }
  TApplicationCommuneKorvo::Initialiser();
  const std::string dossier = DossierDonneesBase();
  if (dossier.empty() || DroitEcriture(dossier)) return;
  // Headless nobody can answer: the folder is named and the role ends.
  if (!AvecAffichage()) throw Exception(Format(LireChaine(ApplicationZK_RS_DroitsInsuffisantsDossier), {dossier}));
  if (AfficherMessageSimple(true, Format(LireChaine(ApplicationZK_RS_DroitsEcriture), {dossier}), "",
                            GenreMessageConfirmation, BoutonOui | BoutonNon) == mrYes)
    CorrigerDroits(dossier);
  if (!DroitEcriture(dossier)) throw Exception(ApplicationZK_RS_DroitsInsuffisants);
}

void TApplicationCommuneGraphique::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  TApplicationCommuneKorvo::Terminer();
}

// --- TApplicationZK ---

TApplicationZK::TApplicationZK() : FFonctionnalites(std::make_unique<TFonctionnaliteZK>()) {}

TApplicationZK::~TApplicationZK() = default;

TRef<IJournauxEvenements> TApplicationZK::CreerJournauxEvenements() {
  return TRef<IJournauxEvenements>(CreerRef<TJournaux>());
}

void TApplicationZK::Initialiser() {
  TApplicationCommuneGraphique::Initialiser();
  if (!TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID)) {
    TRef<IJournauxEvenements> journaux = CreerJournauxEvenements();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
  }
  if (TRef<IInformationApplication> information = GetInformationApplication())
    InitialiserRegistre(information->GetVersion());
}

void TApplicationZK::Demarrer() {
  TApplicationCommuneGraphique::Demarrer();
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
    journaux->CreerJournaux();
    for (const TypeCategorieJournal& categorie : kCategories) {
      const std::string libelle = LireChaine(categorie.Libelle);
      journaux->DeclarerCategorie(categorie.Cle, libelle, libelle, categorie.Numero, true, 1, 1);
    }
  }
  InitialiserBulles();
}

void TApplicationZK::Terminer() {
  for (const TGUID& guid : {IGestionUtilisateurConnecte::IID, IJournauxEvenements::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  TApplicationCommuneGraphique::Terminer();
}

void TApplicationZK::InitialiserBulles() {
  if (TRef<IFabriqueFenetresServeur> fenetres = GetFabriqueFenetresServeur()) fenetres->InitialiserBulles();
}

int32_t TApplicationZK::CreerRaccourciBureau(int32_t) { return RaccourciEchec; }

int32_t TApplicationZK::CreerRaccourciBureau2() { return RaccourciEchec; }

std::string TApplicationZK::TexteVersionTitre() {
  TRef<IInformationApplication> information = GetInformationApplication();
  return information ? information->VersionEnChaine(information->GetVersion(), 4, uint32_t{2}) : std::string();
}

void TApplicationZK::ArretCritique(const std::string& titre, const std::string& message) {
  SetInactiviteActive(false);
  const TGardeSortie fin([this] {
    SetInactiviteActive(true);
    Boucle().DemanderTerminaison();
  });
  try {
    if (!message.empty()) AfficherMessageSimple(true, message, titre, GenreMessageInformation, BoutonFermer);
  } catch (const std::exception&) {
    // The display failing does not keep the application running.
  }
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Application", LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                              Format(LireChaine(ApplicationZK_RS_ArretCritique), {titre, message}),
                              LireChaine(ApplicationZK_RS_TitreArret), 1);
}

bool TApplicationZKBase::UtilisateurInfosDynamiques(int32_t& genre, std::string& login) {
  genre = 0;
  login.clear();
  return false;
}

TApplicationZK& GetApplicationZK() {
  auto* application = dynamic_cast<TApplicationZK*>(&GetInstanceApplicationKorvo());
  if (!application) throw EInvalidCast("TApplicationZK");
  return *application;
}

}  // namespace korvo
