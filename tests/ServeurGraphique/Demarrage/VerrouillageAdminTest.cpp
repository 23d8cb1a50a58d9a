// The inactivity lock on a test clock: a delay of 0 stops the watcher, activity restarts the countdown (keys,
// buttons, a mouse move only at another position while the application is active), the delay read from and written
// to "ControleurActiviteUtilisateur"/"Delai" (a non-numeric one ignored), setting the current lock state fires
// nothing, the delay menu's check follows the delay, the countdown's texts, a lock due under an entry form closes
// after it, and the connected user opening and closing the lock.
#include "ServeurGraphique/Demarrage/ImplVerrouillageAdmin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"
#include "serveur/ImplGestionTraitementDiffere.h"

namespace korvo {
namespace {

// The test clock: time moves when the test says, a timer's task runs when its time has come.
class THorlogeEssai : public IMinuterieDemarrage {
 public:
  uint64_t Programmer(std::chrono::milliseconds intervalle, std::function<void()> tache) override {
    FTaches[++FDernier] = {Maintenant + static_cast<double>(intervalle.count()) / 86400000.0, std::move(tache)};
    return FDernier;
  }
  void Annuler(uint64_t id) override { FTaches.erase(id); }
  void Avancer(double secondes) {
    Maintenant = Maintenant + secondes / 86400.0;
    const auto taches = FTaches;
    for (const auto& [id, t] : taches)
      if (FTaches.count(id) && t.first <= Maintenant) t.second();
  }
  TControleurActiviteUtilisateur::THorloge Horloge() {
    return [this] { return Maintenant; };
  }
  TDateTime Maintenant{46000.5};

