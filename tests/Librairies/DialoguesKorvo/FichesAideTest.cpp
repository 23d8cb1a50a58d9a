// The help sheets: the title decoded from a sheet's text, the text form read back and its refusals, the program's
// sheet shown and its title, the bars of the sheet frame at its document's height, the kind of box following the
// possible ones, new confirmation buttons reaching the open box, the links opened, the rich-text files by plain
// name, and the screenshot of a sheet.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <fstream>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/FicheAideTexte.h"
#include "Librairies/DialoguesKorvo/ImplMonsieurFiche.h"
#include "Librairies/DialoguesKorvo/KvCadreTraductionEditeur.h"
#include "Librairies/DialoguesKorvo/KvMrFicheEditeur.h"
#include "Librairies/DialoguesKorvo/KvPanelTitre.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "MessagesEssai.h"

namespace korvo {
namespace {

constexpr const char* kFicheProgramme = "AideServeurDonnees";

TEST(TitreFicheAide, Decodage) {
  const struct {
    const char* ligne;
    const char* titre;
  } cas[] = {
      {"'ab'#233'cd'", "abécd"},
      {"'a''b'", ""},
      {"'Sauvegardes'", "Sauvegardes"},
      {"'x'#10#233", "x\n\xc3\xa9"},
      {"'x'#99999999'y'", ""},
      {"'x'#55296'y'", ""},
      {"'x'z", ""},
      {"'x'#1a", ""},
  };
  for (const auto& c : cas) {
    const std::string texte =
        std::string("object F: TKvTraductionEditeur\r\n  Titre = '") + std::string(c.ligne + 1) + "\r\nend\r\n";
    EXPECT_EQ(DecoderTitreAide(texte), c.titre) << c.ligne;
  }
  EXPECT_EQ(DecoderTitreAide("object F: TKvTraductionEditeur\r\n  Titre = ' x'\r\n"), "x");
  EXPECT_EQ(DecoderTitreAide("object F: TKvTraductionEditeur\r\nend\r\n"), "");
  EXPECT_EQ(DecoderTitreAide("\r\n  Titre = 'sans fin de ligne'"), "");
  EXPECT_EQ(DecoderTitreAide("\r\n  Titre = 'coupé"), "");
}

TEST(TexteFicheAide, AllerRetourEtRefus) {
  TFicheAideTexte fiche;
  fiche.TypeCourant = TKvTypeEditeur::KvConfirmation;
  fiche.Titre = "Données d'élèves";
  fiche.Header = {6300, 4200};
  fiche.TexteRiche = "<p>" + std::string(150, 'x') + " é \"q\" 'a' \xf0\x9f\x98\x80</p>\n<p>2</p>";
  fiche.Possibilites[3] = {true, {TKvBDBouton::KvBYes, TKvBDBouton::KvBNo}};
  fiche.LargeurEditeur = 400;
  fiche.HauteurEditeur = 280;
  const std::string texte = EcrireFicheAideTexte(fiche);
  EXPECT_EQ(LireFicheAideTexte(texte), fiche);
  EXPECT_NE(texte.find("\r\n  Titre = 'Donn'#233'es d''"), std::string::npos);
  // A long title stays on its line, where its decoding reads it.
  fiche.Titre = "Sauvegardes " + std::string(90, 'x') + " et archives";
  EXPECT_EQ(DecoderTitreAide(EcrireFicheAideTexte(fiche)), fiche.Titre);
  // The defaults when the text gives only the type.
  const TFicheAideTexte minimale = LireFicheAideTexte("object F: TKvTraductionEditeur\n  TypeCourant = KvAide\nend\n");
  EXPECT_TRUE(minimale.Possibilites[4].Possible);
  EXPECT_FALSE(minimale.Possibilites[3].Possible);
  EXPECT_TRUE(minimale.Possibilites[3].Boutons.Contient(TKvBDBouton::KvBOK));

  const char* refus[] = {
      "",
      "object F: TAutre\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Titre = 'x'\r\n",
      "object F: TKvTraductionEditeur\r\n  Inconnue = 1\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  TypeCourant = KvAutre\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Titre = 'non terminé\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Titre = 'a' +\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Titre = #55296\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  LargeurEditeur = 12x\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Aide.Boutons = [KvBFermer,]\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\n  Aide.Possible = Oui\r\nend\r\n",
      "object F: TKvTraductionEditeur\r\nend\r\nreste\r\n",
  };
  for (const char* t : refus) EXPECT_THROW(LireFicheAideTexte(t), EFicheAideIllisible) << t;
}

TEST(TexteFicheAide, NomsEtLiens) {
  for (const char* nom : {"fiche", "Fiche aide 2", "a.b"}) EXPECT_TRUE(NomFichierRTFValide(nom)) << nom;
  for (const char* nom : {"", ".", "..", "../x", "a/b", "a\\b", "x..y", "a\nb"})
    EXPECT_FALSE(NomFichierRTFValide(nom)) << nom;
  for (const char* lien : {"http://a", "https://a/b", "HTTPS://A"}) EXPECT_TRUE(LienWebAutorise(lien)) << lien;
  for (const char* lien : {"file:///x?http:", "javascript:http:", "ftp://a", "", "http:/a"})
    EXPECT_FALSE(LienWebAutorise(lien)) << lien;
}

class FichesAide : public essai::TEssaiQt {};

TEST_F(FichesAide, MonsieurFicheTitresEtAbsente) {
  TRef<TMonsieurFiche> monsieur = CreerRef<TMonsieurFiche>();
  std::string titre = "ancien";
  monsieur->GetTitreAide(kFicheProgramme, titre);
  EXPECT_EQ(titre, "Le serveur de données");
  monsieur->GetTitreAide("FicheAbsente", titre);
  EXPECT_EQ(titre, "");
  monsieur->GetTitreAide("../fiches/AideServeurDonnees", titre);
  EXPECT_EQ(titre, "");
  EXPECT_EQ(monsieur->AfficherAide("FicheAbsente"), 0);
  EXPECT_EQ(monsieur->AfficherAide(""), 0);
}

TEST_F(FichesAide, AfficherAideMontreLaFicheEtRendLeBouton) {
  TRef<TMonsieurFiche> monsieur = CreerRef<TMonsieurFiche>();
  std::string capture;
  QString caption;
  essai::QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& ABoite) {
    caption = ABoite.Caption();
    QApplication::processEvents();
    capture = essai::EnregistrerCapture(ABoite, "fiche_aide");
    essai::Presser(ABoite, TKvBDBouton::KvBFermer);
  });
  EXPECT_EQ(monsieur->AfficherAide(kFicheProgramme), ResultatModal(TKvBDBouton::KvBFermer));
  EXPECT_EQ(caption, QStringLiteral("Le serveur de données"));
  EXPECT_FALSE(capture.empty());
}

