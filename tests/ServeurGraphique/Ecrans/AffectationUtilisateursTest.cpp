// The assignment screens on the user base fixture with its local services: the rules' lines and texts, who sees the
// plannings, the right side's title and message, moves refused into "Administration", deletions with a failure
// counted (the assignment service doubled to refuse one), and the data server's own frame that shows but changes
// nothing without the right. Screenshots of both frames.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <string>
#include <vector>

#include "CapturesEssai.h"
#include "IdentificationEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/FrameSelec.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/KvbsSkinTabs.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrListesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrParametresPublicationServeur.h"
#include "ServeurGraphique/Ecrans/FrameParametresServeurDonnees.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurDonnees.h"
#include "ServeurGraphique/Ecrans/FrameZK_ParametresPublicationServeurSecondaire.h"
#include "ServeurGraphique/Ecrans/ReglesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/SupContenuServeurDonnees.h"
#include "ServeurGraphique/Ecrans/SupContenuUtilisateurs.h"
#include "UtilisateurConnecteEssai.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {
namespace {

using TConnecteEssai = tests::TUtilisateurConnecteEssai;

// Passes the calls to the base's own service, refusing the deletion of one assignment.
class TServiceAffectationEssai : public TObjetInterfacable, public virtual IServiceAffectationUtilisateur {
  KORVO_CLASSE(TServiceAffectationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAffectationUtilisateur)
 public:
  explicit TServiceAffectationEssai(TRef<IServiceAffectationUtilisateur> AReel)
      : TObjetInterfacable(true), FReel(std::move(AReel)) {}
  void Creer(uint32_t s, uint32_t u, uint32_t g, uint32_t& cree) override { FReel->Creer(s, u, g, cree); }
  void ModifierGroupe(uint32_t a, uint32_t g) override {
    Appels.push_back("ModifierGroupe " + std::to_string(a));
    FReel->ModifierGroupe(a, g);
  }
  void Supprimer(uint32_t a) override {
    Appels.push_back("Supprimer " + std::to_string(a));
    if (a == Refusee) throw Exception("refusé");
    FReel->Supprimer(a);
  }
  std::vector<std::string> Appels;
  uint32_t Refusee = 0;

 private:
  TRef<IServiceAffectationUtilisateur> FReel;
};

class AffectationUtilisateurs : public essai::TEssaiBaseUtilisateurs {
 protected:
  AffectationUtilisateurs() {
    Consultation = base.Groupes()->NumeroDeNom("Consultation");
    Martin = Utilisateur("martin", "", Administration, true);
    Dupont = Utilisateur("dupont", "", Modification);
    Carle = Utilisateur("carle", "", Consultation);
    Alain = Utilisateur("alain", "", Consultation, true);
    Berthe = Utilisateur("berthe", "", 0);
    Superviseur = base.Utilisateurs()->NumeroSuperviseur();
    uint32_t affectation = 0;
    base.Serveurs()->SetMonoServeur(false);
    // Two more plannings: martin administers the second, not the third.
    base.Service<IServiceServeurDonnees>()->Creer("Collège Sud", Sud);
    base.Service<IServiceServeurDonnees>()->Creer("Annexe", Annexe);
    base.Service<IServiceAffectationUtilisateur>()->Creer(Sud, Martin, Administration, affectation);
    base.Service<IServiceAffectationUtilisateur>()->Creer(Annexe, Martin, Consultation, affectation);
    base.Service<IServiceAffectationUtilisateur>()->Creer(Annexe, Dupont, Administration, affectation);
    TypeServeurDonnees s;
    base.Serveurs()->LireSiExiste(Serveur, s);
    s.GUID = "{3C9A2E41-7B5D-4F08-A1C6-2D8E9F0B1A37}";
    base.Serveurs()->Modifier(Serveur, s);
    NomServeur = s.NomSysteme;
  }
  TServiceAffectationEssai* Doubler() {
    auto* service = Creer<TServiceAffectationEssai>(base.Service<IServiceAffectationUtilisateur>()).release();
    base.Xi->ListeProxies()->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceAffectationUtilisateur>>(
                                              static_cast<IServiceAffectationUtilisateur*>(service), false, 4)
                                              .release());
    return service;
  }
  uint32_t GroupeSur(uint32_t AUtilisateur, uint32_t APlanning) {
    return base.Affectations()->NumeroGroupeDe(AUtilisateur, APlanning);
  }
  // The rows of the users' content: "P:<group>" or "U:<login>".
  static std::vector<std::string> Lignes(TContenuSelecZK_Utilisateurs& AContenu, TModeleListeSelec& AListe) {
    std::vector<std::string> r;
    for (int32_t i = 0; i < AListe.NbLignes(); ++i) {
      TypeFondCellule f = cFondInchangeCellule;
      std::string t;
      AContenu.GetTexte(&AListe, 0, i, f, t);
      r.push_back((AContenu.GetLigne(i)->GenreLigne == GenreLigneProfil ? "P:" : "U:") + t);
    }
    return r;
  }
  static int32_t RangDe(TContenuSelecZK_Utilisateurs& AContenu, TModeleListeSelec& AListe, const std::string& ATexte) {
    const std::vector<std::string> l = Lignes(AContenu, AListe);
    const auto it = std::find(l.begin(), l.end(), ATexte);
    return it == l.end() ? -1 : static_cast<int32_t>(it - l.begin());
  }

