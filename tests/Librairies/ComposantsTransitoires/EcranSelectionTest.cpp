// The user selection screen on the user base fixture: who may be picked, the messages when nobody may, validating
// with and without a selection, the assignment calls against a recording service (and one that refuses), and where
// the screen goes beside its source. Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CapturesEssai.h"
#include "IdentificationEssai.h"
#include "JournauxEssai.h"
#include "Librairies/ComposantsTransitoires/AffectationsUtilisateurs.h"
#include "Librairies/ComposantsTransitoires/EcranSelection.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "MessagesSimplesEssai.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {
namespace {

// Records the calls, passes them to the base's own service unless it refuses them.
class TServiceAffectationEssai : public TObjetInterfacable, public virtual IServiceAffectationUtilisateur {
  KORVO_CLASSE(TServiceAffectationEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAffectationUtilisateur)
 public:
  explicit TServiceAffectationEssai(TRef<IServiceAffectationUtilisateur> AReel)
      : TObjetInterfacable(true), FReel(std::move(AReel)) {}
  void Creer(uint32_t s, uint32_t u, uint32_t g, uint32_t& cree) override {
    Appels.push_back("Creer " + std::to_string(u) + " " + std::to_string(g));
    if (Refuser) throw Exception("refusé");
    FReel->Creer(s, u, g, cree);
  }
  void ModifierGroupe(uint32_t a, uint32_t g) override {
    Appels.push_back("ModifierGroupe " + std::to_string(a) + " " + std::to_string(g));
    if (Refuser) throw Exception("refusé");
    FReel->ModifierGroupe(a, g);
  }
  void Supprimer(uint32_t a) override {
    Appels.push_back("Supprimer " + std::to_string(a));
    if (Refuser) throw Exception("refusé");
    FReel->Supprimer(a);
  }
  std::vector<std::string> Appels;
  bool Refuser = false;

 private:
  TRef<IServiceAffectationUtilisateur> FReel;
};

class EcranSelection : public essai::TEssaiBaseUtilisateurs {
 protected:
  EcranSelection() {
    Consultation = base.Groupes()->NumeroDeNom("Consultation");
    Dupont = Utilisateur("dupont", "", Modification);
    Martin = Utilisateur("martin", "", Administration, true);
    Carle = Utilisateur("carle", "", 0);
    Alain = Utilisateur("alain", "", 0, true);
    Berthe = Utilisateur("berthe", "", 0);
  }
  TServiceAffectationEssai* Enregistrer() {
    auto* service = Creer<TServiceAffectationEssai>(base.Service<IServiceAffectationUtilisateur>()).release();
    base.Xi->ListeProxies()->AjouterProxy(Creer<TProxyServiceInvocableGenerique<IServiceAffectationUtilisateur>>(
                                              static_cast<IServiceAffectationUtilisateur*>(service), false, 4)
                                              .release());
    return service;
  }
  uint32_t Ident(uint32_t AUtilisateur) { return base.Utilisateurs()->Contenu(AUtilisateur)->Ident; }
  // The identifiers in the table's order.
  static std::vector<uint32_t> Candidats(TXiSelec& ATable) {
    std::vector<uint32_t> r;
    for (int32_t rang = 1; ATable.Curseur()->AccederParRang(ATable.IndexTri, rang); ++rang)
      r.push_back(ATable.Curseur()->Contenu.NoElement);
    return r;
  }
  // Runs on the screen once it shows.
  static void Pendant(std::function<void(TEcranSelec&)> AAction) {
    QTimer::singleShot(0, qApp, [AAction = std::move(AAction)] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = dynamic_cast<TEcranSelec*>(w); e && e->isVisible()) return AAction(*e);
      ADD_FAILURE() << "écran non affiché";
    });
  }

  tests::TPileMessagesEssai pile;
  tests::TJournalCapture journal;
  uint32_t Consultation = 0, Dupont = 0, Martin = 0, Carle = 0, Alain = 0, Berthe = 0;
};

TEST_F(EcranSelection, CandidatsEtMessages) {
  // Neither the assigned users (any group) nor the two built-in ones; in login order.
  TXiSelec* table = CreerXiSelec();
  EXPECT_EQ(RemplirSelectionUtilisateurs(*table, Consultation, Serveur), 3);
  EXPECT_EQ(Candidats(*table), (std::vector<uint32_t>{Ident(Alain), Ident(Berthe), Ident(Carle)}));
  // An administrators' group: the potential administrators only.
  table = CreerXiSelec();
  EXPECT_EQ(RemplirSelectionUtilisateurs(*table, Administration, Serveur), 1);
  EXPECT_EQ(Candidats(*table), (std::vector<uint32_t>{Ident(Alain)}));
  LibererXiSelec();
  EXPECT_EQ(GetXiSelec(), nullptr);
  // Nobody: the message, the screen not shown.
  uint32_t a = 0;
  base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, Alain, Modification, a);
  EXPECT_FALSE(ChoisirUtilisateurs(nullptr, Administration, Serveur));
  for (uint32_t u : {Carle, Berthe}) base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, u, Consultation, a);
  EXPECT_FALSE(ChoisirUtilisateurs(nullptr, Consultation, Serveur));
  EXPECT_EQ(pile.Messages->Messages,
            (std::vector<std::string>{"Pas d'administrateur disponible.", "Pas d'utilisateur disponible."}));
  EXPECT_EQ(pile.Messages->Titres, std::vector<std::string>(2, "Affectation impossible !"));
  EXPECT_EQ(GetXiSelec(), nullptr);
}

