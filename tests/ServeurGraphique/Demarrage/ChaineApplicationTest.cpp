// The application chain under the server roles: its registrations after the build and none after the tear-down,
// the steps' order, a failed build torn down, the commit mode once, the write check, the critical stop, the
// minimum-system and XML checks; the data-server role's exception line and its one instance per planning.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClePlanningEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "ProcessusEnfant.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/ApplicationZK.h"
#include "ServeurGraphique/Demarrage/InstanceUnique.h"
#include "bases/I_ModeCommit.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* AutreCle = "{6F9619FF-8B86-D011-B42D-00C04FC964F0}";

// The journal lines as "category|priority|text|title", the categories as "key=caption/number".
class TJournauxEnregistres : public TObjetInterfacable, public virtual IJournauxEvenements {
  KORVO_CLASSE(TJournauxEnregistres, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournauxEvenements)
 public:
  TJournauxEnregistres() : TObjetInterfacable(true) {}
  void CreerJournaux() override { ++Creations; }
  void EcrireEvenement(const std::string& c, const std::string& p, const std::string& i, const std::string& d,
                       uint32_t) override {
    Lignes.push_back(c + "|" + p + "|" + i + "|" + d);
  }
  void DeclarerCategorie(const std::string& cle, const std::string& nom, const std::string&, int32_t numero, bool,
                         uint32_t, uint32_t) override {
    Categories.push_back(cle + "=" + nom + "/" + std::to_string(numero));
  }
  void SetNiveauActivation(const std::string&, uint32_t) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  TRef<IJournalEvenements> GetJournalEvenements(TypeGenreJournalEvenement) override { return {}; }
  std::string GetNomFichier(TypeGenreJournalEvenement) override { return {}; }
  TStream* GetFluxFichier(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement) override {}

  int Creations = 0;
  std::vector<std::string> Lignes;
  std::vector<std::string> Categories;
};

// What the chain registers (the information object is the template's).
const std::vector<TGUID>& GuidsChaine() {
  static const std::vector<TGUID> guids{IPileGestionMessageSimple::IID, IGestionnaireInterlocuteurs::IID,
                                        IJournauxEvenements::IID, IModeCommit::IID};
  return guids;
}

std::vector<bool> Presents() {
  std::vector<bool> presents;
  for (const TGUID& guid : GuidsChaine())
    presents.push_back(static_cast<bool>(TSingletonDictionnaireExtensions::GetExtension(guid)));
  return presents;
}

// Answers the confirmations as the test says, records the messages.
class TGestionMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TGestionMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TGestionMessagesEssai(std::vector<std::string>& messages, int32_t reponse)
      : TObjetInterfacable(true), FMessages(messages), FReponse(reponse) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    FMessages.push_back(titre + "|" + message);
    return FReponse;
  }
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t, uint8_t,
                                   TypeBoutonsMessage, bool) override {
    FMessages.push_back(titre + "|" + message);
    return FReponse;
  }
  bool EstActif() override { return true; }

 private:
  std::vector<std::string>& FMessages;
  int32_t FReponse;
};

// A role recording its steps, with its journals, data folder and write right chosen by the test.
class TRoleEnregistreur : public TApplicationZKBase {
  KORVO_CLASSE(TRoleEnregistreur, TApplicationZKBase)
 public:
  explicit TRoleEnregistreur(std::string dossier) : FDossier(std::move(dossier)) {}
  void Initialiser() override {
    Etapes.push_back("build");
    TApplicationZKBase::Initialiser();
    Etapes.push_back("built");
  }
  void Demarrer() override {
    TApplicationZKBase::Demarrer();
    Etapes.push_back("start");
    PresentsAuDemarrage = Presents();
    if (Action) Action(*this);
    Boucle().Poster([this] { Boucle().DemanderTerminaison(); });
  }
  void Terminer() override {
    Etapes.push_back("teardown");
    TApplicationZKBase::Terminer();
  }

  std::vector<std::string> Etapes;
  std::vector<bool> PresentsAuDemarrage;
  std::function<void(TRoleEnregistreur&)> Action;
  TRef<TJournauxEnregistres> Journaux = CreerRef<TJournauxEnregistres>();
  bool Droit = true;
  bool Affichage = false;
  int Corrections = 0;
  int32_t Reponse = mrYes;
  std::vector<std::string> Messages;

