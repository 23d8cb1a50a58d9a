// The base-file ports: each operation forwarded to the worker with its arguments, the folders the console may
// declare, the journal lines naming the caller, the time grid of a new base and its working days, a new base refused
// or not created, a new base created for real with its grid and first date, and the remotable exceptions through the
// SOAP run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AdminJournalEssai.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "ListeBasesEssai.h"
#include "ServeurDouble.h"
#include "bases/GestionnaireRepertoire.h"
#include "bases/NetBase.h"
#include "http/console/AdministrationHttpServeurZK.h"
#include "http/console/SWGestionFichierBase.h"
#include "http/console/SWGestionFichierBaseZK.h"
#include "http/soap/AppelantSoap.h"
#include "http/soap/ExceptionsStd.h"
#include "http/soap/InvocateurSoap.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serveur/ImplAuxSWGestionFichierBase.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// Writes down every call with its arguments; raises `Erreur` when set.
class TOuvrierEssai : public TObjetInterfacable, public virtual IAuxSWGestionFichierBase {
  KORVO_CLASSE(TOuvrierEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAuxSWGestionFichierBase)
 public:
  TOuvrierEssai() : TObjetInterfacable(false) {}
  void NouvelleBase(const std::string& nom, bool forcer) override {
    Noter("NouvelleBase " + nom + (forcer ? " forcée" : ""));
    if (Existant) throw REFichierDejaExistant("Le fichier " + nom + " existe déjà");
  }
  void ChargerBase(const std::string& c) override { Noter("ChargerBase " + c); }
  void Enregistrer() override { Noter("Enregistrer"); }
  void EnregistrerSous(const std::string& n) override { Noter("EnregistrerSous " + n); }
  void Renommer(const std::string& a, const std::string& n) override { Noter("Renommer " + a + " " + n); }
  std::vector<uint8_t> EcrireCopieBase() override {
    Noter("EcrireCopieBase");
    return Copie;
  }
  std::string GetBases(const std::vector<std::string>& categories) override {
    std::string t = "GetBases";
    for (const std::string& c : categories) t += " " + c;
    Noter(t);
    return "<BASES/>";
  }
  std::string GetCarteIdentiteBase(const std::string& c) override {
    Noter("GetCarteIdentiteBase " + c);
    return "carte";
  }
  void GererRepertoire(const std::string& code, const std::string& cat, const std::string& chemin) override {
    Noter("GererRepertoire " + code + " " + cat + " " + chemin);
  }
  void SupprimerRepertoire(const std::string& code) override { Noter("SupprimerRepertoire " + code); }
  void SupprimerBase(const std::string& c) override { Noter("SupprimerBase " + c); }
  void RemplacerBaseCourante(const std::string& a, const std::string& b, const std::string& c) override {
    Noter("RemplacerBaseCourante " + a + " " + b + " " + c);
  }
  void GererErreurBaseCourante(const std::string& m) override { Noter("GererErreurBaseCourante " + m); }
  void GetInfosDeconnexionAutomatique(bool& activation, uint32_t& delai) override {
    Noter("GetInfosDeconnexionAutomatique");
    if (NonChargee) throw TExceptionBasePublieeNonChargee("Base non chargée", "E12");
    activation = true;
    delai = 30;
  }
  void FabriquerZipPreparationAnneeSuivante(bool forcer) override {
    Noter(std::string("FabriquerZipPreparationAnneeSuivante ") + (forcer ? "1" : "0"));
  }
  std::string TelechargerBase(const std::string& nom, TStream&) override { return "|TELECHARGEMENT|" + nom; }
  bool PreparerNouvelleBase(TPileActions&) override {
    Noter("PreparerNouvelleBase");
    return Preparer;
  }

  std::vector<std::string> Appels;
  std::string Erreur;
  std::vector<uint8_t> Copie{1, 2, 3};
  bool Existant = false;
  bool NonChargee = false;
  bool Preparer = false;