  tests::TPileMessagesEssai pile;
  tests::TJournalCapture journal;
  TRef<TConnecteEssai> connecte = CreerRef<TConnecteEssai>();
  uint32_t Consultation = 0, Martin = 0, Dupont = 0, Carle = 0, Alain = 0, Berthe = 0, Superviseur = 0;
  uint32_t Sud = 0, Annexe = 0;
  std::string NomServeur;
};

TEST_F(AffectationUtilisateurs, Regles) {
  EXPECT_EQ(NomFichierBaseCourt("C:\\Bases\\lycee.zk"), "lycee.zk");
  EXPECT_EQ(NomFichierBaseCourt("D:lycee.zk"), "lycee.zk");
  EXPECT_EQ(NomFichierBaseCourt("/srv/bases/lycee.zk"), "lycee.zk");
  EXPECT_EQ(NomFichierBaseCourt("lycee.zk"), "lycee.zk");
  EXPECT_EQ(HintEtatServeur(ES_EnService), "Planning en service");
  EXPECT_EQ(HintEtatServeur(ES_Lance), "Planning arrêté");
  EXPECT_EQ(HintEtatServeur(ES_Arrete), "Planning fermé");
  EXPECT_EQ(TitreAffectationUtilisateurs(""), " Affectation des utilisateurs dans les profils");
  EXPECT_EQ(TitreAffectationUtilisateurs("Lycée"), " Lycée : Affectation des utilisateurs dans les profils");
  EXPECT_EQ(MessageEchecsSuppression(1, 3), "1/3 affectations n'ont pas pu être supprimées");
  // The super user is never listed as an administrator.
  EXPECT_EQ(AdministrateursDuPlanning(*base.Affectations(), *base.Utilisateurs(), Serveur), "martin");
  EXPECT_EQ(AdministrateursDuPlanning(*base.Affectations(), *base.Utilisateurs(), Annexe), "dupont");
  EXPECT_TRUE(DeplacementAutorise(*base.Groupes(), *base.Utilisateurs(), Dupont, Consultation));
  EXPECT_FALSE(DeplacementAutorise(*base.Groupes(), *base.Utilisateurs(), Dupont, Administration));
  EXPECT_TRUE(DeplacementAutorise(*base.Groupes(), *base.Utilisateurs(), Alain, Administration));
  // Every profile in name order, each with its users on that planning in login order.
  const std::vector<TLigneAffectation> lignes =
      LignesAffectation(*base.Groupes(), *base.Utilisateurs(), *base.Affectations(), Serveur);
  std::vector<TLigneAffectation> attendu;
  for (uint32_t g : base.Groupes()->IndexNom->TrierNumeros(base.Groupes()->IndexNom->Numeros(), false)) {
    attendu.push_back({GenreLigneProfil, g, 0});
    if (g == Administration) attendu.push_back({GenreLigneUtilisateur, Martin, g});
    if (g == Consultation) {
      attendu.push_back({GenreLigneUtilisateur, Alain, g});
      attendu.push_back({GenreLigneUtilisateur, Carle, g});
    }
    if (g == Modification) attendu.push_back({GenreLigneUtilisateur, Dupont, g});
  }
  EXPECT_EQ(lignes, attendu);
}