 protected:
  TRef<IJournauxEvenements> CreerJournauxEvenements() override { return TRef<IJournauxEvenements>(Journaux.get()); }
  TRef<IGestionMessageSimple> CreerGestionMessages() override {
    return TRef<IGestionMessageSimple>(CreerRef<TGestionMessagesEssai>(Messages, Reponse));
  }
  std::string DossierDonneesBase() override { return FDossier; }
  bool DroitEcriture(const std::string&) override { return Droit; }
  bool AvecAffichage() override { return Affichage; }
  void CorrigerDroits(const std::string&) override {
    ++Corrections;
    Droit = true;
  }

 private:
  std::string FDossier;
};

class ChaineApplication : public testing::Test {
 protected:
  void SetUp() override { plateforme::TBoucleEvenements::Principale().Reinitialiser(); }
  void TearDown() override { plateforme::TBoucleEvenements::Principale().Reinitialiser(); }
  tests::DossierTemporaire FDossier;
};

TEST_F(ChaineApplication, RegistrationsEtOrdreDesEtapes) {
  TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(FDossier.Chemin().string());
  ASSERT_EQ(Presents(), std::vector<bool>(4, false));
  role->Run();
  EXPECT_EQ(role->Etapes, (std::vector<std::string>{"build", "built", "start", "teardown"}));
  EXPECT_EQ(role->PresentsAuDemarrage, std::vector<bool>(4, true));
  EXPECT_EQ(Presents(), std::vector<bool>(4, false));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
  EXPECT_EQ(role->Journaux->Creations, 1);
  EXPECT_EQ(role->Journaux->Categories,
            (std::vector<std::string>{"Application=Application/10", "Base=Base de données/2", "Archivage=Archivage/3",
                                      "Sauvegarde=Sauvegarde/4", "Import=Import/7", "Export=Export/8",
                                      "Sécurité=Sécurité/9", "Reseau=Réseau/5", "ExportICAL=ExportICAL/6"}));
}

TEST_F(ChaineApplication, ModeCommitUneFoisSurDeuxDemarrages) {
  TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(FDossier.Chemin().string());
  std::vector<IInterface*> modes;
  role->Action = [&modes](TRoleEnregistreur& r) {
    modes.push_back(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID).get());
    // A second start in the same process keeps the registered mode.
    r.TApplicationZKBase::Demarrer();
    modes.push_back(TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID).get());
    r.Action = nullptr;
  };
  role->Run();
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_NE(modes[0], nullptr);
  EXPECT_EQ(modes[0], modes[1]);
  EXPECT_FALSE(static_cast<bool>(GetModeCommit()));
}

