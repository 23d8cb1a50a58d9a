// The print options: defaults kept by a tree without keys, the older image sub-tree, the clamped custom size, the
// pixel setter of margins, the text margin, the header's presence, the footer lines, every class written and read
// back the same, the PDF password never in clear, the printer's offsets through the printer contract.
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/TexteScelle.h"
#include "planning/impression/ImpressionOptions.h"
#include "planning/impression/ImpressionUtil.h"

namespace korvo {
namespace {

class ImpressionOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    TCleInstallation::DefinirChemin(FDossier / "cle-installation");
    ConvertisseurUnitesCourant = &FConvertisseur;
  }
  void TearDown() override {
    ConvertisseurUnitesCourant = nullptr;
    TCleInstallation::DefinirChemin({});
  }

  // Every leaf as "path=kind:value" (a sealed text by what it holds, its nonce being fresh each time).
  static std::vector<std::string> Feuilles(const TProprietes& AProprietes) {
    std::vector<std::string> r;
    for (const auto& f : AProprietes.Feuilles()) {
      const TypeValeurProp& v = f.ValeurProp;
      std::string valeur;
      switch (v.TypeProp) {
        case tvString:
          valeur =
              EstTexteScelle(v.VString) ? "scellé " + std::to_string(OuvrirTexteScelle(v.VString).size()) : v.VString;
          break;
        case tvBoolean:
          valeur = v.VBoolean ? "vrai" : "faux";
          break;
        case tvExtended:
          valeur = std::to_string(static_cast<double>(v.VExtended));
          break;
        case tvCardinal:
          valeur = std::to_string(v.VCardinal);
          break;
        default:
          valeur = std::to_string(v.VInteger);
      }
      r.push_back(f.PathProp + "=" + std::to_string(static_cast<int>(v.TypeProp)) + ":" + valeur);
    }
    return r;
  }

  // Written, read into a fresh object, written again: the same leaves; and they differ from the defaults'.
  template <class T>
  static void AllerRetour(const T& AObjet, const char* ANom) {
    TProprietes a;
    AObjet.EcrireProps(a);
    T relu;
    TProprietes defauts;
    relu.EcrireProps(defauts);
    relu.LireProps(a);
    TProprietes b;
    relu.EcrireProps(b);
    const auto fa = Feuilles(a), fb = Feuilles(b);
    EXPECT_EQ(fa, fb) << ANom;
    EXPECT_NE(fa, Feuilles(defauts)) << ANom;
    for (const std::string& f : fa) EXPECT_EQ(f.find("secret"), std::string::npos) << ANom << " " << f;
  }

  tests::DossierTemporaire FDossier;
  TConvertisseurUnitesImp FConvertisseur{{600, 600}, {96, 96}};
};

TEST_F(ImpressionOptions, ArbreSansClesGardeLesDefauts) {
  const TProprietes vide;
  TOptionsRapport rapport;
  rapport.LireProps(vide);
  EXPECT_EQ(rapport.Orientation, TPrinterOrientation::poLandscape);
  EXPECT_TRUE(rapport.AvecDate && rapport.AvecPage && rapport.AvecEtab && rapport.AvecPied);
  EXPECT_FALSE(rapport.AvecBase || rapport.AvecLogo || rapport.DebugTrace);
  EXPECT_EQ(rapport.MargesPage.Haut(), 1.0L);
  EXPECT_EQ(rapport.MargePiedPage.Vertical(), 0.3L);
  EXPECT_EQ(rapport.PolicePied, TPoliceImpression());
  EXPECT_TRUE(rapport.Pied.empty());
  TOptionsImprimable imprimable;
  imprimable.LireProps(vide);
  EXPECT_EQ(imprimable.Titre, "Titre non précisé");
  EXPECT_EQ(imprimable.RenduTitre.Police.TailleSouhaitee, 12);
  EXPECT_EQ(imprimable.RenduTitre.Alignement, taCenter);
  EXPECT_EQ(imprimable.Police.TailleMin, 3);
  EXPECT_EQ(imprimable.MargesTexte.Gauche(), 0.04L);
  TOptionsCiblePDF pdf;
  pdf.LireProps(vide);
  EXPECT_EQ(pdf.RenduImage.FormatDocument, TypeFormatDocument::impA4);
  EXPECT_EQ(pdf.RenduImage.UniteDocumentPersonnalise, TypeUniteImageImp::imgMillimetre);
  EXPECT_TRUE(pdf.PDFImprimable && pdf.ConfirmationRepertoire);
  TOptionsCibleICAL ical;
  ical.LireProps(vide);
  EXPECT_EQ(ical.RenduImage.FormatDocument, TypeFormatDocument::impPersonnalise);
  EXPECT_TRUE(ical.GestionFuseauHoraire && ical.NomFichierAvecCleUnique);
  EXPECT_EQ(ical.RenduImage.TailleDocumentPersonnalise().cx, 1024);
  TOptionsCibleImprimante imprimante;
  imprimante.LireProps(vide);
  EXPECT_EQ(imprimante.NbCopies, 1);
  EXPECT_EQ(imprimante.MargesNonImprimable.Gauche(), 0);
}

