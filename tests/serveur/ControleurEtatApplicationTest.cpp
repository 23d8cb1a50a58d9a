// Application-state controller: the event paths and names, a failed backup filed once for the super-user in the
// parameters file and handed out once across a restart, the purge started through the factory, events without
// argument ignored, and the controls asked in order before an activation.

#include <gtest/gtest.h>

#include <string>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Xml/XMLUtils.h"
#include "Librairies/ReseauKorvo/KvServeurDonnees.h"
#include "SourceUtilisateursEssai.h"
#include "serveur/ControleurEtatApplication.h"
#include "serveur/EvenementEtatApplication.h"
#include "serveur/MessageAEnvoyer.h"

namespace korvo::tests {
namespace {

TEST(EvenementEtatApplication, PathsAndNames) {
  EXPECT_EQ(CheminEvenementEtatApplication(ECA_Tous), TypeCheminEvenement{"ETATAPPLICATION"});
  EXPECT_EQ(CheminEvenementEtatApplication(ECA_EchecSauvegarde),
            (TypeCheminEvenement{"ETATAPPLICATION", "ECA_EchecSauvegarde"}));
  for (int32_t r = ECA_Tous; r <= ECA_EchecSauvegarde; ++r) {
    const TypeCheminEvenement chemin =
        CheminEvenementEtatApplication(static_cast<TypeRaccourciEvenementEtatApplication>(r));
    if (r != ECA_Tous) EXPECT_EQ(RaccourciEvenementEtatApplication(chemin.back()), r);
  }
  EXPECT_EQ(RaccourciEvenementEtatApplication("ECA_Tous"), ECA_Tous);
  EXPECT_EQ(RaccourciEvenementEtatApplication("ECA_Inconnu"), -1);
  EXPECT_EQ(RaccourciEvenementEtatApplication(""), -1);
}

class TAgentPurgeEssai : public TObjetInterfacable,
                         public virtual IAgentPurgeRepertoireSauvegarde,
                         public virtual IFabriqueAgentPurge {
  KORVO_CLASSE(TAgentPurgeEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAgentPurgeRepertoireSauvegarde, IFabriqueAgentPurge)
 public:
  TAgentPurgeEssai() : TObjetInterfacable(true) {}
  void SetRepertoire(const std::string& r) override { Repertoire = r; }
  void SetNomSauvegarde(const std::string& n) override { Nom = n; }
  void Demarrer() override { ++Demarrages; }
  TRef<IAgentPurgeRepertoireSauvegarde> CreerAgentPurge() override {
    return TRef<IAgentPurgeRepertoireSauvegarde>(this);
  }
  std::string Repertoire, Nom;
  int32_t Demarrages = 0;
};

struct TControleurEssai {
  DossierTemporaire Dossier;
  TRef<TSourceUtilisateursEssai> Source = TSourceUtilisateursEssai::Standard();
  TProprio<TKvServeurDonnees> Serveur{CreerProprio<TKvServeurDonnees>()};
  TPublisher Publisher;

  TRef<TPersistanceParametresApplicatif> Parametres() {
    return TRef<TPersistanceParametresApplicatif>(CreerRef<TPersistanceParametresApplicatif>(
        Dossier.Chemin().string(), nullptr, TypeVersion::Create({11, 0}, "ZK"), "Serveur.xcfg"));
  }
  TRef<TControleurEtatApplication> Controleur(IPersistanceParametresApplicatif* parametres) {
    TRef<TControleurEtatApplication> c(CreerRef<TControleurEtatApplication>(
        static_cast<IServeur*>(Serveur.get()), Source.get(), [] { return std::string("x.zek"); }));
    c->InitialiserPersistance(parametres);
    c->Abonner(&Publisher);
    return c;
  }
  std::string Fichier() const { return (Dossier / "Serveur.xcfg").string(); }
};

TEST(ControleurEtatApplication, FailedBackupFiledOnceForTheSuperUserAndHandedOutOnceAfterARestart) {
  TControleurEssai e;
  {
    auto parametres = e.Parametres();
    auto controleur = e.Controleur(parametres.get());
    PublierEvenementEtatApplication(e.Publisher, ECA_EchecSauvegarde, {"x.zek"});
    PublierEvenementEtatApplication(e.Publisher, ECA_EchecSauvegarde, {"x.zek"});
    controleur->Desabonner(&e.Publisher);
    PublierEvenementEtatApplication(e.Publisher, ECA_EchecArchivage, {"x.zek"});  // no longer heard
  }
  // SPR's identifier is 101 = 0x65.
  auto document = TDocumentXml::ChargerFichier(e.Fichier());
  ASSERT_TRUE(document);
  const auto cles = SelectionnerNoeuds(document->Racine(), "MESSAGES/MESSAGE/CLE");
  ASSERT_EQ(cles.size(), 1u);
  EXPECT_EQ(cles[0].Texte(), "x.zek|00_00000065");

  auto parametres = e.Parametres();
  auto controleur = e.Controleur(parametres.get());
  auto messages = controleur->GetMessages({"x.zek"}, 0, 101);
  ASSERT_TRUE(messages);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0]->GetTexte(), "Echec de la sauvegarde de x.zek");
  EXPECT_EQ(controleur->GetMessages({"x.zek"}, 0, 101), nullptr);
  document = TDocumentXml::ChargerFichier(e.Fichier());
  EXPECT_FALSE(NoeudExiste(document->Racine(), "MESSAGES"));
}