TEST_F(ChaineApplication, ConstructionEchoueeDemonteQuandMeme) {
  struct TCas {
    bool Affichage;
    int32_t Reponse;
    std::vector<std::string> Etapes;
    int Corrections;
    std::string Dernier;  // the last message shown
  };
  const std::string dossier = FDossier.Chemin().string();
  const std::string offre = "|Vous devez avoir les droits en écriture sur le dossier \"" + dossier +
                            "\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant "
                            "qu'administrateur ?";
  const std::vector<TCas> cas{
      // Headless: nothing is offered, the folder is named and the role ends.
      {false, mrYes, {"build", "teardown"}, 0, "|Droits insuffisants sur le dossier \"" + dossier + "\""},
      // With a display: yes runs the correction and the second check passes; no leads to the second check.
      {true, mrYes, {"build", "built", "start", "teardown"}, 1, offre},
      {true, mrNo, {"build", "teardown"}, 0, "|Droits insuffisants"},
  };
  for (const TCas& c : cas) {
    TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(dossier);
    role->Droit = false;
    role->Affichage = c.Affichage;
    role->Reponse = c.Reponse;
    role->Run();
    EXPECT_EQ(role->Etapes, c.Etapes) << c.Affichage << c.Reponse;
    EXPECT_EQ(role->Corrections, c.Corrections);
    ASSERT_FALSE(role->Messages.empty());
    EXPECT_EQ(role->Messages.back(), c.Dernier);
    EXPECT_EQ(Presents(), std::vector<bool>(4, false));
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
}

TEST_F(ChaineApplication, DroitsInsuffisantsNommeLeDossier) {
  TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(FDossier.Chemin().string());
  role->Droit = false;
  std::string message;
  role->Action = nullptr;
  try {
    role->Initialiser();
  } catch (const Exception& e) {
    message = e.Message();
  }
  role->Terminer();
  EXPECT_EQ(message, "Droits insuffisants sur le dossier \"" + FDossier.Chemin().string() + "\"");
}

TEST_F(ChaineApplication, ArretCritique) {
  TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(FDossier.Chemin().string());
  bool inactiviteDansArret = true;
  role->Action = [&inactiviteDansArret](TRoleEnregistreur& r) {
    r.Boucle().Poster([&r, &inactiviteDansArret] {
      inactiviteDansArret = r.GetInactiviteActive();
      r.ArretCritique("T", "M");
    });
  };
  role->Run();
  EXPECT_EQ(role->Etapes.back(), "teardown");
  EXPECT_TRUE(role->GetInactiviteActive());
  EXPECT_TRUE(role->Journaux->Lignes.size() >= 1u);
  EXPECT_EQ(role->Journaux->Lignes.at(0),
            "Application|Informations|Arrêt de l'application pour erreur critique (\"T\", \"M\")|Arrêt de "
            "l'application");
  EXPECT_EQ(role->Messages, (std::vector<std::string>{"T|M"}));
}

TEST_F(ChaineApplication, AccesseursEtVersion) {
  TProprio<TRoleEnregistreur> role = CreerProprio<TRoleEnregistreur>(FDossier.Chemin().string());
  EXPECT_EQ(role->CreerRaccourciBureau(3), RaccourciEchec);
  EXPECT_EQ(role->CreerRaccourciBureau2(), RaccourciEchec);
  int32_t genre = 5;
  std::string login = "x";
  EXPECT_FALSE(role->UtilisateurInfosDynamiques(genre, login));
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(login, "");
  EXPECT_TRUE(role->Autorise(4));
  EXPECT_FALSE(role->EnModeExclusif(0));
  EXPECT_FALSE(role->EnModeExclusif(7));
  // The running application is another object (or none): the casts refuse.
  if (TInstanceApplicationKorvo::Instance()) {
    EXPECT_THROW(GetApplicationZK(), EInvalidCast);
  } else {
    EXPECT_THROW(GetApplicationZK(), Exception);
  }
}

TEST(VerificationsSysteme, VersionMinimaleEtXml) {
  const std::string refus = "Ce programme nécessite au minimum Debian 12 (glibc 2.36)";
  const std::vector<std::pair<std::string, std::string>> cas{
      {"2.36", ""},    {"2.37", ""}, {"3.0", ""}, {"2.35", refus}, {"2.9", refus},
      {"1.99", refus}, {"", ""},     {"x.y", ""}, {"2", ""},       {"2.", ""}};
  for (const auto& [version, attendu] : cas) EXPECT_EQ(MessageVersionSysteme(version), attendu) << version;
  EXPECT_NO_THROW(VerifierCoucheXml());
}

TEST(ServeurDonneesRole, LigneDException) {
  TRef<TJournauxEnregistres> journaux = CreerRef<TJournauxEnregistres>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, journaux.get());
  TProprio<TApplicationServeurModeServeur> role = CreerProprio<TApplicationServeurModeServeur>();
  const EArgumentException erreur("mauvais argument");
  role->GererException(&erreur);
  const std::runtime_error autre("autre");
  role->GererException(&autre);
  const EAbort abandon("");
  role->GererException(&abandon);
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_EQ(journaux->Lignes,
            (std::vector<std::string>{
                "Application|Anomalie|EArgumentException - mauvais argument - 00000000|Application Exception",
                "Application|Anomalie|Exception - autre - 00000000|Application Exception"}));
  EXPECT_EQ(NomInstanceServeur(11, kClePlanningEssai), std::string("ServeurZK 11 ") + kClePlanningEssai);
}

// The data server's handler in its loop: a raising task gives one line and the next task still runs.
class TServeurBoucle : public TApplicationServeurModeServeur {
  KORVO_CLASSE(TServeurBoucle, TApplicationServeurModeServeur)
 public:
  void Demarrer() override {
    TApplicationZKBase::Demarrer();
    Boucle().Poster([] { throw EArgumentException("dans la boucle"); });
    Boucle().Poster([this] {
      ApresException = true;
      Boucle().DemanderTerminaison();
    });
  }
  TRef<TJournauxEnregistres> Journaux = CreerRef<TJournauxEnregistres>();
  bool ApresException = false;