TEST_F(ImpressionOptions, AncienSousArbreImage) {
  TProprietes arbre;
  arbre.Affecter("FormatDocument", int32_t{0});
  arbre.Affecter("ImageHTML.FormatDocument", int32_t{2});
  arbre.Affecter("ImageHTML.TailleDocumentPersonnaliseX", int32_t{800});
  TOptionsCibleImage image;
  image.LireProps(arbre);
  EXPECT_EQ(image.RenduImage.FormatDocument, TypeFormatDocument::impA3);
  EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise().cx, 800);
  TProprietes ecrit;
  image.EcrireProps(ecrit);
  EXPECT_EQ(ecrit.Get("FormatDocument", int32_t{-1}), 2);
  EXPECT_FALSE(ecrit.ProprieteExiste("ImageHTML"));
  // A value outside the enumeration leaves the field.
  arbre.Affecter("ImageHTML.FormatDocument", int32_t{9});
  image.LireProps(arbre);
  EXPECT_EQ(image.RenduImage.FormatDocument, TypeFormatDocument::impA3);
}

TEST_F(ImpressionOptions, TaillePersonnaliseeBornee) {
  const struct {
    int32_t X, Y, AttenduX, AttenduY;
  } cas[] = {{5000, 1000, 3000, 1000}, {1000, 100, 1000, 300}, {100, 5000, 300, 3000}, {300, 3000, 300, 3000}};
  for (const auto& k : cas) {
    TOptionsCibleImage image;
    image.SetTailles(k.X, k.Y);
    EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise().cx, k.AttenduX) << k.X;
    EXPECT_EQ(image.RenduImage.TailleDocumentPersonnalise().cy, k.AttenduY) << k.Y;
  }
  TRenduImage rendu;
  EXPECT_EQ(rendu.TailleDocumentMM().cx, 2100);
  EXPECT_EQ(rendu.TailleDocumentMM().cy, 2970);
  rendu.FormatDocument = TypeFormatDocument::impA5;
  EXPECT_EQ(rendu.TailleDocumentPixel().cx, 559);
  rendu.FormatDocument = TypeFormatDocument::impPersonnalise;
  rendu.SetTailleDocumentPersonnaliseX(960);
  EXPECT_EQ(rendu.TailleDocumentMM().cx, 2540);
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(254, TypeUniteConversion::MillimetreEnPixel, TypeAxeImp::impAbscisse),
            960);
  EXPECT_EQ(TOptionsCibleImage::ConvertirTaille(96, TypeUniteConversion::PixelEnMillimetre, TypeAxeImp::impOrdonnee),
            25);
}

