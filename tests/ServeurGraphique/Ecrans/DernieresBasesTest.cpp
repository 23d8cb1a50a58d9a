// The recent-bases menu: entries by position with a deleted base kept in place but hidden, the separator hidden when
// no listed file exists, the same entries in every target, a vanished path refused when clicked, the number dialog
// ("Valider" disabled on the current number) whose change rebuilds the menus through the list's event; with the
// screenshots of the menu and of the dialog.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "ServeurGraphique/Ecrans/EntreesDernieresBases.h"
#include "ServeurGraphique/Ecrans/FicheNombreBases.h"
#include "ServeurGraphique/Ecrans/KvMainMenu.h"
#include "ServeurGraphique/Ecrans/MenuDernieresBasesOuvertes.h"

namespace korvo {
namespace {

class TDernieresBases : public TObjetInterfacable, public virtual IGestionDernieresBasesOuvertes {
  KORVO_CLASSE(TDernieresBases, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionDernieresBasesOuvertes)
 public:
  TDernieresBases() : TObjetInterfacable(true), FEvenement(TInvocateurMultiple::Creer<TEvenementBasesOuvertes>()) {}
  int32_t GetNbMaxBasesVisibles() override { return Visibles; }
  void SetNbMaxBasesVisibles(int32_t AValeur) override {
    Visibles = AValeur;
    FEvenement->Invoquer(TypeEvenementBasesOuvertes::evt_ChangementNbBases);
  }
  int32_t GetNbMaxBasesMemorisees() override { return 20; }
  int32_t GetNbBasesMemorisees() override { return static_cast<int32_t>(Bases.size()); }
  std::string GetBaseMemorisee(int32_t n) override {
    return n >= 0 && n < GetNbBasesMemorisees() ? Bases[static_cast<size_t>(n)] : std::string();
  }
  TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> GetEvenementBasesOuvertes() override { return FEvenement; }
  void MemoriserBase(const std::string&, bool) override {}
  std::vector<std::string> Bases;
  int32_t Visibles = 10;

 private:
  TRef<IInvocateurMultiple<TEvenementBasesOuvertes>> FEvenement;
};

void Ecrire(const std::filesystem::path& AChemin) { std::ofstream(AChemin) << "base"; }

class DernieresBases : public essai::TEssaiQt {};

TEST_F(DernieresBases, EntreesParPosition) {
  tests::DossierTemporaire dossier;
  TRef<TDernieresBases> liste(CreerRef<TDernieresBases>());
  const std::string a = (dossier / "a.zek").string(), b = (dossier / "b.zek").string(),
                    c = (dossier / "c.zek").string(), d = (dossier / "dossier.zek").string();
  Ecrire(a);
  Ecrire(c);
  std::filesystem::create_directory(d);
  liste->Bases = {a, b, c, d};
  const TDateTime maintenant(46000.5);
  TEntreesDernieresBases e = EntreesDernieresBases(*liste, maintenant);
  ASSERT_EQ(e.Bases.size(), 4u);
  struct TCas {
    int Tag;
    bool Visible;
  };
  const TCas attendus[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(e.Bases[i].Tag, attendus[i].Tag) << i;
    EXPECT_EQ(e.Bases[i].Visible, attendus[i].Visible) << i;
    EXPECT_NE(e.Bases[i].Libelle.find(": " + liste->Bases[i]), std::string::npos) << e.Bases[i].Libelle;
  }
  // A missing file is dated now.
  EXPECT_EQ(e.Bases[1].Libelle.rfind(TMethodesConversionChaine::TDateTimeToString(maintenant, false), 0), 0u);
  EXPECT_TRUE(e.SeparateurVisible);
  // The number shown bounds the entries.
  liste->Visibles = 2;
  EXPECT_EQ(EntreesDernieresBases(*liste, maintenant).Bases.size(), 2u);
  // No listed file exists: the separator is hidden too.
  liste->Bases = {b, d};
  e = EntreesDernieresBases(*liste, maintenant);
  EXPECT_FALSE(e.SeparateurVisible);
  EXPECT_FALSE(e.Bases[0].Visible);
}

TEST_F(DernieresBases, MenusEtClics) {
  tests::DossierTemporaire dossier;
  TRef<TDernieresBases> liste(CreerRef<TDernieresBases>());
  const std::string a = (dossier / "Lycee Victor Hugo 2026.zek").string(), b = (dossier / "disparue.zek").string(),
                    c = (dossier / "College Jean Moulin.zek").string();
  Ecrire(a);
  Ecrire(c);
  liste->Bases = {a, b, c};
  TKvPopupMenu contextuel;
  TKvMainMenu principal;
  AppliquerReglagesFenetreServeur(principal);
  TKvPopupMenu* fichier = principal.AjouterMenu(QStringLiteral("Fichier"));
  QMenu* reouvrir = principal.AjouterSousMenu(fichier, QStringLiteral("Rouvrir"));
  std::vector<std::string> ouvertes;
  TGestionMenuDernieresBasesOuvertes gestion(
      liste.get(), [&](QAction* AMenu) { ouvertes.push_back(gestion.GetBaseDuMenuReouvrir(AMenu)); }, {&contextuel},
      {reouvrir});
  int parametrages = 0;
  gestion.OnParametrage = [&] { ++parametrages; };
  gestion.ActualiserMenus();
  for (QMenu* m : {static_cast<QMenu*>(&contextuel), reouvrir}) {
    const QList<QAction*> items = m->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[1]->isVisible());  // deleted: kept at its place, hidden
    EXPECT_TRUE(items[2]->isVisible());
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_TRUE(items[3]->isVisible());
    EXPECT_EQ(items[4]->text(), QString::fromUtf8("Paramétrage..."));
    EXPECT_EQ(gestion.GetBaseDuMenuReouvrir(items[2]), c);
  }
  reouvrir->actions()[2]->trigger();
  EXPECT_EQ(ouvertes, (std::vector<std::string>{c}));
  // Removed meanwhile: refused, and the menus rebuilt.
  std::filesystem::remove(c);
  const int avant = gestion.NombreActualisations();
  contextuel.actions()[2]->trigger();
  EXPECT_EQ(ouvertes.size(), 1u);
  QApplication::processEvents();
  EXPECT_EQ(gestion.NombreActualisations(), avant + 1);
  EXPECT_FALSE(contextuel.actions()[2]->isVisible());
  contextuel.actions()[4]->trigger();
  EXPECT_EQ(parametrages, 1);

