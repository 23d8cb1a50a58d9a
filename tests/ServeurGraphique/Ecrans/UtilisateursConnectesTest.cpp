// The connected-users list and its modal window offscreen over a double of the connected-users action: rows and
// cells, the relay folded and unfolded, the own connection never disconnected (menu item disabled, deletion key
// without effect), several rows disconnected after one confirmation, the message without selection and with one,
// the action's observer detached at destruction; a screenshot with a relay unfolded.
#include "ServeurGraphique/Ecrans/FrameUtilisateursConnectes.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/KvMenuItem.h"

namespace korvo {
namespace {

TypeAffUtilisateurConnecte Ligne(uint32_t ident, uint8_t genre, const std::string& identite, uint32_t parent = 0) {
  TypeAffUtilisateurConnecte l;
  l.IdentConnexion = ident;
  l.IdentConnexionParent = parent ? parent : ident;
  l.GenreClient = genre;
  l.Statut = AutoriseModif;
  l.Poste = "PC-" + std::to_string(ident);
  l.StrIdentite = identite;
  l.StrBase = "Lycée 2026";
  l.GenreBaseDemandee = GBD_BasePubliee;
  l.HeureConnexion = EncoderDateHeure(2026, 12, 19, 8, 0, 0, 0);
  return l;
}

class TActionEssai : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
  KORVO_CLASSE(TActionEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IActionAffichageUtilisateurConnecte)
 public:
  TActionEssai() : TObjetInterfacable(false) {}
  void RemplirListe(TAffichageListeUtilisateurConnecte& table) override {
    ++Remplissages;
    table.Vider();
    for (const TypeAffUtilisateurConnecte& l : Lignes) table.Ajouter(l);
  }
  void Deconnecter(uint32_t ident, TypeModeDeconnexionApplicatif) override { Deconnectes.push_back(ident); }
  void EnvoyerMessage(uint32_t ident, const std::string& texte) override { Messages.emplace_back(ident, texte); }
  void SetRafraichissement(IRafraichissementUtilisateursConnectes* ecouteur) override { Ecouteur = ecouteur; }
  bool ActionsEtendues() override { return Etendues; }
  void CapturerFenetres(uint32_t ident) override { Captures.push_back(ident); }

  std::vector<TypeAffUtilisateurConnecte> Lignes;
  std::vector<uint32_t> Deconnectes, Captures;
  std::vector<std::pair<uint32_t, std::string>> Messages;
  IRafraichissementUtilisateursConnectes* Ecouteur = nullptr;
  bool Etendues = false;
  int Remplissages = 0;
};

class UtilisateursConnectes : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    TypeAffUtilisateurConnecte udp = Ligne(9, GP_Client, "");
    udp.Protocole = static_cast<uint8_t>(TypeDefinitionProtocole::UDP);
    udp.HeureConnexion = TDateTime{};
    FAction.Lignes = {Ligne(1, GP_Client, "ADMIN"),     Ligne(2, GP_Relais, ""),       Ligne(3, GP_Client, "MARTIN", 2),
                      Ligne(4, GP_Client, "DURAND", 2), Ligne(5, GP_ServiceWeb, "SW"), udp};
    FFiche = std::make_unique<TFicheModaleUtilisateursConnectes>();
    FFiche->Preparer(&FAction, true, ImagesGenresClientsServeur(), true, false);
    F().SetConnexionPropre(1);
    F().Horloge = [] { return EncoderDateHeure(2026, 12, 20, 10, 0, 0, 0); };
    FFiche->show();
    QApplication::processEvents();
  }
  TFrameUtilisateurConnecte& F() { return *FFiche->Frame; }
  // The rank of a connection in the display order.
  int32_t Rang(uint32_t ident) {
    TypeAffUtilisateurConnecte l;
    for (int32_t r = 1; F().Ligne(r, l); ++r)
      if (l.IdentConnexion == ident) return r;
    return 0;
  }
  void Selectionner(std::initializer_list<uint32_t> idents) {
    F().Liste->ViderSelection();
    for (uint32_t i : idents) F().Liste->AjouterLigneSelectionnee(static_cast<uint32_t>(Rang(i)));
  }

  tests::TPileMessagesEssai FMessages;
  TActionEssai FAction;
  std::unique_ptr<TFicheModaleUtilisateursConnectes> FFiche;
};

TEST_F(UtilisateursConnectes, LignesCellulesEtRelais) {
  EXPECT_EQ(FAction.Ecouteur, &F());
  EXPECT_EQ(F().Liste->GetNomColParRangAffiche(1), "Icone");
  ASSERT_EQ(F().NombreLignes(), 6);
  const int32_t relais = Rang(2);
  EXPECT_EQ(F().TexteCellule("NomUtil", relais), "Relais (2 connexions)");
  EXPECT_EQ(F().TexteCellule("Base", relais), "-");
  EXPECT_EQ(F().TexteCellule("NomUtil", Rang(3)), "  MARTIN");
  EXPECT_EQ(F().TexteCellule("Poste", Rang(3)), "  PC-3");
  EXPECT_EQ(F().TexteCellule("EtatCnx", Rang(3)), "  Connecté en modification");
  EXPECT_EQ(F().TexteCellule("DureeCnx", Rang(1)), "1 jour02:00:00");
  const int32_t udp = Rang(9);
  EXPECT_EQ(F().TexteCellule("EtatCnx", udp), "Choix d'une base");
  EXPECT_EQ(F().TexteCellule("Base", udp), "-");
  EXPECT_EQ(F().TexteCellule("Mode", udp), "-");
  essai::EnregistrerCapture(F(), "relais_deploye");

  // A click on the relay's row folds it, and it stays folded across a refresh told by the action.
  EXPECT_FALSE(F().Liste->Grille()->RequeteModification({1, F().Liste->FixedRows() + relais - 1}));
  EXPECT_EQ(F().NombreLignes(), 4);
  EXPECT_EQ(Rang(3), 0);
  FAction.Ecouteur->Rafraichir();
  EXPECT_EQ(F().NombreLignes(), 4);
  EXPECT_TRUE(F().BasculerRelais(Rang(2)));
  EXPECT_EQ(F().NombreLignes(), 6);
  EXPECT_FALSE(F().BasculerRelais(Rang(1)));
}