TEST(ControleurEtatApplication, EventsWithoutArgumentOrSuperUserFileNothing) {
  TControleurEssai e;
  auto parametres = e.Parametres();
  auto controleur = e.Controleur(parametres.get());
  e.Publisher.Notifier(CheminEvenementEtatApplication(ECA_EchecSauvegarde), nullptr);
  PublierEvenementEtatApplication(e.Publisher, ECA_EchecArchivage, {});
  PublierEvenementEtatApplication(e.Publisher, ECA_Tous, {"x.zek"});
  EXPECT_EQ(controleur->GetMessages({"x.zek"}, 0, 101), nullptr);

  e.Source->Utilisateurs.erase(e.Source->Utilisateurs.begin());  // no super-user
  try {
    controleur->AjouterMessageSPR("x.zek", CreerRef<TMessageEchecSauvegarde>(std::string("x.zek")));
    ADD_FAILURE() << "sans super-utilisateur";
  } catch (const Exception& ex) {
    EXPECT_STREQ(ex.what(), "SPR non trouvé !!");
  }
  PublierEvenementEtatApplication(e.Publisher, ECA_EchecSauvegarde, {"x.zek"});  // swallowed
  EXPECT_EQ(controleur->GetMessages({"x.zek"}, 0, 101), nullptr);
}

TEST(ControleurEtatApplication, PurgeOfTheBackupsFolder) {
  TRef<TAgentPurgeEssai> agent(CreerRef<TAgentPurgeEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueAgentPurge::IID,
                                                     static_cast<IFabriqueAgentPurge*>(agent.get()));
  {
    TControleurEssai e;
    auto controleur = e.Controleur(nullptr);
    PublierEvenementEtatApplication(e.Publisher, ECA_PurgeRepertoireSauvegarde, {"/srv/sauvegardes/Lycée 2026.zip"});
    EXPECT_EQ(agent->Demarrages, 1);
    EXPECT_EQ(agent->Repertoire, "/srv/sauvegardes");
    EXPECT_EQ(agent->Nom, "Lycée 2026");
    PublierEvenementEtatApplication(e.Publisher, ECA_PurgeRepertoireSauvegarde, {});
    EXPECT_EQ(agent->Demarrages, 1);
    // A purge files no message.
    EXPECT_EQ(controleur->GetMessages({"x.zek"}, 0, 101), nullptr);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueAgentPurge::IID);
}

class TControleEssai : public TObjetInterfacable, public virtual IControleEtatApplication {
  KORVO_CLASSE(TControleEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IControleEtatApplication)
 public:
  TControleEssai(std::string nom, std::vector<std::string>& journal, bool refuser)
      : TObjetInterfacable(true), FNom(std::move(nom)), FJournal(journal), FRefuser(refuser) {}
  void VerifierActivation(TContexteActivation&) override {
    FJournal.push_back(FNom);
    if (FRefuser) throw Exception("refus de " + FNom);
  }

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
  bool FRefuser;
};

TEST(ControleurEtatApplication, ARefusingControlStopsTheActivationAndTheLaterOnesAreNotAsked) {
  TControleurEssai e;
  auto controleur = e.Controleur(nullptr);
  std::vector<std::string> journal;
  TRef<TControleEssai> a(CreerRef<TControleEssai>("a", journal, false));
  TRef<TControleEssai> b(CreerRef<TControleEssai>("b", journal, true));
  TRef<TControleEssai> c(CreerRef<TControleEssai>("c", journal, false));
  EXPECT_EQ(controleur->AjouterControle(a.get()), 0);
  EXPECT_EQ(controleur->AjouterControle(b.get()), 1);
  EXPECT_EQ(controleur->AjouterControle(c.get()), 2);
  TContexteActivation contexte;
  auto question = InvocateurEvenement<TEvenementQueryActivation>(e.Serveur->GetGestionnaireEvenements());
  try {
    question->Invoquer(TEvenementQueryActivation{nullptr, contexte});
    ADD_FAILURE() << "activation acceptée";
  } catch (const Exception& ex) {
    EXPECT_STREQ(ex.what(), "refus de b");
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(controleur->RetirerControle(b.get()));
  EXPECT_FALSE(controleur->RetirerControle(b.get()));
  journal.clear();
  question->Invoquer(TEvenementQueryActivation{nullptr, contexte});
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace korvo::tests