  // The screenshot of the menu as shown.
  Ecrire(c);
  gestion.ActualiserMenus();
  reouvrir->popup(QPoint(20, 20));
  QApplication::processEvents();
  essai::EnregistrerCapture(*reouvrir, "menu_rouvrir");
  reouvrir->close();
}

TEST_F(DernieresBases, FicheNombreBases) {
  TRef<TDernieresBases> liste(CreerRef<TDernieresBases>());
  liste->Visibles = 4;
  TKvPopupMenu menu;
  TGestionMenuDernieresBasesOuvertes gestion(liste.get(), nullptr, {&menu}, {});
  gestion.ActualiserMenus();
  const int avant = gestion.NombreActualisations();
  TFicheNombreBases fiche(nullptr, liste.get());
  EXPECT_EQ(fiche.Caption(), QString::fromUtf8("Paramétrage"));
  EXPECT_EQ(fiche.ComboNombreBases()->count(), 20);
  EXPECT_EQ(fiche.ComboNombreBases()->currentText(), QStringLiteral("4"));
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  fiche.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(fiche, "fiche_nombre_bases");
  // Choosing the current number again leaves "Valider" disabled.
  fiche.ComboNombreBases()->setCurrentIndex(6);
  EXPECT_TRUE(fiche.BtnValider()->isEnabled());
  fiche.ComboNombreBases()->setCurrentIndex(3);
  EXPECT_FALSE(fiche.BtnValider()->isEnabled());
  fiche.Valider();
  EXPECT_EQ(liste->Visibles, 4);
  EXPECT_EQ(fiche.Resultat(), 0);
  // A new number is stored; its change event rebuilds the menus.
  fiche.ComboNombreBases()->setCurrentIndex(1);
  fiche.Valider();
  EXPECT_EQ(fiche.Resultat(), 1);
  EXPECT_EQ(liste->Visibles, 2);
  QApplication::processEvents();
  EXPECT_EQ(gestion.NombreActualisations(), avant + 1);
}

}  // namespace
}  // namespace korvo