TEST_F(AffectationUtilisateurs, ListesSelonLUtilisateur) {
  TFicheListesAffectationUtilisateurs fiche;
  fiche.resize(900, 420);
  fiche.show();
  QApplication::processEvents();
  // No connected user yet: nothing refreshed.
  EXPECT_EQ(fiche.ContenuPlannings(), nullptr);
  // Neither super user nor potential administrator: no plannings, the message.
  connecte->Numero = Dupont;
  fiche.SetUtilisateurConnecte(connecte.get());
  QApplication::processEvents();
  EXPECT_FALSE(fiche.TitrePlannings()->isVisible());
  EXPECT_EQ(fiche.ContenuPlannings(), nullptr);
  EXPECT_TRUE(fiche.Panneau()->Message()->isVisible());
  EXPECT_EQ(fiche.Panneau()->Message()->text().toStdString(), "Sélectionnez un planning");
  EXPECT_FALSE(fiche.Panneau()->Liste()->isVisible());
  // A potential administrator: the plannings he administers only (never "Annexe").
  connecte->Numero = Martin;
  fiche.Actualiser();
  QApplication::processEvents();
  ASSERT_NE(fiche.ContenuPlannings(), nullptr);
  EXPECT_TRUE(fiche.TitrePlannings()->isVisible());
  EXPECT_EQ(fiche.TitrePlannings()->text().toStdString(), " Plannings");
  TFrameSelec& plannings = *fiche.ListePlannings();
  std::vector<std::string> noms;
  for (int32_t l = 0; l < plannings.NbLignes(); ++l) {
    TypeFondCellule f = cFondInchangeCellule;
    std::string t;
    fiche.ContenuPlannings()->GetTexte(&plannings, 1, l, f, t);
    noms.push_back(t);
  }
  std::vector<std::string> attendus{NomServeur, "Collège Sud"};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(noms, attendus);
  std::string texte;
  fiche.ContenuPlannings()->TexteTitre(&plannings, 5, texte);
  EXPECT_EQ(texte, "Administrateur");
  fiche.ContenuPlannings()->HintColonne(&plannings, 4, texte);
  EXPECT_EQ(texte, "Adresse du poste sur lequel le serveur a été lancé la dernière fois");
  // Two plannings selected: the first's name in the title, no users.
  plannings.SetSelection({0, 1});
  fiche.Actualiser();
  QApplication::processEvents();
  EXPECT_EQ(fiche.Panneau()->Titre()->text().toStdString(),
            " " + attendus[0] + " : Affectation des utilisateurs dans les profils");
  EXPECT_FALSE(fiche.Panneau()->Liste()->isVisible());
  EXPECT_TRUE(fiche.Panneau()->Message()->isVisible());
  // One: its users, the selection kept across the refresh.
  const int32_t ligneServeur = attendus[0] == NomServeur ? 0 : 1;
  plannings.SetSelection({ligneServeur});
  fiche.Actualiser();
  QApplication::processEvents();
  EXPECT_EQ(fiche.ContenuPlannings()->ServeursSelectionnes(fiche.ListePlannings()), std::vector<uint32_t>{Serveur});
  ASSERT_NE(fiche.Panneau()->Contenu(), nullptr);
  EXPECT_TRUE(fiche.Panneau()->Liste()->isVisible());
  EXPECT_TRUE(fiche.Panneau()->Contenu()->DroitEdition());
  EXPECT_EQ(fiche.Panneau()->Titre()->text().toStdString(),
            " " + NomServeur + " : Affectation des utilisateurs dans les profils");
  EXPECT_NE(RangDe(*fiche.Panneau()->Contenu(), *fiche.Panneau()->Liste(), "U:martin"), -1);
  essai::EnregistrerCapture(fiche, "affectations_plannings");
}