 private:
  void Noter(std::string appel) {
    Appels.push_back(std::move(appel));
    if (!Erreur.empty()) throw Exception(Erreur);
  }
};

class GestionFichierBase : public ::testing::Test {
 protected:
  TOuvrierEssai ouvrier;
  TAdminJournalEssai journal;
  TEnregistrementsEssai e1{IAuxSWGestionFichierBase::IID, static_cast<IAuxSWGestionFichierBase*>(&ouvrier)};
  TEnregistrementsEssai e2{IAdminJournalEvenement::IID, static_cast<IAdminJournalEvenement*>(&journal)};
  DossierTemporaire dossier;
};

// Every operation reaches the worker's of the same position with its arguments, and answers what it answers.
TEST_F(GestionFichierBase, ChaqueOperationTransmise) {
  TSWGestionFichierBase port;
  const struct {
    std::function<void()> Appel;
    const char* Attendu;
  } cas[] = {
      {[&] {
         port.NouvelleBase({true, "Lycee.zek"});
       },
       "NouvelleBase Lycee.zek forcée"},
      {[&] {
         port.NouvelleBase({false, "Lycee.zek"});
       },
       "NouvelleBase Lycee.zek"},
      {[&] { port.ChargerBase("|SAUVEGARDE|a.sauv"); }, "ChargerBase |SAUVEGARDE|a.sauv"},
      {[&] { port.Enregistrer(); }, "Enregistrer"},
      {[&] { port.EnregistrerSous({"b.zek"}); }, "EnregistrerSous b.zek"},
      {[&] {
         port.Renommer({"|BASECOURANTE|a.zek", "b.zek"});
       },
       "Renommer |BASECOURANTE|a.zek b.zek"},
      {[&] {
         EXPECT_EQ(port.EcrireCopieBase(), (std::vector<uint8_t>{1, 2, 3}));
       },
       "EcrireCopieBase"},
      {[&] {
         EXPECT_EQ(port.GetBases({"CATBASES", "CATSAUV"}), "<BASES/>");
       },
       "GetBases CATBASES CATSAUV"},
      {[&] { EXPECT_EQ(port.GetCarteIdentiteBase("|ARCHIVAGE|a.zip"), "carte"); },
       "GetCarteIdentiteBase |ARCHIVAGE|a.zip"},
      {[&] { port.SupprimerRepertoire("R1"); }, "SupprimerRepertoire R1"},
      {[&] { port.SupprimerBase("|SAUVEGARDE|a.sauv"); }, "SupprimerBase |SAUVEGARDE|a.sauv"},
      {[&] { port.RemplacerBaseCourante("|BASECOURANTE|a.zek", "|SAUVEGARDE|b01.sauv", "|SAUVEGARDE|"); },
       "RemplacerBaseCourante |BASECOURANTE|a.zek |SAUVEGARDE|b01.sauv |SAUVEGARDE|"},
      {[&] { port.GererErreurBaseCourante("illisible"); }, "GererErreurBaseCourante illisible"},
      {[&] {
         EXPECT_EQ(port.GetInfosDeconnexionAutomatique(), (TInfosDeconnexionAutomatique{true, 30}));
       },
       "GetInfosDeconnexionAutomatique"},
      {[&] { port.FabriquerZipPreparationAnneeSuivante(true); }, "FabriquerZipPreparationAnneeSuivante 1"},
  };
  for (const auto& c : cas) {
    ouvrier.Appels.clear();
    c.Appel();
    EXPECT_EQ(ouvrier.Appels, std::vector<std::string>{c.Attendu});
  }
  // A worker's failure is the operation's, with its message.
  ouvrier.Erreur = "La base n'existe pas";
  EXPECT_EQ(MessageFaute([&] { port.ChargerBase("|SAUVEGARDE|x.sauv"); }), "La base n'existe pas");
}