TEST_F(FichesAide, BarresSelonLaHauteurDuDocument) {
  QWidget fenetre;
  auto* cadre = TKvCustomFrame::Creer<TKvSkinCadreEditeur>(&fenetre);
  fenetre.resize(600, 900);
  fenetre.show();
  QStringList paragraphes;
  for (int i = 1; i <= 12; ++i) paragraphes << QStringLiteral("<p>Paragraphe %1 de la fiche d'aide.</p>").arg(i);
  cadre->SetTexteRiche(paragraphes.join(QString()).toStdString());
  cadre->resize(400, 100);
  const int hauteur = cadre->HauteurDocument();
  ASSERT_GT(hauteur, 100);
  cadre->resize(400, hauteur + 1);
  EXPECT_TRUE(cadre->ScrollBarVert()->isHidden());
  EXPECT_TRUE(cadre->ScrollBarHor()->isHidden());
  EXPECT_EQ(cadre->Editeur()->size(), QSize(400, hauteur + 1));
  cadre->resize(400, hauteur - 1);
  EXPECT_EQ(cadre->HauteurDocument(), hauteur);
  ASSERT_FALSE(cadre->ScrollBarVert()->isHidden());
  ASSERT_FALSE(cadre->ScrollBarHor()->isHidden());
  EXPECT_EQ(cadre->ScrollBarVert()->width(), kEpaisseurBarresEditeur);
  EXPECT_EQ(cadre->ScrollBarHor()->height(), kEpaisseurBarresEditeur);
  EXPECT_EQ(cadre->Editeur()->size(), QSize(400 - 18, hauteur - 1 - 18));
  EXPECT_EQ(cadre->ScrollBarVert()->geometry(), QRect(400 - 18, 0, 18, hauteur - 1 - 18));
  // The bar scrolls the page, the page's scrolling moves the bar.
  cadre->ScrollBarVert()->SetRange(0, cadre->ScrollBarVert()->maximum(), cadre->ScrollBarVert()->pageStep(), 10);
  EXPECT_EQ(cadre->Editeur()->verticalScrollBar()->value(), 10);
  cadre->Editeur()->verticalScrollBar()->setValue(15);
  EXPECT_EQ(cadre->ScrollBarVert()->value(), 15);
  // The page in twips at the screen's 96 dpi.
  EXPECT_EQ(cadre->Header().LargeurPage, 400 * 15);
}