// A window shrunk to a screen narrower than its columns keeps its list and buttons inside it, "Fermer" at the right.
TEST_F(UtilisateursConnectes, FenetreRetreciteALEcran) {
  FFiche->Preparer(&FAction, true, ImagesGenresClientsServeur(), true, true);
  FFiche->resize(FFiche->width() * 3 / 4, FFiche->height() * 3 / 4);
  QApplication::processEvents();
  const QRect fiche = FFiche->rect();
  for (QWidget* w :
       std::initializer_list<QWidget*>{FFiche->Frame, FFiche->BtnMessage, FFiche->BtnRafraichir, FFiche->BtnFermer}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_TRUE(fiche.contains(w->geometry())) << w->geometry().x() << "," << w->geometry().y();
  }
  EXPECT_EQ(FFiche->BtnFermer->geometry().right(), FFiche->Frame->geometry().right());
  EXPECT_LT(FFiche->BtnRafraichir->geometry().right(), FFiche->BtnFermer->geometry().left());
  essai::EnregistrerCapture(*FFiche, "utilisateurs_connectes_retrecie");
}

TEST_F(UtilisateursConnectes, DeconnexionsEtMenu) {
  // The own connection alone: the item disabled, the deletion key does nothing.
  Selectionner({1});
  TKvSkinPopupMenu* menu = F().ConstruireMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_FALSE(menu->actions()[0]->isEnabled());
  EXPECT_TRUE(dynamic_cast<TKvMenuItem*>(menu->actions()[0])->MenuContextuel());
  F().Liste->Grille()->setFocus();
  QTest::keyClick(F().Liste->Grille(), Qt::Key_Delete);
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
  EXPECT_TRUE(FAction.Deconnectes.empty());
  // A UDP machine neither.
  Selectionner({9});
  F().DeconnecterSelection();
  EXPECT_TRUE(FAction.Deconnectes.empty());

  // One user: its confirmation, "no" keeps it.
  Selectionner({4});
  FMessages.Messages->Reponses = {mrNo};
  F().DeconnecterSelection();
  EXPECT_EQ(FMessages.Messages->Messages.back(), "Voulez-vous vraiment déconnecter l'utilisateur 'DURAND' ?");
  EXPECT_TRUE(FAction.Deconnectes.empty());

  // Several rows with the own one: one confirmation, the others from the last to the first.
  FMessages.Messages->Messages.clear();
  Selectionner({1, 3, 5, 9});
  FAction.Etendues = true;
  menu = F().ConstruireMenu();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Déconnecter les utilisateurs sélectionnés");
  EXPECT_EQ(menu->actions()[1]->text().toStdString(), "Récupérer les infos des fenêtres ouvertes");
  menu->actions()[1]->trigger();
  EXPECT_EQ(FAction.Captures, (std::vector<uint32_t>{1}));
  const int remplissages = FAction.Remplissages;
  F().DeconnecterSelection();
  EXPECT_EQ(FMessages.Messages->Messages,
            (std::vector<std::string>{"Voulez-vous vraiment déconnecter les utilisateurs sélectionnés ?"}));
  EXPECT_EQ(FAction.Deconnectes, (std::vector<uint32_t>{5, 3}));
  EXPECT_EQ(FAction.Remplissages, remplissages + 1);

  // Disconnection not allowed: nothing asked.
  F().SetSuppressionAutorisee(false);
  Selectionner({4});
  F().DeconnecterSelection();
  EXPECT_EQ(FAction.Deconnectes.size(), 2u);
}

TEST_F(UtilisateursConnectes, MessagesEtDetachement) {
  FFiche->BtnMessageClick();
  ASSERT_EQ(FMessages.Messages->Messages.size(), 1u);
  EXPECT_EQ(FMessages.Messages->Messages[0], "Veuillez d'abord sélectionner des utilisateurs");
  EXPECT_EQ(FMessages.Messages->Titres[0], "Envoi de message impossible");
  EXPECT_FALSE(FFiche->BtnRafraichir->isVisible());
  EXPECT_TRUE(FFiche->BtnMessage->isVisible());

  Selectionner({3, 4});
  EXPECT_TRUE(F().EnvoyerMessage("Fermeture à 18 h."));
  EXPECT_EQ(FAction.Messages.size(), 2u);
  EXPECT_EQ(FAction.Messages[0].first, 3u);
  EXPECT_FALSE(F().EnvoyerMessage(std::string(256, 'x')));
  EXPECT_FALSE(F().EnvoyerMessage("a\x07"));
  EXPECT_EQ(FAction.Messages.size(), 2u);

  FFiche.reset();
  EXPECT_EQ(FAction.Ecouteur, nullptr);
}

}  // namespace
}  // namespace korvo