// Without a worker each operation answers a fault naming the missing component.
TEST(GestionFichierBaseSansOuvrier, FauteNommantLeComposant) {
  EXPECT_EQ(MessageFaute([] { TSWGestionFichierBase().Enregistrer(); }),
            "Service indisponible : aucun composant n'implémente IAuxSWGestionFichierBase");
}

// A base replaced or deleted and a copy downloaded: one line naming the caller, after the worker succeeded; none when
// it failed.
TEST_F(GestionFichierBase, JournalNommantLAppelant) {
  TSWGestionFichierBase port;
  {
    TPorteeAppelantSoap appelant("SPR");
    port.RemplacerBaseCourante("", "|TELECHARGEMENT|17_12_2026 10_00/Lycee.hzek", "");
    port.SupprimerBase("|SAUVEGARDE|vieux01.sauv");
    port.EcrireCopieBase();
    ouvrier.Erreur = "Échec lors du traitement de la commande (x)";
    EXPECT_ANY_THROW(port.RemplacerBaseCourante("", "|SAUVEGARDE|b01.sauv", ""));
    EXPECT_ANY_THROW(port.SupprimerBase("|SAUVEGARDE|b01.sauv"));
    EXPECT_ANY_THROW(port.EcrireCopieBase());
  }
  EXPECT_EQ(
      journal.Entrees,
      (std::vector<std::string>{
          "HIST 0 Remplacement de la base courante par |TELECHARGEMENT|17_12_2026 10_00/Lycee.hzek demandé par SPR",
          "HIST 0 Suppression de la base |SAUVEGARDE|vieux01.sauv demandée par SPR",
          "HIST 0 Copie de la base courante téléchargée par SPR"}));
}

