// The selection dialog: its placement beside the reference on a 1,000 x 700 work area without Qt, then offscreen,
// driven from the loop by timers: validated and cancelled fixed lists, a validation the content sends back, the
// drop-down closing when another window is activated, typing on "Valider" searching the list, "Fermer" instead of
// "Annuler", and the window laid out around the list. Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/KvSelec.h"
#include "Librairies/ComposantsTransitoires/PlacementSelec.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {
namespace {

using TLignes = std::vector<int32_t>;

TEST(PlacementSelec, TableauDesCoinsSurUneZoneDeTravail) {
  const TRectControle zone{0, 0, 1000, 700};
  struct Cas {
    TRectControle Reference;
    int32_t W, H;
    TPlacementSelec Attendu;
  };
  const Cas cas[] = {
      // Top left: right of and below the reference.
      {{100, 100, 150, 120}, 240, 230, {155, 125, 230}},
      // Bottom left: up to the area's bottom.
      {{100, 600, 150, 620}, 240, 230, {155, 470, 230}},
      // Top right: moved left by the overflow.
      {{900, 100, 950, 120}, 240, 230, {760, 125, 230}},
      // Bottom right, wider than high: to the reference's left, at the area's bottom.
      {{900, 600, 950, 620}, 240, 230, {655, 470, 230}},
      // Bottom right, higher than wide: moved left, above the reference.
      {{900, 600, 950, 620}, 200, 300, {800, 295, 300}},
      // Higher than the area: the top at the area's top, the window shortened.
      {{100, 100, 150, 120}, 240, 750, {155, 0, 700}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlacerSelecPresDe(c.Reference, zone, c.W, c.H), c.Attendu) << c.Reference.Left << "," << c.H;
  // Never shorter than 20.
  EXPECT_EQ(PlacerSelecPresDe({100, 0, 150, 2}, {0, 0, 1000, 10}, 240, 50), (TPlacementSelec{155, 0, 20}));
}

class KvSelec : public essai::TEssaiQt {};

class TSimpleNoms : public TContenuSelecSimple {
 public:
  std::vector<std::string> Noms{"Algèbre", "Biologie", "Chimie", "Droit"};
  void GetTexte(TModeleListeSelec*, int32_t, int32_t L, TypeFondCellule&, std::string& T) override {
    if (L >= 0 && L < static_cast<int32_t>(Noms.size())) T = Noms[static_cast<size_t>(L)];
  }
  void TexteTitre(TModeleListeSelec*, int32_t, std::string& T) override { T = "Promotions"; }
};

// Rows of names; Valider answers ReponseValider.
class TContenuDialogue : public TContenuSelec {
 public:
  std::vector<std::string> Noms{"Algèbre", "Biologie", "Chimie", "Droit", "Économie"};
  bool ReponseValider = true;
  int32_t NbRemplir = 0;
  bool Valider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) override { return ReponseValider; }
  TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray& C, TIntegerDynArray& D, int32_t& N, bool) override {
    ++NbRemplir;
    N = static_cast<int32_t>(Noms.size());
    C.clear();
    D.clear();
    return cValidationOk;
  }
  void GetTexte(TModeleListeSelec*, int32_t, int32_t L, TypeFondCellule&, std::string& T) override {
    if (L >= 0 && L < static_cast<int32_t>(Noms.size())) T = Noms[static_cast<size_t>(L)];
  }
  void TexteTitre(TModeleListeSelec*, int32_t, std::string& T) override { T = "Bases"; }
};

// Runs AAction once the dialog's loop runs.
void Pendant(std::function<void()> AAction) { QTimer::singleShot(0, qApp, std::move(AAction)); }