TEST_F(AffectationUtilisateurs, DeplacementsEtSuppressions) {
  TServiceAffectationEssai* service = Doubler();
  TFicheAffectationUtilisateurs fiche;
  base.Xi->SetIdentifiantServeurDonneesCourant([&] {
    TypeServeurDonnees s;
    base.Serveurs()->LireSiExiste(Serveur, s);
    return s.GUID;
  }());
  fiche.resize(420, 360);
  fiche.show();
  connecte->Numero = Martin;
  fiche.SetUtilisateurConnecte(connecte.get());
  QApplication::processEvents();
  TContenuSelecZK_Utilisateurs* contenu = fiche.Panneau()->Contenu();
  ASSERT_NE(contenu, nullptr);
  TListeSelec& liste = *fiche.Panneau()->Liste();
  EXPECT_EQ(fiche.Panneau()->Titre()->text().toStdString(), " Affectation des utilisateurs dans les profils");
  ASSERT_TRUE(contenu->DroitEdition());
  essai::EnregistrerCapture(fiche, "affectations_serveur");
  // The drag text: the display names, one per line.
  std::string texte;
  contenu->RequeteDeplacement(&liste, {RangDe(*contenu, liste, "U:carle"), RangDe(*contenu, liste, "U:dupont")}, texte);
  EXPECT_EQ(texte, "carle\ndupont");
  // Dupont and alain dropped on the "Administration" header: dupont refused, alain moves.
  contenu->Deposer(&liste, {RangDe(*contenu, liste, "U:dupont"), RangDe(*contenu, liste, "U:alain")}, &liste,
                   {0, RangDe(*contenu, liste, "P:Administration")}, true);
  EXPECT_EQ(GroupeSur(Alain, Serveur), Administration);
  EXPECT_EQ(GroupeSur(Dupont, Serveur), Modification);
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Titres[0], "Affectation impossible !");
  EXPECT_EQ(pile.Messages->Messages[0],
            "Un utilisateur doit être désigné comme administrateur (cf liste des utilisateurs) pour appartenir au "
            "profil d'utilisation \"Administration\"");
  // Dropped on a user line: that user's profile.
  contenu->Deposer(&liste, {RangDe(*contenu, liste, "U:dupont")}, &liste, {1, RangDe(*contenu, liste, "U:carle")},
                   true);
  EXPECT_EQ(GroupeSur(Dupont, Serveur), Consultation);
  // Three deletions, one refused.
  service->Refusee = base.Affectations()->AffectationDe(Carle, Serveur);
  liste.SetSelection(
      {RangDe(*contenu, liste, "U:carle"), RangDe(*contenu, liste, "U:dupont"), RangDe(*contenu, liste, "U:alain")});
  EXPECT_TRUE(liste.SupprimerSelection());
  EXPECT_EQ(pile.Messages->Messages.back(), "1/3 affectations n'ont pas pu être supprimées");
  EXPECT_EQ(pile.Messages->Titres.back(), "Suppression impossible !");
  EXPECT_EQ(GroupeSur(Carle, Serveur), Consultation);
  EXPECT_EQ(GroupeSur(Dupont, Serveur), 0u);
  EXPECT_EQ(GroupeSur(Alain, Serveur), 0u);
  // The list refilled from the copy: carle stays where he was.
  EXPECT_NE(RangDe(*contenu, liste, "U:carle"), -1);
  EXPECT_EQ(RangDe(*contenu, liste, "U:dupont"), -1);
}