std::string Enveloppe(const std::string& port, const std::string& methode, const std::string& arguments) {
  return std::string("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"") + kEspaceEnveloppeSoap11 +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
         " xmlns:enc=\"" +
         kEspaceEncodageSoap11 + "\"><e:Body><p:" + methode + " xmlns:p=\"" + kEspaceInterfacesAdminServeur + port +
         "\">" + arguments + "</p:" + methode + "></e:Body></e:Envelope>";
}

// Through the SOAP run time: the existing file as a remotable exception named in the fault's detail, the copy in
// base64, the grid with its days by name, a new base while in service answered normally.
TEST_F(GestionFichierBase, AllerRetourSoap) {
  TRegistreSoap registre;
  EnregistrerPortsAdministrationServeur(registre, kOptionSoapAvecEspaceDeNoms);
  TInvocateurSoap invocateur{registre};
  TRef<TGestionnaireRepertoire> repertoires = CreerRef<TGestionnaireRepertoire>(nullptr);
  TEnregistrementsEssai e(IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(repertoires.get()));
  ouvrier.Existant = true;
  const TReponseSoap existant =
      invocateur.Dispatcher({},
                            Enveloppe("-PortGestionFichierBase", "NouvelleBase",
                                      "<AContexte><ForcerEcrasementFichier>false</ForcerEcrasementFichier>"
                                      "<NomFichierChoisi>Lycee.zek</NomFichierChoisi></AContexte>"),
                            TVersionSoap::Soap11);
  EXPECT_TRUE(existant.Faute);
  for (const char* attendu : {"<faultstring>Le fichier Lycee.zek existe déjà</faultstring>",
                              "<detail><ns1:REFichierDejaExistant", "xsi:type=\"ns1:REFichierDejaExistant\""})
    EXPECT_NE(existant.Texte.find(attendu), std::string::npos) << attendu << "\n" << existant.Texte;
  EXPECT_EQ(ouvrier.Appels, std::vector<std::string>{"NouvelleBase Lycee.zek"});

  ouvrier.Copie = {'Z', 'e', 'k', 0, 0xFF};
  const TReponseSoap copie =
      invocateur.Dispatcher({}, Enveloppe("-PortGestionFichierBase", "EcrireCopieBase", ""), TVersionSoap::Soap11);
  ASSERT_FALSE(copie.Faute) << copie.Texte;
  EXPECT_NE(copie.Texte.find(">WmVrAP8=</return>"), std::string::npos) << copie.Texte;

  const TReponseSoap grille = invocateur.Dispatcher(
      {}, Enveloppe("-PortGestionFichierBaseZK", "GetParametresGrilleHoraire", ""), TVersionSoap::Soap11);
  ASSERT_FALSE(grille.Faute) << grille.Texte;
  for (const char* attendu :
       {">ZK_Lundi</JourZK>", ">ZK_Dimanche</JourZK>", ">10</NbHeuresParJour>", ">2</NbPlacesParHeure>"})
    EXPECT_NE(grille.Texte.find(attendu), std::string::npos) << attendu << "\n" << grille.Texte;

  ouvrier.Appels.clear();
  const TReponseSoap creation = invocateur.Dispatcher(
      {},
      Enveloppe("-PortGestionFichierBaseZK", "NouvelleBaseZK",
                "<ANomNouvelleBase>Nouvelle</ANomNouvelleBase><APremiereDate>2027-08-30T00:00:00</APremiereDate>"
                "<AParametresGrilleHoraire><JoursOuvres><item><JourZK>ZK_Dimanche</JourZK><Ouvre>true</Ouvre>"
                "</item></JoursOuvres><NbHeuresParJour>8</NbHeuresParJour><NbPlacesParHeure>4</NbPlacesParHeure>"
                "</AParametresGrilleHoraire>"),
      TVersionSoap::Soap11);
  EXPECT_FALSE(creation.Faute) << creation.Texte;
  EXPECT_EQ(ouvrier.Appels, std::vector<std::string>{"PreparerNouvelleBase"});
}

// A folder is declared only by an absolute path of an existing folder with no ".." component; otherwise the worker is
// not asked.
TEST_F(GestionFichierBase, RepertoireGere) {
  fs::create_directories(dossier / "bases" / "sous");
  std::ofstream(dossier / "fichier.zek") << "x";
  const std::string existant = (dossier / "bases").string();
  for (const std::string& chemin : {existant, existant + "/", (dossier / "bases" / "." / "sous").string()}) {
    ouvrier.Appels.clear();
    TSWGestionFichierBase().GererRepertoire("R1", "CATBASES", chemin);
    EXPECT_EQ(ouvrier.Appels, std::vector<std::string>{"GererRepertoire R1 CATBASES " + chemin}) << chemin;
  }
  ouvrier.Appels.clear();
  for (const std::string& chemin : {std::string(), std::string("bases"), (dossier / "bases" / "sous" / "..").string(),
                                    (dossier / "bases" / ".." / "bases").string(), (dossier / "absent").string(),
                                    (dossier / "fichier.zek").string()})
    EXPECT_EQ(MessageFaute([&] { TSWGestionFichierBase().GererRepertoire("R1", "CATBASES", chemin); }),
              "Répertoire inexistant")
        << chemin;
  EXPECT_TRUE(ouvrier.Appels.empty());
}

// The disconnection settings: a published base that is not loaded becomes a remotable exception with its message.
TEST_F(GestionFichierBase, DeconnexionAutomatiqueBaseNonChargee) {
  ouvrier.NonChargee = true;
  try {
    TSWGestionFichierBase().GetInfosDeconnexionAutomatique();
    ADD_FAILURE();
  } catch (const ERemotableException& e) {
    EXPECT_EQ(e.Message(), "Base non chargée");
  }
}

// The product's worker: no disconnection settings, and the archive of next year does nothing.
TEST(GestionFichierBaseProduit, DeconnexionAbsenteEtZipInerte) {
  DossierTemporaire dossier;
  fs::create_directories(dossier / "BASECOURANTE");
  std::ofstream(dossier / "BASECOURANTE" / "Lycee.zek") << "base";
  TRef<TGestionnaireRepertoire> repertoires = CreerRef<TGestionnaireRepertoire>(nullptr);
  repertoires->DefinirRepertoire(kRepertoireBaseCourante, "CATBASES", true, (dossier / "BASECOURANTE").string());
  TAdminJournalEssai journal;
  TRef<TAuxSWGestionFichierBase> aux =
      CreerRef<TAuxSWGestionFichierBase>(repertoires.get(), nullptr, &journal, nullptr);
  TEnregistrementsEssai e(IAuxSWGestionFichierBase::IID, static_cast<IAuxSWGestionFichierBase*>(aux.get()));
  EXPECT_EQ(TSWGestionFichierBase().GetInfosDeconnexionAutomatique(), (TInfosDeconnexionAutomatique{false, 0}));
  for (const bool forcer : {false, true}) TSWGestionFichierBase().FabriquerZipPreparationAnneeSuivante(forcer);
  std::vector<std::string> fichiers;
  for (const auto& f : fs::recursive_directory_iterator(dossier.Chemin()))
    fichiers.push_back(fs::relative(f.path(), dossier.Chemin()).string());
  EXPECT_EQ(fichiers, (std::vector<std::string>{"BASECOURANTE", "BASECOURANTE/Lycee.zek"}));
  EXPECT_TRUE(journal.Entrees.empty());
}

// The working days both ways.
TEST(JoursOuvres, EnsembleEtTableau) {
  using enum TypeGenreJourZK;
  const auto jours = [](std::vector<bool> ouverts) {
    TArrayOfJourOuvre r;
    for (size_t i = 0; i < ouverts.size(); ++i) r.push_back({static_cast<TypeGenreJourZK>(i), ouverts[i]});
    return r;
  };
  // From the set: seven days, Monday first.
  EXPECT_EQ(JoursOuvresDeLEnsemble(JoursLundiASamedi), jours({true, true, true, true, true, true, false}));
  EXPECT_EQ(JoursOuvresDeLEnsemble(0), jours({false, false, false, false, false, false, false}));
  EXPECT_EQ(JoursOuvresDeLEnsemble(BitJourZK(7)), jours({false, false, false, false, false, false, true}));
  // To the set.
  const struct {
    TArrayOfJourOuvre Jours;
    TypeEnsembleJoursZK Ensemble;
  } cas[] = {
      {{{ZK_Dimanche, true}}, BitJourZK(7)},
      {{}, 0},
      {jours({true, true, true, true, true, true, false}), JoursLundiASamedi},
      {{{ZK_Mercredi, true}, {ZK_Lundi, true}, {ZK_Mercredi, true}, {ZK_Jeudi, false}},
       static_cast<TypeEnsembleJoursZK>(BitJourZK(1) | BitJourZK(3))},
  };
  for (const auto& c : cas) EXPECT_EQ(EnsembleDesJoursOuvres(c.Jours), c.Ensemble);
}

// With no base loaded: Monday to Saturday, 10 hours, 2 places per hour.
TEST(GrilleHoraire, SansBaseChargee) {
  TParametresGrilleHoraire attendu{JoursOuvresDeLEnsemble(JoursLundiASamedi), 10, 2};
  EXPECT_EQ(TSWGestionFichierBaseZK().GetParametresGrilleHoraire(), attendu);
  TNetBase base;
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(&base);
  TEnregistrementsEssai e(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  EXPECT_EQ(TSWGestionFichierBaseZK().GetParametresGrilleHoraire(), attendu);
}

TEST(NouvelleBaseZK, NomDuFichier) {
  const struct {
    const char* Nom;
    const char* Fichier;
  } cas[] = {{"Lycee", "/bases/Lycee.zek"},
             {"Lycee.zek", "/bases/Lycee.zek"},
             {"Lycee.hzek", "/bases/Lycee.hzek"},
             {"Lycee 2026.txt", "/bases/Lycee 2026.txt"}};
  for (const auto& c : cas) EXPECT_EQ(FichierNouvelleBase("/bases", c.Nom), c.Fichier) << c.Nom;
}

// The creation parameters: the grid, and the first date given (its day) or, when none, the Monday nearest to today.
TEST(NouvelleBaseZK, Parametres) {
  const TParametresGrilleHoraire grille{{{TypeGenreJourZK::ZK_Dimanche, true}}, 8, 4};
  TRef<TSupParametrageCreationBase> donnee =
      ParametresNouvelleBase({EncoderDateHeure(2027, 8, 30, 14, 0, 0, 0)}, grille);
  EXPECT_EQ(donnee->PremierLundi.Valeur(), EncoderDateHeure(2027, 8, 30, 0, 0, 0, 0).Valeur());
  EXPECT_EQ(donnee->JoursOuvres, BitJourZK(7));
  EXPECT_EQ(donnee->HeuresParJour, 8);
  EXPECT_EQ(donnee->PlacesParHeure, 4);
  TRef<TSupParametrageCreationBase> absente = ParametresNouvelleBase({}, grille);
  EXPECT_EQ(absente->PremierLundi.Valeur(), TMethodesCalendrier::LundiLePlusProche(Maintenant()).Valeur());
  EXPECT_EQ(absente->JoursOuvres, BitJourZK(7));
}

class NouvelleBase : public ::testing::Test {
 protected:
  NouvelleBase() {
    fs::create_directories(dossier / "BASECOURANTE");
    fs::create_directories(dossier / "ANCIENNES");
    std::ofstream(dossier / "BASECOURANTE" / "Ancienne.zek") << "base";
    repertoires->DefinirRepertoire(kRepertoireBaseCourante, "CATBASES", true, (dossier / "BASECOURANTE").string());
    repertoires->DefinirRepertoire(kRepertoireAnciennesBases, kCategorieAnciennesBases, true,
                                   (dossier / "ANCIENNES").string());
  }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> r;
    for (const auto& f : fs::recursive_directory_iterator(dossier.Chemin()))
      if (f.is_regular_file()) r.push_back(fs::relative(f.path(), dossier.Chemin()).string());
    return r;
  }
  const TParametresGrilleHoraire grille{JoursOuvresDeLEnsemble(JoursLundiASamedi), 8, 4};
  DossierTemporaire dossier;
  TRef<TGestionnaireRepertoire> repertoires{CreerRef<TGestionnaireRepertoire>(nullptr)};
  TEnregistrementsEssai e1{IGestionnaireRepertoire::IID, static_cast<IGestionnaireRepertoire*>(repertoires.get())};
  TServeurDouble serveur;
  TAdminJournalEssai journal;
  TRef<TAuxSWGestionFichierBase> aux{
      CreerRef<TAuxSWGestionFichierBase>(repertoires.get(), &serveur, &journal, nullptr)};
  TEnregistrementsEssai e2{IAuxSWGestionFichierBase::IID, static_cast<IAuxSWGestionFichierBase*>(aux.get())};
};

// In service: nothing set aside, nothing created, a normal answer.
TEST_F(NouvelleBase, EnServiceRienNestCree) {
  serveur.Actif = true;
  TSWGestionFichierBaseZK().NouvelleBaseZK("Nouvelle", {}, grille);
  EXPECT_EQ(Fichiers(), std::vector<std::string>{"BASECOURANTE/Ancienne.zek"});
  EXPECT_TRUE(journal.Entrees.empty());
}

// A name that is not a plain file name is refused before the current base is touched.
TEST_F(NouvelleBase, NomRefuse) {
  for (const char* nom : {"../Nouvelle", "sous/Nouvelle", "", ".."})
    EXPECT_EQ(MessageFaute([&] { TSWGestionFichierBaseZK().NouvelleBaseZK(nom, {}, grille); }),
              std::string("Nom de fichier refusé : ") + nom);
  EXPECT_EQ(Fichiers(), std::vector<std::string>{"BASECOURANTE/Ancienne.zek"});
  EXPECT_TRUE(journal.Entrees.empty());
}

// A creation that cannot be made answers a fault (the former base stays set aside, never deleted).
TEST_F(NouvelleBase, CreationImpossibleEnFaute) {
  TRef<TListeBasesEssai> liste = CreerRef<TListeBasesEssai>(nullptr);
  TEnregistrementsEssai e(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  EXPECT_EQ(MessageFaute([&] { TSWGestionFichierBaseZK().NouvelleBaseZK("Nouvelle", {}, grille); }),
            "Échec lors de la création de la base Nouvelle");
  const std::vector<std::string> fichiers = Fichiers();
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_TRUE(fichiers[0].starts_with("ANCIENNES/")) << fichiers[0];
  EXPECT_TRUE(fichiers[0].ends_with("/Ancienne.zek")) << fichiers[0];
}

// Created for real: the former base set aside, the new base written in the current-base folder and displayed, with the
// grid and the first date given.
TEST_F(NouvelleBase, CreeeAvecLaGrilleEtLaDate) {
  TRef<TInstanciateurBaseAuxiliaire> instanciateur = CreerRef<TInstanciateurBaseAuxiliaire>();
  TRef<TListeNetBases> liste = CreerRef<TListeNetBases>(8, instanciateur.get());
  TEnregistrementsEssai e(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  const TParametresGrilleHoraire grille{
      {{TypeGenreJourZK::ZK_Lundi, true}, {TypeGenreJourZK::ZK_Dimanche, true}}, 8, 4};
  TSWGestionFichierBaseZK().NouvelleBaseZK("Nouvelle", {EncoderDateHeure(2027, 8, 30, 0, 0, 0, 0)}, grille);
  const std::vector<std::string> fichiers = Fichiers();
  EXPECT_NE(std::find(fichiers.begin(), fichiers.end(), "BASECOURANTE/Nouvelle.zek"), fichiers.end());
  TNetBase* base = liste->NetBaseDuRang(0);
  ASSERT_TRUE(base && base->EstChargee());
  EXPECT_EQ(fs::path(base->GetChemin()).filename(), "Nouvelle.zek");
  TRef<TSupParametrageCreationBase> lus = CreerRef<TSupParametrageCreationBase>();
  ASSERT_TRUE(lus->RemplirDepuisBase(base));
  EXPECT_EQ(lus->PremierLundi.Valeur(), EncoderDateHeure(2027, 8, 30, 0, 0, 0, 0).Valeur());
  EXPECT_EQ(lus->JoursOuvres, static_cast<TypeEnsembleJoursZK>(BitJourZK(1) | BitJourZK(7)));
  EXPECT_EQ(lus->HeuresParJour, 8);
  EXPECT_EQ(lus->PlacesParHeure, 4);
  EXPECT_TRUE(std::any_of(fichiers.begin(), fichiers.end(), [](const std::string& f) {
    return f.starts_with("ANCIENNES/") && f.ends_with("/Ancienne.zek");
  }));
  {
    // That base in service: its grid is the one the console is given.
    TRef<TListeBasesEssai> enService = CreerRef<TListeBasesEssai>(base);
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    TEnregistrementsEssai e2(IListeNetBases::IID, static_cast<IListeNetBases*>(enService.get()));
    EXPECT_EQ(TSWGestionFichierBaseZK().GetParametresGrilleHoraire(),
              (TParametresGrilleHoraire{JoursOuvresDeLEnsemble(BitJourZK(1) | BitJourZK(7)), 8, 4}));
  }
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  liste->DechargerToutesLesBases();
}

}  // namespace
}  // namespace korvo::tests