TEST_F(KvSelec, ListeSimpleValideeOuAnnulee) {
  TSimpleNoms* contenu = Creer<TSimpleNoms>().release();
  for (const bool valider : {true, false}) {
    TKvSelec d(nullptr, "Sélection des promotions", nullptr, QRect());
    d.Liste()->DefinirLignesTitre({1.0});
    Pendant([&] {
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(d.BoutonValider()->isEnabled());
      if (valider)
        d.BoutonValider()->ExecuterClic();
      else
        d.BoutonFermer()->ExecuterClic();
    });
    int32_t resultat = 0;
    TIntegerDynArray selection{99};
    d.ExecuterSimple(contenu, 4, {1, 3}, resultat, cSelecModale | cSelecResteOuverte, 0, selection);
    EXPECT_EQ(resultat, valider ? 1 : 2);
    EXPECT_EQ(selection, valider ? (TLignes{1, 3}) : TLignes{});
    EXPECT_EQ(d.Flags(), cSelecModale);
    EXPECT_FALSE(d.isVisible());
    d.Liste()->DetacherContenu();
  }
  contenu->Liberer();
}

TEST_F(KvSelec, ValidationRenvoyeeParLeContenuGardeLeDialogue) {
  TContenuDialogue* contenu = Creer<TContenuDialogue>().release();
  TKvSelec d(nullptr, "Choix de la base", nullptr, QRect(100, 100, 40, 20));
  contenu->ReponseValider = false;
  bool ouvertApres = false;
  int32_t remplis = 0;
  Pendant([&] {
    d.Liste()->SetSelection({2});
    remplis = contenu->NbRemplir;
    d.BoutonValider()->ExecuterClic();
    ouvertApres = d.isVisible();
    EXPECT_EQ(contenu->NbRemplir, remplis + 1);
    // The content now accepts: closed with 1.
    contenu->ReponseValider = true;
    d.BoutonValider()->ExecuterClic();
  });
  EXPECT_EQ(d.Executer(contenu, cSelecModale | cSelecLibererContenu, 0), 1);
  EXPECT_TRUE(ouvertApres);
  // Placed beside the reference, 5 pixels right of and below it.
  EXPECT_EQ(d.pos(), QPoint(145, 125));
}

TEST_F(KvSelec, FermeQuandUneAutreFenetreEstActivee) {
  for (const uint8_t flags : {uint8_t{0}, cSelecResteOuverte}) {
    TContenuDialogue* contenu = Creer<TContenuDialogue>().release();
    TKvSelec d(nullptr, "Choix", nullptr, QRect(50, 50, 20, 20));
    QWidget autre;
    autre.setGeometry(600, 400, 100, 60);
    bool ouvert = false;
    Pendant([&] {
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      QApplication::processEvents();
      autre.show();
      autre.activateWindow();
      QApplication::setActiveWindow(&autre);
      QApplication::processEvents();
      ouvert = d.isVisible();

      if (ouvert) d.Fermer(1);
    });
    const int32_t r = d.Executer(contenu, flags | cSelecLibererContenu, 0);

    EXPECT_EQ(ouvert, flags == cSelecResteOuverte);
    EXPECT_EQ(r, flags == 0 ? 2 : 1);
  }
}

TEST_F(KvSelec, FrappeSurValiderChercheDansLaListe) {
  TContenuDialogue* contenu = Creer<TContenuDialogue>().release();
  TKvSelec d(nullptr, "Choix", nullptr, QRect());
  TLignes trouvee;
  Pendant([&] {
    d.Liste()->SetSelection({0});
    ASSERT_TRUE(d.BoutonValider()->isEnabled());
    d.BoutonValider()->setFocus();
    QTest::keyClicks(d.BoutonValider(), "ch");
    trouvee = d.Liste()->GetSelection();
    d.Fermer(2);
  });
  EXPECT_EQ(d.Executer(contenu, cSelecModale | cSelecLibererContenu, 0), 2);
  EXPECT_EQ(trouvee, TLignes{2});
}