TEST_F(AffectationUtilisateurs, SansDroitRienNeChange) {
  base.Xi->SetIdentifiantServeurDonneesCourant([&] {
    TypeServeurDonnees s;
    base.Serveurs()->LireSiExiste(Serveur, s);
    return s.GUID;
  }());
  TFicheAffectationUtilisateurs fiche;
  fiche.resize(420, 360);
  fiche.show();
  connecte->Numero = Dupont;
  fiche.SetUtilisateurConnecte(connecte.get());
  QApplication::processEvents();
  TContenuSelecZK_Utilisateurs* contenu = fiche.Panneau()->Contenu();
  ASSERT_NE(contenu, nullptr);
  TListeSelec& liste = *fiche.Panneau()->Liste();
  EXPECT_FALSE(contenu->DroitEdition());
  EXPECT_NE(RangDe(*contenu, liste, "U:martin"), -1);
  bool choisi = false;
  contenu->ChoixUtilisateurs = [&](QWidget*, uint32_t, uint32_t) { return choisi = true; };
  contenu->Clic(&liste, RangDe(*contenu, liste, "P:Consultation"), 0, false);
  EXPECT_FALSE(choisi);
  contenu->Deposer(&liste, {RangDe(*contenu, liste, "U:carle")}, &liste, {0, RangDe(*contenu, liste, "P:Modification")},
                   true);
  liste.SetSelection({RangDe(*contenu, liste, "U:carle")});
  EXPECT_FALSE(liste.SupprimerSelection());
  std::string texte = "x";
  contenu->RequeteSuppression(&liste, {RangDe(*contenu, liste, "U:carle")}, texte);
  EXPECT_TRUE(texte.empty());
  EXPECT_EQ(GroupeSur(Carle, Serveur), Consultation);
  EXPECT_TRUE(pile.Messages->Messages.empty());
  // With the right a click on a header opens the choice for that profile and planning.
  connecte->Numero = Martin;
  fiche.Actualiser();
  contenu = fiche.Panneau()->Contenu();
  uint32_t groupe = 0, planning = 0;
  contenu->ChoixUtilisateurs = [&](QWidget*, uint32_t g, uint32_t p) {
    groupe = g;
    planning = p;
    return true;
  };
  contenu->Clic(&liste, RangDe(*contenu, liste, "P:Consultation"), 0, false);
  EXPECT_EQ(groupe, Consultation);
  EXPECT_EQ(planning, Serveur);
  // Serving no planning: the message.
  base.Xi->SetIdentifiantServeurDonneesCourant("{INCONNU}");
  fiche.Actualiser();
  EXPECT_EQ(fiche.Panneau()->Contenu(), nullptr);
  EXPECT_FALSE(fiche.Panneau()->Liste()->isVisible());
  EXPECT_TRUE(fiche.Panneau()->Message()->isVisible());
}

TEST_F(AffectationUtilisateurs, ClassesRecenseesParNom) {
  // Once registered, found by the names the windows' displays use; a frame of the class takes the connected user.
  const TypeClasseFrame une = ClasseFicheAffectationUtilisateurs();
  const TypeClasseFrame listes = ClasseFicheListesAffectationUtilisateurs();
  EXPECT_EQ(ClasseFrameDuNom("TFicheAffectationUtilisateurs"), une);
  EXPECT_EQ(ClasseFrameDuNom("TFicheListesAffectationUtilisateurs"), listes);
  std::unique_ptr<TKvSkinFrame> frame(CreerFrame(ClasseFicheListesAffectationUtilisateurs(), nullptr));
  auto* besoin = dynamic_cast<INecessiteIUtilisateurConnecte*>(frame.get());
  ASSERT_NE(besoin, nullptr);
  ASSERT_NE(dynamic_cast<IActualisable*>(frame.get()), nullptr);
  connecte->Numero = Martin;
  besoin->SetUtilisateurConnecte(connecte.get());
  EXPECT_NE(static_cast<TFicheListesAffectationUtilisateurs*>(frame.get())->ContenuPlannings(), nullptr);
}