 protected:
  TRef<IJournauxEvenements> CreerJournauxEvenements() override { return TRef<IJournauxEvenements>(Journaux.get()); }
  std::string DossierDonneesBase() override { return {}; }
};

TEST_F(ChaineApplication, ExceptionDansLaBoucle) {
  TProprio<TServeurBoucle> role = CreerProprio<TServeurBoucle>();
  role->Run();
  EXPECT_TRUE(role->ApresException);
  EXPECT_EQ(role->Journaux->Lignes,
            (std::vector<std::string>{
                "Application|Anomalie|EArgumentException - dans la boucle - 00000000|Application Exception",
                "Application|Informations|Arrêt de l'application|Arrêt application"}));
}

class InstanceUnique : public testing::Test {
 protected:
  void SetUp() override { setenv("KORVO_DOSSIER_EXECUTION", (FDossier / "execution").c_str(), 1); }
  void TearDown() override { unsetenv("KORVO_DOSSIER_EXECUTION"); }
  tests::DossierTemporaire FDossier;
};

TEST_F(InstanceUnique, UnDetenteurParNom) {
  TInstanceUnique premier;
  ASSERT_TRUE(premier.Prendre("ServeurZK 11 A"));
  EXPECT_TRUE(premier.Prendre("ServeurZK 11 A"));
  struct stat etat {};
  ASSERT_EQ(::stat((FDossier / "execution").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(TInstanceUnique::CheminVerrou("ServeurZK 11 A").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  {
    TInstanceUnique second;
    EXPECT_FALSE(second.Prendre("ServeurZK 11 A"));
    EXPECT_TRUE(second.Prendre("ServeurZK 11 B"));
  }
  premier.Rendre();
  TInstanceUnique troisieme;
  EXPECT_TRUE(troisieme.Prendre("ServeurZK 11 A"));
}

TEST_F(InstanceUnique, DossierOuvertAuxAutresRefuse) {
  fs::create_directories(FDossier / "execution");
  fs::permissions(FDossier / "execution", fs::perms::owner_all | fs::perms::group_all);
  TInstanceUnique verrou;
  EXPECT_THROW(verrou.Prendre("ServeurZK 11 A"), Exception);
}

// The program: a second process of the same planning refuses; another key runs beside it until it is told to stop.
TEST_F(InstanceUnique, LeProgramme) {
  const fs::path erreurs = FDossier / "erreurs.txt";
  const auto lancer = [&](const std::string& cle, std::vector<std::string> options = {}) {
    fs::remove(erreurs);
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier / "communes").c_str(), 1);
    options.insert(options.begin(), {"-Serveur", cle});
    const pid_t pid = tests::LancerProgramme(KORVO_PROGRAMME_ZEKORA_SERVEUR, options, erreurs);
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    return pid;
  };
  const auto lire = [&] {
    std::ifstream flux(erreurs);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  };
  const auto statut = [](const tests::TFinEnfant& fin) {
    return fin.Fini && WIFEXITED(fin.Statut) ? WEXITSTATUS(fin.Statut) : -1;
  };
  TInstanceUnique premier;
  ASSERT_TRUE(premier.Prendre(NomInstanceServeur(11, kClePlanningEssai)));
  EXPECT_EQ(statut(tests::AttendreEnfant(lancer(kClePlanningEssai))), 1);
  const std::string refus = lire();
  EXPECT_NE(refus.find("Le planning associé est déjà lancé sur ce poste."), std::string::npos) << refus;
  // As a system service the second process ends without a message.
  EXPECT_EQ(statut(tests::AttendreEnfant(lancer(kClePlanningEssai, {"-svc"}))), 1);
  EXPECT_EQ(lire().find("déjà lancé"), std::string::npos) << lire();
  pid_t autre = lancer(AutreCle);
  int fin = 0;
  // Running once its own instance lock is held beside the test's (a SIGTERM before would end it by default).
  EXPECT_TRUE(tests::AttendreProgrammePret(
      autre, [&] { return tests::VerrouInstanceTenu(FDossier / "execution", autre); }, std::chrono::seconds(60), &fin));
  ASSERT_NE(autre, 0) << "fin " << fin << " : " << lire();
  ::kill(autre, SIGTERM);
  EXPECT_EQ(statut(tests::AttendreEnfant(autre)), 0) << lire();
  EXPECT_EQ(lire().find("déjà lancé"), std::string::npos);
}

}  // namespace
}  // namespace korvo