TEST_F(KvSelec, FermerRemplaceAnnulerEtDisposition) {
  TContenuDialogue* contenu = Creer<TContenuDialogue>().release();
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TKvSelec d(nullptr, "Bases de la session", &skin, QRect());
  d.Liste()->DefinirLignesTitre({1.0});
  bool validerVisible = true;
  std::string libelle;
  QSize panneau, liste;
  int32_t hauteurClient = 0, hauteurListe = 0;
  Pendant([&] {
    validerVisible = d.BoutonValider()->isVisible();
    libelle = d.BoutonFermer()->Caption().toStdString();
    // The list asks for a size: the window follows it.
    d.Liste()->Ajuster(0, false);
    panneau = d.PanelPrincipal()->size();
    liste = d.Liste()->size();
    hauteurClient = d.contentsRect().height();
    hauteurListe = d.Liste()->height();
    essai::EnregistrerCapture(d, "kv_selec_dialogue");
    d.BoutonFermer()->ExecuterClic();
  });
  EXPECT_EQ(d.Executer(contenu, cSelecModale | cSelecLibererContenu, cSelecSansNotification), 2);
  EXPECT_FALSE(validerVisible);
  EXPECT_EQ(libelle, "Fermer");
  EXPECT_EQ(panneau, liste);
  EXPECT_EQ(hauteurClient, hauteurListe + 31 + 9);
  d.SetKvSkinData(nullptr);
}

TEST_F(KvSelec, ContenuRefuseAbandonne) {
  class TRefus : public TContenuDialogue {
   public:
    TypeEtatValidation Remplir(TModeleListeSelec*, TIntegerDynArray&, TIntegerDynArray&, int32_t&, bool) override {
      return cValidationAbort;
    }
  };
  TRefus* contenu = Creer<TRefus>().release();
  {
    TKvSelec d(nullptr, "Choix", nullptr, QRect());
    EXPECT_EQ(d.Executer(contenu, cSelecModale, 0), 3);
    EXPECT_FALSE(d.isVisible());
    d.Liste()->DetacherContenu();
  }
  contenu->Liberer();
}

TEST_F(KvSelec, BoutonCustomEditionEtRedimensionnement) {
  TContenuDialogue* contenu = Creer<TContenuDialogue>().release();
  TKvSelec d(nullptr, "Choix", nullptr, QRect());
  // One stretchable column, which the window's width shares.
  d.Liste()->DefinirColonnes({0}, {200});
  std::vector<TRectControle> rects;
  uint8_t reponse = 1;
  d.SetActionCustom(
      [&](const TRectControle& r) {
        rects.push_back(r);
        return reponse;
      },
      "Nouveau");
  int32_t remplisAvant = 0, remplisApres = 0;
  bool customActifPendant = true, fermerActifPendant = true;
  QSize avant, apres;
  int client = 0, largeur = 0, voulue = 0;
  Pendant([&] {
    EXPECT_TRUE(d.BoutonCustom()->isVisible());
    // 1 refreshes the list: the content fills again.
    remplisAvant = contenu->NbRemplir;
    d.BoutonCustom()->ExecuterClic();
    remplisApres = contenu->NbRemplir;
    // While a row is edited the custom button and "Annuler" wait.
    d.SurEdition(true);
    customActifPendant = d.BoutonCustom()->isEnabled();
    fermerActifPendant = d.BoutonFermer()->isEnabled();
    EXPECT_FALSE(d.BoutonValider()->isEnabled());
    d.SurEdition(false);
    EXPECT_TRUE(d.BoutonFermer()->isEnabled());
    // The user widens the window: the list follows and the window is set from the list's request.
    avant = d.Liste()->size();
    voulue = d.width() + 60;
    d.resize(voulue, d.height() + 40);
    apres = d.Liste()->size();
    client = d.contentsRect().width();
    largeur = d.width();
    d.Fermer(2);
  });
  EXPECT_EQ(d.Executer(contenu, cSelecModale | cSelecRedimensionnable | cSelecLibererContenu, 0), 2);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].Right - rects[0].Left, avant.width());
  EXPECT_EQ(remplisApres, remplisAvant + 1);
  EXPECT_FALSE(customActifPendant);
  EXPECT_FALSE(fermerActifPendant);
  EXPECT_GT(apres.width(), avant.width());
  EXPECT_EQ(apres.width(), client - 6);
  EXPECT_EQ(largeur, voulue);
  EXPECT_GT(apres.height(), avant.height());
}

}  // namespace
}  // namespace korvo