TEST_F(ImpressionOptions, MargesEnPixels) {
  TMarges m;
  for (int32_t i = 0; i < 4; ++i) m.SetValeur(i, 1);
  EXPECT_EQ(m.GaucheEnPixels(), 236);
  EXPECT_EQ(m.GaucheEnMillimetres(), 10);
  m.SetHautEnPixels(40);
  EXPECT_EQ(m.Unite(), TypeUniteImp::impPixel);
  EXPECT_EQ(m.HautEnPixels(), 40);
  EXPECT_EQ(m.GaucheEnPixels(), 236);
  EXPECT_EQ(m.DroiteEnPixels(), 236);
  EXPECT_EQ(m.BasEnPixels(), 236);
  // 236 device pixels at 600 dpi are 38 screen pixels, about 10 mm.
  EXPECT_NEAR(static_cast<double>(m.GaucheEnMillimetres()), 10.05, 0.01);
  m.SetUnite(TypeUniteImp::impInch);
  m.SetGauche(0.5L);
  EXPECT_EQ(m.GaucheEnPixels(), 300);
  EXPECT_NEAR(static_cast<double>(m.GaucheEnMillimetres()), 12.7, 1e-9);
  TGouttieres g;
  g.SetUnite(TypeUniteImp::impPixel);
  g.SetHorizontal(2.5L);
  EXPECT_EQ(g.HorizontalEnPixels(), 3);
  ConvertisseurUnitesCourant = nullptr;
  EXPECT_THROW(TMarges().GaucheEnPixels(), EExceptionImpression);
}

TEST_F(ImpressionOptions, MiniMargeTexte) {
  const struct {
    int32_t Pixels;
    int32_t Attendu;
  } cas[] = {{0, 1}, {1, 1}, {2, 1}, {8, 6}};
  for (const auto& k : cas) {
    TOptionsImprimable o;
    o.MargesTexte.SetUnite(TypeUniteImp::impPixel);
    for (int32_t i = 0; i < 4; ++i) o.MargesTexte.SetValeur(i, 20);
    o.MargesTexte.SetBas(k.Pixels);
    EXPECT_EQ(o.MiniMargeTexteEnPixels(), k.Attendu) << k.Pixels;
  }
  TOptionsImprimable o;
  // 8 points at 600 dpi (67) and 0.05 cm above and below (12 each).
  EXPECT_EQ(o.HauteurLigneStd(), 67 + 12 + 12);
  EXPECT_EQ(o.HauteurLigneStd(4), 100 + 24);
}

TEST_F(ImpressionOptions, EnTeteEtPied) {
  TOptionsRapport r;
  r.AvecDate = r.AvecPage = r.AvecLogo = r.AvecEtab = false;
  r.AvecBase = true;
  r.NomBase = "   ";
  EXPECT_FALSE(r.EnTetePagePresente());
  r.NomBase = "Lycée";
  EXPECT_TRUE(r.EnTetePagePresente());
  r.AvecBase = false;
  r.AvecEtab = true;
  r.EnteteGauche = "";
  EXPECT_FALSE(r.EnTetePagePresente());
  r.EnteteGauche = "Collège";
  EXPECT_TRUE(r.EnTetePagePresente());

  TProprietes arbre;
  arbre.Affecter("Page.Pied", "A\r\nB");
  r.LireProps(arbre);
  EXPECT_EQ(r.Pied, (std::vector<std::string>{"A", "B"}));
  TProprietes ecrit;
  r.EcrireProps(ecrit);
  TOptionsRapport relu;
  relu.LireProps(ecrit);
  EXPECT_EQ(relu.Pied, r.Pied);
}

TEST_F(ImpressionOptions, AllersRetoursDeChaqueClasse) {
  TOptionsCibleImprimante imprimante;
  imprimante.UnDocumentParRessource = true;
  imprimante.CopiesTriees = true;
  imprimante.FormatPapier = 9;
  imprimante.NoirEtBlanc = true;
  imprimante.LisibiliteNoirEtBlanc = true;
  AllerRetour(imprimante, "imprimante");
  TOptionsCibleImage image;
  image.RenduImage.FormatDocument = TypeFormatDocument::impA5;
  image.SetTailles(640, 480);
  image.RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
  AllerRetour(image, "image");
  TOptionsCiblePDF pdf;
  pdf.PDFModifiable = true;
  pdf.PDFImprimable = false;
  pdf.PDFProtegeParMdp = true;
  pdf.PDFMotDePasse = "secret";
  pdf.OuvertureDossier = true;
  AllerRetour(pdf, "pdf");
  TOptionsCibleICAL ical;
  ical.AjoutDateNomFichier = true;
  ical.GestionFuseauHoraire = false;
  ical.IgnorerCalendrierVide = true;
  ical.NomFichierAvecUID = true;
  ical.NomFichierAvecCleUnique = false;
  ical.Repertoire = "/srv/ical";
  AllerRetour(ical, "ical");
  TOptionsRapport rapport;
  rapport.Orientation = TPrinterOrientation::poPortrait;
  rapport.AvecBase = rapport.AvecLogo = true;
  rapport.LogoIdent = 77;
  rapport.AvecDate = false;
  rapport.Pied = {"Pied 1", "", "Pied 3"};
  rapport.MargesPage.SetGauche(2.5L);
  rapport.PolicePied.Nom = "Liberation Sans";
  AllerRetour(rapport, "rapport");
  TOptionsImprimable imprimable;
  imprimable.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
  imprimable.Police.TailleSouhaitee = 10;
  imprimable.EstRenvoisParBloc = true;
  imprimable.RenduTitre.Police.TailleMin = 7;
  imprimable.PoliceCommentaire.Nom = "Courier";
  AllerRetour(imprimable, "imprimable");
}