TEST_F(FichesAide, TypeCourantSelonLesPossibles) {
  TKvTraductionEditeur editeur;
  editeur.resize(500, 400);
  editeur.SetTypeCourant(TKvTypeEditeur::KvAide);
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvAide);
  EXPECT_NE(dynamic_cast<TKvMrFicheEditeur*>(editeur.BoiteCourante()), nullptr);
  editeur.SetTexteRiche("<p>Texte gardé</p>");
  editeur.SetTitre("Titre gardé");
  editeur.SetPossibilite(TKvTypeEditeur::KvBoite, {true, {TKvBDBouton::KvBFermer}});
  editeur.SetTypeCourant(TKvTypeEditeur::KvInformation);  // not possible: the first possible one
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvBoite);
  ASSERT_NE(editeur.BoiteCourante(), nullptr);
  EXPECT_EQ(editeur.BoiteCourante()->objectName(), QStringLiteral("BoiteDialogue"));
  EXPECT_EQ(editeur.BoiteCourante()->Caption(), QStringLiteral("Titre gardé"));
  EXPECT_NE(editeur.TexteRiche().find("Texte gardé"), std::string::npos);
  for (int i = 0; i < kNombreTypesEditeur; ++i) editeur.SetPossibilite(static_cast<TKvTypeEditeur>(i), {});
  editeur.SetTypeCourant(TKvTypeEditeur::KvConfirmation);
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvAucun);
  // The bare frame once KvAucun is possible.
  editeur.SetPossibilite(TKvTypeEditeur::KvAucun, {true, {}});
  editeur.SetTypeCourant(TKvTypeEditeur::KvAucun);
  EXPECT_EQ(editeur.BoiteCourante(), nullptr);
  ASSERT_NE(editeur.CadreCourant(), nullptr);
  EXPECT_TRUE(editeur.CadreCourant()->PossedeParTraduction);
  EXPECT_NE(editeur.TexteRiche().find("Texte gardé"), std::string::npos);
}

TEST_F(FichesAide, NouveauxBoutonsDeConfirmation) {
  TKvTraductionEditeur editeur;
  editeur.SetPossibilite(TKvTypeEditeur::KvConfirmation, {true, {TKvBDBouton::KvBCancel, TKvBDBouton::KvBOK}});
  editeur.SetTypeCourant(TKvTypeEditeur::KvConfirmation);
  ASSERT_NE(editeur.BoiteCourante(), nullptr);
  EXPECT_NE(editeur.BoiteCourante()->Bouton(TKvBDBouton::KvBOK), nullptr);
  editeur.SetPossibilite(TKvTypeEditeur::KvConfirmation, {true, {TKvBDBouton::KvBYes, TKvBDBouton::KvBNo}});
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvConfirmation);
  EXPECT_EQ(editeur.BoiteCourante()->Boutons(), (TKvBDBoutons{TKvBDBouton::KvBYes, TKvBDBouton::KvBNo}));
  EXPECT_NE(editeur.BoiteCourante()->Bouton(TKvBDBouton::KvBYes), nullptr);
  EXPECT_EQ(editeur.BoiteCourante()->Bouton(TKvBDBouton::KvBOK), nullptr);
}