TEST_F(EcranSelection, ValidationEtPlacement) {
  // The source at the screen's right edge: the screen opens on its left.
  const QRect zone = QGuiApplication::primaryScreen()->geometry();
  QWidget source;
  source.setGeometry(zone.right() - 60, 200, 50, 20);
  source.show();
  bool vu = false;
  Pendant([&](TEcranSelec& e) {
    vu = true;
    EXPECT_EQ(e.ListeSelection()->RowCount(), 3);
    EXPECT_EQ(e.BoutonAnnuler()->Caption().toStdString(), "Fermer");
    EXPECT_EQ(e.BoutonValider()->Caption().toStdString(), "Valider");
    EXPECT_LE(e.x() + e.width(), source.mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(e.y(), source.mapToGlobal(QPoint(0, 0)).y() - 12);
    // The buttons share the panel.
    EXPECT_EQ(e.BoutonAnnuler()->width(), e.PanelBoutons()->width() / 2);
    EXPECT_EQ(e.BoutonValider()->x(), e.BoutonAnnuler()->width());
    e.ListeSelection()->Grille()->SelectionnerLigneDonnees(1, true);
    e.ListeSelection()->Grille()->SelectionnerLigneDonnees(3, true);
    e.ListeSelection()->Grille()->update();
    essai::EnregistrerCapture(e, "ecran_selection_utilisateurs");
    e.BoutonValider()->ExecuterClic();
  });
  EXPECT_TRUE(ChoisirUtilisateurs(&source, Consultation, Serveur));
  EXPECT_TRUE(vu);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Alain, Serveur), Consultation);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Carle, Serveur), Consultation);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Berthe, Serveur), 0u);
  // Nothing selected: closed with 1, nobody assigned; closing answers false.
  TServiceAffectationEssai* service = Enregistrer();
  Pendant([](TEcranSelec& e) { e.BoutonValider()->ExecuterClic(); });
  EXPECT_TRUE(ChoisirUtilisateurs(&source, Consultation, Serveur));
  Pendant([](TEcranSelec& e) { e.BoutonAnnuler()->ExecuterClic(); });
  EXPECT_FALSE(ChoisirUtilisateurs(&source, Consultation, Serveur));
  EXPECT_TRUE(service->Appels.empty());
  EXPECT_TRUE(pile.Messages->Messages.empty());
}

TEST_F(EcranSelection, AppelsDAffectationEtRefus) {
  TServiceAffectationEssai* service = Enregistrer();
  const uint32_t affectationDupont = base.Affectations()->AffectationDe(Dupont, Serveur);
  EXPECT_TRUE(AffecterUtilisateur(Dupont, Modification, Serveur));
  EXPECT_TRUE(service->Appels.empty());
  EXPECT_TRUE(AffecterUtilisateur(Dupont, Consultation, Serveur));
  EXPECT_TRUE(AffecterUtilisateur(Carle, Consultation, Serveur));
  EXPECT_TRUE(SupprimerAffectation(affectationDupont));
  EXPECT_EQ(service->Appels,
            (std::vector<std::string>{
                "ModifierGroupe " + std::to_string(affectationDupont) + " " + std::to_string(Consultation),
                "Creer " + std::to_string(Carle) + " " + std::to_string(Consultation),
                "Supprimer " + std::to_string(affectationDupont)}));
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Carle, Serveur), Consultation);
  // Refused: false and a journal line each; the screen tells how many.
  service->Refuser = true;
  journal.journaux->Evenements.clear();
  EXPECT_FALSE(CreerAffectation(Serveur, Alain, Consultation));
  EXPECT_FALSE(SupprimerAffectation(base.Affectations()->AffectationDe(Carle, Serveur)));
  EXPECT_EQ(journal.journaux->Evenements.size(), 2u);
  Pendant([](TEcranSelec& e) {
    for (uint32_t l = 1; l <= 2; ++l) e.ListeSelection()->Grille()->SelectionnerLigneDonnees(l, true);
    e.BoutonValider()->ExecuterClic();
  });
  EXPECT_TRUE(ChoisirUtilisateurs(nullptr, Consultation, Serveur));
  EXPECT_EQ(pile.Messages->Messages, (std::vector<std::string>{"2 affectation(s) refusée(s)."}));
  EXPECT_EQ(journal.journaux->Evenements.size(), 4u);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Alain, Serveur), 0u);
}

// A double click on a row is the cell action: that row assigned, the screen closed with 1.
TEST_F(EcranSelection, DoubleClicAffecteLaLigne) {
  Pendant([](TEcranSelec& e) {
    TVeskStringList& g = *e.ListeSelection()->Grille();
    QRect r;
    g.RectangleCellule(0, 1, r);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
  });
  EXPECT_TRUE(ChoisirUtilisateurs(nullptr, Consultation, Serveur));
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Berthe, Serveur), Consultation);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Alain, Serveur), 0u);
  EXPECT_EQ(base.Affectations()->NumeroGroupeDe(Carle, Serveur), 0u);
}

TEST(PlacementEcranSelection, Table) {
  // A 1,000 x 700 screen, a window of 282 x 288.
  struct TCas {
    const char* Nom;
    TRectControle Reference;
    TPositionEcran Attendu;
  };
  for (const TCas& c : {TCas{"à droite", {100, 100, 150, 120}, {150, 88}},
                        TCas{"bord droit: à gauche", {900, 100, 950, 120}, {618, 88}},
                        TCas{"trop large des deux côtés: centré", {200, 100, 900, 120}, {359, 88}},
                        TCas{"trop bas: centré", {100, 600, 150, 620}, {150, 206}},
                        TCas{"sans référence: inchangé", {0, 0, 0, 0}, {7, 9}}})
    EXPECT_EQ(PlacerEcranSelection(c.Reference, {7, 9}, 282, 288, 1000, 700), c.Attendu) << c.Nom;
}

}  // namespace
}  // namespace korvo