TEST_F(ImpressionOptions, MotDePassePDFScelle) {
  TOptionsCiblePDF pdf;
  pdf.PDFMotDePasse = "secret";
  TProprietes ecrit;
  pdf.EcrireProps(ecrit);
  const std::string stocke = ecrit.Get("PDFMdP", std::string());
  EXPECT_TRUE(EstTexteScelle(stocke));
  EXPECT_EQ(stocke.find("secret"), std::string::npos);
  TOptionsCiblePDF relu;
  relu.LireProps(ecrit);
  EXPECT_EQ(relu.PDFMotDePasse, "secret");
  // An older tree's clear value: read as it is, written back sealed.
  TProprietes ancien;
  ancien.Affecter("PDFMdP", "ancien");
  TOptionsCiblePDF vieux;
  vieux.LireProps(ancien);
  EXPECT_EQ(vieux.PDFMotDePasse, "ancien");
  TProprietes reecrit;
  vieux.EcrireProps(reecrit);
  EXPECT_TRUE(EstTexteScelle(reecrit.Get("PDFMdP", std::string())));
  // No password: an empty value.
  TProprietes sans;
  TOptionsCiblePDF().EcrireProps(sans);
  EXPECT_EQ(sans.Get("PDFMdP", std::string("x")), "");
}

class TImprimanteEssai : public IImprimanteOptions {
 public:
  std::optional<TInfosImprimante> Imprimante() const override { return TInfosImprimante{{600, 600}, 100, 50}; }
  TTailleResolution ResolutionEcran() const override { return {96, 96}; }
};

TEST_F(ImpressionOptions, MargesNonImprimablesDeLImprimante) {
  TImprimanteEssai imprimante;
  SetImprimanteOptions(&imprimante);
  TOptionsCibleImprimante o;
  SetImprimanteOptions(nullptr);
  // 100 pixels at 600 dpi: 42.33 tenths of a millimetre, up to 43: 0.43 cm; 50 pixels: 22 → 0.22 cm.
  EXPECT_NEAR(static_cast<double>(o.MargesNonImprimable.Gauche()), 0.43, 1e-9);
  EXPECT_NEAR(static_cast<double>(o.MargesNonImprimable.Droite()), 0.43, 1e-9);
  EXPECT_NEAR(static_cast<double>(o.MargesNonImprimable.Haut()), 0.22, 1e-9);
  EXPECT_EQ(o.MargesNonImprimable.Unite(), TypeUniteImp::impCentimetre);
  o.FormatPapierDisponible = {{"A4", 9}, {"A3", 8}};
  o.FormatPapier = 8;
  EXPECT_EQ(o.GetTexteFormatPapier(), "A3");
  o.FormatPapier = 1;
  EXPECT_EQ(o.GetTexteFormatPapier(), "");
  TOptionsCibleImprimante copie;
  o.NbCopies = 3;
  copie.Assign(o);
  EXPECT_EQ(copie.NbCopies, 3);
  EXPECT_EQ(copie.FormatPapierDisponible.size(), 2u);
  EXPECT_NEAR(static_cast<double>(copie.MargesNonImprimable.Haut()), 0.22, 1e-9);
}

}  // namespace
}  // namespace korvo