 private:
  std::map<uint64_t, std::pair<TDateTime, std::function<void()>>> FTaches;
  uint64_t FDernier = 0;
};

class VerrouillageAdmin : public testing::Test {
 protected:
  TRef<IPersistanceParametresApplicatif> Parametres() {
    return TRef<IPersistanceParametresApplicatif>(
        CreerRef<TPersistanceParametresApplicatif>(FDossier.Chemin().string(), nullptr, TypeVersion(), "essai.xcfg"));
  }
  std::string Fichier() {
    std::ifstream f(FDossier / "essai.xcfg");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  TRef<TVerrouillageAdmin> Creer(IPersistanceParametresApplicatif* parametres) {
    return CreerRef<TVerrouillageAdmin>(FApplication, nullptr, parametres, &FHorloge, FHorloge.Horloge());
  }
  void SetUp() override {
    InvocateurEvenement<TNotificationChangementVerrouillageIU>(FApplication)
        ->Ajouter(TMethode<TGestionnaireEvenement<TNotificationChangementVerrouillageIU>>(
            &FChangements,
            [this](const TNotificationChangementVerrouillageIU& n) { FChangements.push_back(n.AVerrouille); }));
  }
  void TearDown() override {
    InvocateurEvenement<TNotificationChangementVerrouillageIU>(FApplication)
        ->Enlever(TMethode<TGestionnaireEvenement<TNotificationChangementVerrouillageIU>>(&FChangements, nullptr));
  }

  tests::DossierTemporaire FDossier;
  TGestionnaireInvocateursMultiples FApplication;
  THorlogeEssai FHorloge;
  std::vector<bool> FChangements;
};

TEST_F(VerrouillageAdmin, DelaiNulArreteLeDecompte) {
  TRef<TVerrouillageAdmin> verrou = Creer(nullptr);
  EXPECT_EQ(verrou->GetDelai(), 180u);
  EXPECT_TRUE(verrou->SetDelai(300));
  EXPECT_TRUE(verrou->Controleur().EstActif());
  EXPECT_FALSE(verrou->SetDelai(0));
  EXPECT_FALSE(verrou->Controleur().EstActif());
  EXPECT_EQ(verrou->TexteDecompteCourant(), "off");
}

TEST_F(VerrouillageAdmin, InactiviteVerrouilleActiviteRelance) {
  TRef<TVerrouillageAdmin> verrou = Creer(nullptr);
  verrou->ControlerDecompte(true);
  EXPECT_EQ(verrou->TexteDecompteCourant(), "03'00''");
  FHorloge.Avancer(100);
  EXPECT_EQ(verrou->TexteDecompteCourant(), "01'20''");
  // A key restarts the countdown; a mouse move at the same place does not, nor one while the application is not
  // active.
  TControleurActiviteUtilisateur::SignalerMessage(0x100, 0, 0, true);
  EXPECT_EQ(verrou->TexteDecompteCourant(), "03'00''");
  TControleurActiviteUtilisateur::SignalerMessage(0x200, 12, 34, true);
  FHorloge.Avancer(60);
  TControleurActiviteUtilisateur::SignalerMessage(0x200, 12, 34, true);
  TControleurActiviteUtilisateur::SignalerMessage(0x200, 50, 50, false);
  TControleurActiviteUtilisateur::SignalerMessage(0x0F, 0, 0, true);
  EXPECT_EQ(verrou->TexteDecompteCourant(), "02'00''");
  TControleurActiviteUtilisateur::SignalerMessage(0x201, 12, 34, false);
  EXPECT_EQ(verrou->TexteDecompteCourant(), "03'00''");
  // No deferred processing here: the lock closes when the delay runs out.
  FHorloge.Avancer(181);
  EXPECT_TRUE(verrou->EstVerrouille());
  EXPECT_EQ(FChangements, std::vector<bool>{true});
  EXPECT_EQ(verrou->TexteDecompteCourant(), "off");
  // Activity while locked is ignored.
  TControleurActiviteUtilisateur::SignalerMessage(0x100, 0, 0, true);
  EXPECT_FALSE(verrou->Controleur().EstActif());
  EXPECT_EQ(verrou->ImageBouton(), "VerrouillerApplicationDeverrouiller");
  EXPECT_EQ(
      verrou->BulleBouton(),
      "Déverrouiller l'accès à l'application.\nClic droit pour paramétrer le délais de verrouillage automatique.");
}

TEST_F(VerrouillageAdmin, MemeEtatNeNotifieRien) {
  TRef<TVerrouillageAdmin> verrou = Creer(nullptr);
  verrou->SetVerrouille(false);
  EXPECT_TRUE(FChangements.empty());
  verrou->SetVerrouille(true);
  verrou->SetVerrouille(true);
  verrou->SetVerrouille(false);
  EXPECT_EQ(FChangements, (std::vector<bool>{true, false}));
  // Unlocking started the watcher.
  EXPECT_TRUE(verrou->Controleur().EstActif());
  EXPECT_EQ(verrou->ImageBouton(), "VerrouillerApplication");
}

TEST_F(VerrouillageAdmin, MenuDesDelaisEtDelaiEnregistre) {
  TRef<IPersistanceParametresApplicatif> parametres = Parametres();
  {
    TRef<TVerrouillageAdmin> verrou = Creer(parametres.get());
    const std::vector<TElementMenuDelai> attendu = {{"3 min", 180, true},    {"5 min", 300, false},
                                                    {"10 min", 600, false},  {"20 min", 1200, false},
                                                    {"30 min", 1800, false}, {"60 min", 3600, false}};
    EXPECT_EQ(verrou->ElementsMenuDelais(), attendu);
    // The checked delay again: nothing changes, nothing is saved.
    EXPECT_FALSE(verrou->ChoisirDelai(180));
    EXPECT_TRUE(Fichier().empty());
    EXPECT_TRUE(verrou->ChoisirDelai(600));
    EXPECT_EQ(verrou->GetDelai(), 600u);
    EXPECT_TRUE(verrou->ElementsMenuDelais()[2].Coche);
    EXPECT_FALSE(verrou->ElementsMenuDelais()[0].Coche);
    EXPECT_TRUE(verrou->Controleur().EstActif());
    EXPECT_EQ(verrou->TexteDecompteCourant(), "10'00''");
    EXPECT_NE(Fichier().find("<Delai>600</Delai>"), std::string::npos) << Fichier();
    EXPECT_TRUE(verrou->ChoisirDelai(1200));
    // The section replaced, not added again.
    const std::string fichier = Fichier();
    const size_t premiere = fichier.find("<ControleurActiviteUtilisateur>");
    EXPECT_NE(premiere, std::string::npos) << fichier;
    EXPECT_EQ(fichier.find("<ControleurActiviteUtilisateur>", premiere + 1), std::string::npos) << fichier;
    EXPECT_NE(fichier.find("<Delai>1200</Delai>"), std::string::npos) << fichier;
  }
  // Read back by the next watcher.
  TRef<TVerrouillageAdmin> relu = Creer(Parametres().get());
  EXPECT_EQ(relu->GetDelai(), 1200u);
}

TEST_F(VerrouillageAdmin, DelaiIlliblePasPrisEnCompte) {
  for (const char* texte : {"abc", "", "-5", "12x"}) {
    SCOPED_TRACE(texte);
    TRef<IPersistanceParametresApplicatif> parametres = Parametres();
    TNoeudXml section;
    parametres->EcrireSectionParametres("ControleurActiviteUtilisateur", 0, section, true);
    AjouterNoeudTexte(section, "Delai", texte);
    TRef<TVerrouillageAdmin> verrou = Creer(parametres.get());
    EXPECT_EQ(verrou->GetDelai(), 180u);
  }
  TRef<IPersistanceParametresApplicatif> parametres = Parametres();
  TNoeudXml section;
  parametres->EcrireSectionParametres("ControleurActiviteUtilisateur", 0, section, true);
  AjouterNoeudTexte(section, "Delai", "300");
  TRef<TVerrouillageAdmin> verrou = Creer(parametres.get());
  EXPECT_EQ(verrou->GetDelai(), 300u);
}

TEST_F(VerrouillageAdmin, TexteDuDecompte) {
  const TDateTime t0(46000.5);
  EXPECT_EQ(TexteDecompte(false, true, t0 + (59 * 60 + 30) / 86400.0, t0), "59'30''");
  EXPECT_EQ(TexteDecompte(false, true, t0 + 2.0 / 24, t0), "02:00");
  EXPECT_EQ(TexteDecompte(false, true, t0 + 3599.0 / 86400, t0), "59'59''");
  EXPECT_EQ(TexteDecompte(false, true, t0 - 1.0 / 86400, t0), "00'00''");
  EXPECT_EQ(TexteDecompte(true, true, t0 + 1, t0), "off");
  EXPECT_EQ(TexteDecompte(false, false, t0 + 1, t0), "off");
}

TEST_F(VerrouillageAdmin, VerrouDuSousUneFicheFermeApres) {
  TRef<TGestionTraitementDiffere> differe(CreerRef<TGestionTraitementDiffere>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID, differe.get());
  bool ficheOuverte = true;
  SetSaisieOuFichesEnCours([&ficheOuverte] { return ficheOuverte; });
  {
    TRef<TVerrouillageAdmin> verrou = Creer(nullptr);
    verrou->ControlerDecompte(true);
    FHorloge.Avancer(181);
    EXPECT_TRUE(differe->EnAttente());
    differe->EtapeSuivante();
    EXPECT_FALSE(verrou->EstVerrouille());
    ficheOuverte = false;
    differe->EtapeSuivante();
    EXPECT_TRUE(verrou->EstVerrouille());
    EXPECT_FALSE(differe->EnAttente());
  }
  SetSaisieOuFichesEnCours({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
}

TEST_F(VerrouillageAdmin, UnSeulControleurALaFois) {
  TRef<TVerrouillageAdmin> verrou = Creer(nullptr);
  EXPECT_THROW(CreerRef<TControleurActiviteUtilisateurVerrouillageIU>(FApplication, nullptr), Exception);
}

TEST_F(VerrouillageAdmin, UtilisateurConnecteOuvreEtFerme) {
  tests::TCleInstallationEssai cle{FDossier.Chemin()};
  tests::TBaseUTIEssai base;
  base->CreerArticlesInitiaux(false);
  TXiUtilisateur* table = base.Utilisateurs();
  const uint32_t numero = table->NumeroSuperviseur();
  ASSERT_NE(numero, 0u);
  auto verrou = CreerRef<TVerrouillageApplicationZK>(
      FApplication, nullptr, nullptr, [table] { return table; }, &FHorloge, FHorloge.Horloge());
  verrou->SetNumeroUtilisateur(0);
  EXPECT_TRUE(verrou->EstVerrouille());
  EXPECT_EQ(verrou->GetNumeroUtilisateur(), 0u);
  EXPECT_TRUE(verrou->GetLogin().ValeurEnClair().empty());
  verrou->SetNumeroUtilisateur(numero);
  EXPECT_FALSE(verrou->EstVerrouille());
  EXPECT_TRUE(verrou->Controleur().EstActif());
  EXPECT_EQ(verrou->GetNumeroUtilisateur(), numero);
  EXPECT_EQ(verrou->GetLogin().ValeurEnClair(), "SPR");
  verrou->SetNumeroUtilisateur(0);
  EXPECT_TRUE(verrou->EstVerrouille());
}

}  // namespace
}  // namespace korvo