TEST_F(AffectationUtilisateurs, CadreParametresPlanningPuisPublication) {
  uint32_t publication = 0;
  base.Service<IServiceServeurSecondaire>()->Creer(Serveur, GSS_ServeurServiceWeb, "Service Web Zekora", "zksw",
                                                   publication);
  ASSERT_NE(publication, 0u);
  std::unique_ptr<TFrameParametresServeurDonnees> cadre(TKvCustomFrame::Creer<TFrameParametresServeurDonnees>(nullptr));
  connecte->Numero = Martin;
  cadre->SetUtilisateurConnecte(connecte.get());
  cadre->show();
  // A planning: both pages, its users for the connected user.
  cadre->Afficher(Serveur, 0, 440, 680);
  QApplication::processEvents();
  EXPECT_EQ(cadre->size(), QSize(680, 440));
  EXPECT_TRUE(cadre->OngletsParametres()->isVisible());
  EXPECT_TRUE(cadre->PageUtilisateursVisible());
  EXPECT_EQ(cadre->OngletsParametres()->tabText(0).toStdString(), "Paramètres de publication");
  EXPECT_EQ(cadre->OngletsParametres()->tabText(1).toStdString(), "Affectation des utilisateurs");
  EXPECT_TRUE(cadre->FramePublicationServeur()->isVisible());
  EXPECT_FALSE(cadre->FramePublicationSecondaire()->isVisibleTo(cadre.get()));
  ASSERT_NE(cadre->Contenu(), nullptr);
  EXPECT_TRUE(cadre->Contenu()->DroitEdition());
  EXPECT_NE(RangDe(*cadre->Contenu(), *cadre->ListeUtilisateurs(), "U:carle"), -1);
  essai::EnregistrerCapture(*cadre, "parametres_planning_publication");
  cadre->OngletsParametres()->setCurrentWidget(cadre->TabSheetUtilisateurs());
  QApplication::processEvents();
  essai::EnregistrerCapture(*cadre, "parametres_planning_utilisateurs");
  // Then a publication: the users page hidden, the publication page kept active.
  cadre->Afficher(Serveur, publication, 440, 680);
  QApplication::processEvents();
  EXPECT_FALSE(cadre->PageUtilisateursVisible());
  EXPECT_EQ(cadre->OngletsParametres()->currentWidget(), cadre->TabSheetPublication());
  EXPECT_TRUE(cadre->FramePublicationSecondaire()->isVisible());
  EXPECT_FALSE(cadre->FramePublicationServeur()->isVisibleTo(cadre.get()));
  EXPECT_EQ(cadre->Contenu(), nullptr);
  EXPECT_EQ(cadre->ServeurSecondaire(), publication);
  essai::EnregistrerCapture(*cadre, "parametres_publication");
}

TEST_F(AffectationUtilisateurs, EcranPublicationEnService) {
  base.Xi->SetIdentifiantServeurDonneesCourant("{3C9A2E41-7B5D-4F08-A1C6-2D8E9F0B1A37}");
  TSingletonDictionnaireExtensions::AjouterExtension(IUtilisateurConnecte::IID,
                                                     static_cast<IUtilisateurConnecte*>(connecte.get()));
  const TypeClasseFrame classe = ClasseFrameParametresPublicationServeur();
  EXPECT_EQ(ClasseFrameDuNom("TFrameParametresPublicationServeur"), classe);
  std::unique_ptr<TKvSkinFrame> frame(CreerFrame(classe, nullptr));
  auto* ecran = dynamic_cast<TFrameParametresPublicationServeur*>(frame.get());
  ASSERT_NE(ecran, nullptr);
  ecran->EtatServeur = [] { return ES_EnService; };
  ecran->show();
  const auto lectureSeule = [](QWidget* AEdit) {
    return !AEdit->isEnabled() || AEdit->property("LectureSeule").toBool();
  };
  // In service: name, public address and port read-only whoever is connected.
  for (uint32_t u : {Superviseur, Martin, Dupont}) {
    connecte->Numero = u;
    ecran->Actualiser();
    QApplication::processEvents();
    TFrameParametresPublicationServeurDonnees& p = *ecran->FramePublication();
    EXPECT_TRUE(lectureSeule(p.EditNomPublication)) << u;
    EXPECT_TRUE(lectureSeule(p.EditURLServeurExterne)) << u;
    EXPECT_TRUE(lectureSeule(p.EditTCPServeurExterne)) << u;
  }
  EXPECT_EQ(ecran->PanelParametresPublication()->height(), ecran->FramePublication()->height());
  EXPECT_EQ(ecran->BoutonRaccourci()->Caption().toStdString(), "Créer un raccourci");
  EXPECT_EQ(ecran->BoutonService()->Caption().toStdString(), "Créer le service Windows associé");
  connecte->Numero = Martin;
  ecran->EtatServeur = [] { return ES_Arrete; };
  ecran->Actualiser();
  QApplication::processEvents();
  ecran->resize(ecran->sizeHint().expandedTo(QSize(660, 420)));
  essai::EnregistrerCapture(*ecran, "ecran_publication");
  TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateurConnecte::IID);
}

}  // namespace
}  // namespace korvo