TEST_F(FichesAide, ChargerUneFicheDeConfirmation) {
  TFicheAideTexte fiche;
  fiche.TypeCourant = TKvTypeEditeur::KvConfirmation;
  fiche.Titre = "Confirmer";
  fiche.TexteRiche = "<p>Supprimer la sauvegarde ?</p>";
  fiche.Possibilites[3] = {true, {TKvBDBouton::KvBYes, TKvBDBouton::KvBNo}};
  fiche.LargeurEditeur = 360;
  fiche.HauteurEditeur = 120;
  TKvTraductionEditeur editeur;
  editeur.ChargerTexte(EcrireFicheAideTexte(fiche));
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvConfirmation);
  ASSERT_NE(editeur.BoiteCourante(), nullptr);
  EXPECT_NE(editeur.BoiteCourante()->Bouton(TKvBDBouton::KvBNo), nullptr);
  EXPECT_EQ(editeur.LargeurEditeur(), 360);
  EXPECT_EQ(editeur.HauteurEditeur(), 120);
  EXPECT_EQ(editeur.size(), editeur.BoiteCourante()->size());
  EXPECT_NE(editeur.TexteRiche().find("Supprimer la sauvegarde"), std::string::npos);
  EXPECT_THROW(editeur.ChargerRessource("FicheAbsente"), EFicheAideIllisible);
  EXPECT_THROW(editeur.ChargerTexte("object F: TKvTraductionEditeur\r\n"), EFicheAideIllisible);
  EXPECT_EQ(editeur.TypeCourant(), TKvTypeEditeur::KvConfirmation);  // the failed loads changed nothing
}

TEST_F(FichesAide, TitreEditableEnConception) {
  TKvMrFicheEditeur boite(nullptr, TKvModeEditeur::KvMConception, nullptr);
  ASSERT_NE(boite.EditionTitre(), nullptr);
  EXPECT_FALSE(boite.CadreEditeur()->Editeur()->isReadOnly());
  EXPECT_EQ(boite.CadreEditeur()->TypeEditeur(), TKvTypeEditeur::KvAide);
  boite.SetCaption(QStringLiteral("Titre à écrire"));
  EXPECT_EQ(boite.EditionTitre()->text(), QStringLiteral("Titre à écrire"));
  boite.EditionTitre()->setText(QStringLiteral("Titre écrit"));
  EXPECT_EQ(boite.Caption(), QStringLiteral("Titre écrit"));
  boite.SetMode(TKvModeEditeur::KvMVisualisation);
  EXPECT_EQ(boite.EditionTitre(), nullptr);
  EXPECT_EQ(boite.PanelTitre()->Caption(), QStringLiteral("Titre écrit"));
  EXPECT_TRUE(boite.CadreEditeur()->Editeur()->isReadOnly());
}

TEST_F(FichesAide, LiensOuvertsSeulementEnHttp) {
  TKvSkinCadreEditeur cadre;
  QStringList ouverts;
  cadre.OuvrirLien = [&](const QString& ACible) { ouverts << ACible; };
  for (const char* lien : {"file:///x?http:", "https://www.zekora.fr/aide", "javascript:alert('http:')", "http://a"})
    cadre.SurLienClique(QString::fromUtf8(lien));
  EXPECT_EQ(ouverts, (QStringList{QStringLiteral("https://www.zekora.fr/aide"), QStringLiteral("http://a")}));
}

TEST_F(FichesAide, FichiersRTFParNomSimple) {
  tests::DossierTemporaire dossier;
  SetDossierFichiersRTF(dossier.Chemin());
  std::ofstream(dossier / "fiche.rtf") << "<p>Contenu du fichier</p>";
  std::ofstream(dossier.Chemin().parent_path() / "dehors.rtf") << "<p>Dehors</p>";
  TKvSkinCadreEditeur cadre;
  cadre.SetTexteRiche("<p>Avant</p>");
  for (const char* nom : {"absente", "../dehors", "..", "a/b"}) {
    cadre.SetFichierRTF(nom);
    EXPECT_EQ(cadre.FichierRTF(), "") << nom;
    EXPECT_NE(cadre.TexteRiche().find("Avant"), std::string::npos) << nom;
  }
  cadre.SetFichierRTF("fiche");
  EXPECT_EQ(cadre.FichierRTF(), "fiche");
  EXPECT_NE(cadre.TexteRiche().find("Contenu du fichier"), std::string::npos);
  std::filesystem::remove(dossier.Chemin().parent_path() / "dehors.rtf");
  SetDossierFichiersRTF({});
  EXPECT_EQ(DossierFichiersRTF().filename(), "FichiersRTF");
}

}  // namespace
}  // namespace korvo
