// The print mechanism on a target of fixed device (600 dpi, A4): where printables start their pages, blank pages
// dropped, the sheet's paper and grid of copies, the block reservation, the header and page-number texts, the page
// lists, the options trees, the failures (a stop asked, a source abandoned, a part in error, nothing printed), the
// pages drawn to PNG (page 1 saved under captures/) and randomised layouts.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"
#include "MecanismeEssai.h"

namespace korvo {
namespace {

using essai::TCibleEssai;
using essai::TImprimableEssai;
using essai::TPageEssai;
using essai::TSourceEssai;
using essai::TTraceBloc;
using TPartie = TImprimableEssai::TPartie;

constexpr TypeOptionsBlocImp kFixe = OptionBloc(TypeOptionBlocImp::impBlocHauteurFixe);

// A progress whose user asks to stop after a number of steps.
class TProgressionInterrompue : public TProgressionSansAffichage {
 public:
  explicit TProgressionInterrompue(int32_t APas) : FPas(APas) {}
  bool EstInterrompu() override { return FPas-- <= 0; }

 private:
  int32_t FPas;
};

class ImpressionMecanisme : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FRapport = std::make_unique<TRapport>();
    FCible = std::make_unique<TCibleEssai>(*FRapport);
    FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
    FRapport->Options().Orientation = TPrinterOrientation::poPortrait;
    FRapport->Options().PoliceEntete.Nom = "Liberation Sans";
    FRapport->Options().PolicePied.Nom = "Liberation Sans";
    FRapport->Horloge = [] { return EncoderDateHeure(2025, 1, 6, 8, 30, 0, 0); };
  }
  void TearDown() override {
    FRapport.reset();
    EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
  }

  // A printable of n parts of the given size, owned by the report.
  TImprimableEssai& Imprimable(const std::string& ANom, int32_t ANbParties, QSize ATaille = {1000, 500},
                               TypeOptionsBlocImp AOptions = kFixe) {
    auto* p = new TImprimableEssai(*FRapport, ANom, &FTraces);
    for (int32_t i = 0; i < ANbParties; ++i) {
      TPartie partie;
      partie.Taille = ATaille;
      partie.Options = AOptions;
      p->Parties.push_back(partie);
    }
    return *p;
  }
  // The pages of each printable's blocks.
  std::map<std::string, std::set<int32_t>> PagesParImprimable() const {
    std::map<std::string, std::set<int32_t>> pages;
    for (const TTraceBloc& t : FTraces) pages[t.Imprimable].insert(t.Page);
    return pages;
  }
  TPageEssai& Page(int32_t ANum) const { return static_cast<TPageEssai&>(*FRapport->GetPageApercu(ANum)); }
  static int32_t Compter(const std::vector<std::string>& ATextes, const std::string& ATexte) {
    return static_cast<int32_t>(std::count(ATextes.begin(), ATextes.end(), ATexte));
  }
  // The page as an image at screen resolution, through its PNG.
  QImage Image(int32_t ANum) const {
    TMemoryStream flux;
    EXPECT_TRUE(FRapport->AffecterPageDansStreamImage(ANum, flux, 0));
    QImage image;
    image.loadFromData(flux.Memory(), static_cast<int>(flux.GetSize()), "PNG");
    return image;
  }
  static bool Encre(const QImage& AImage, const QRect& AZone) {
    for (int y = std::max(AZone.top(), 0); y <= std::min(AZone.bottom(), AImage.height() - 1); ++y)
      for (int x = std::max(AZone.left(), 0); x <= std::min(AZone.right(), AImage.width() - 1); ++x)
        if (AImage.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  }

  std::unique_ptr<TRapport> FRapport;
  std::unique_ptr<TCibleEssai> FCible;
  std::vector<TTraceBloc> FTraces;
};

TEST_F(ImpressionMecanisme, SansSourceChaqueImprimableCommenceUnePage) {
  Imprimable("A", 2);
  Imprimable("B", 1);
  Imprimable("C", 3);
  FRapport->GenererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 3);
  const auto pages = PagesParImprimable();
  EXPECT_EQ(pages.at("A"), (std::set<int32_t>{1}));
  EXPECT_EQ(pages.at("B"), (std::set<int32_t>{2}));
  EXPECT_EQ(pages.at("C"), (std::set<int32_t>{3}));
  EXPECT_EQ(FCible->ListeDocuments().DocumentUnique().Pages().Count(), 3);
  EXPECT_EQ(FCible->NbConfigurations, 1);
  ASSERT_NE(ConvertisseurUnitesCourant, nullptr);  // installed until the pages are released
  FRapport->ValiderGenerationPage();
  EXPECT_EQ(FRapport->GetCanvasApercu(1), nullptr);
  EXPECT_NE(FRapport->GetPageApercu(1), nullptr);
  FRapport->LibererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
  EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
  EXPECT_EQ(FCible->NbRestaurations, 1);
  EXPECT_EQ(FCible->ListeDocuments().Count(), 0);
}

TEST_F(ImpressionMecanisme, SourcesAvecSautDePage) {
  auto& a = Imprimable("A", 1);
  Imprimable("B", 1);
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S3", false));
  FRapport->GenererPages();
  // S1 on page 1, S2 on page 2, S3 following on page 2; B follows A on the page of its source.
  EXPECT_EQ(FRapport->NumeroDernierePage(), 2);
  ASSERT_EQ(FTraces.size(), 6u);
  const int32_t attendu[] = {1, 1, 2, 2, 2, 2};
  for (size_t i = 0; i < FTraces.size(); ++i) EXPECT_EQ(FTraces[i].Page, attendu[i]) << i;
  EXPECT_EQ(a.NbDebuts, 3);
  EXPECT_EQ(a.NbFins, 3);
  EXPECT_EQ(a.SourceImprimable(), nullptr);
  // The pages belong to the documents of their sources.
  ASSERT_EQ(FCible->ListeDocuments().Count(), 2);
  EXPECT_EQ(FCible->ListeDocuments().Items(0)->Nom(), "S1");
  EXPECT_EQ(FCible->ListeDocuments().Items(1)->Nom(), "S2");
}

TEST_F(ImpressionMecanisme, UneAutreOrientationOuvreUnePage) {
  Imprimable("A", 1);
  auto& b = Imprimable("B", 1);
  b.Orientation = TPrinterOrientation::poLandscape;
  Imprimable("C", 1);
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S", true));
  FRapport->GenererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 3);
  EXPECT_EQ(PagesParImprimable().at("B"), (std::set<int32_t>{2}));
  EXPECT_EQ(PagesParImprimable().at("C"), (std::set<int32_t>{3}));
  EXPECT_EQ(FRapport->GetPageApercu(2)->Taille, QSize(TCibleEssai::kHauteur, TCibleEssai::kLargeur));
  EXPECT_EQ(FRapport->GetPageApercu(3)->Taille, QSize(TCibleEssai::kLargeur, TCibleEssai::kHauteur));
  EXPECT_EQ(FCible->ListeDocuments().DocumentUnique().Pages()[1].FOrientation, TPrinterOrientation::poLandscape);
  EXPECT_EQ(FRapport->Options().Orientation, TPrinterOrientation::poPortrait);  // restored
}

TEST_F(ImpressionMecanisme, RienImprimeNeLaissePasDePageBlanche) {
  FRapport->Options().Pied = {"Pied de page"};
  auto& vide1 = Imprimable("V1", 2);
  for (auto& p : vide1.Parties) p.Imprime = false;
  Imprimable("A", 1);
  auto& vide2 = Imprimable("V2", 0);
  Imprimable("B", 1);
  auto& vide3 = Imprimable("V3", 1);
  vide3.Parties[0].Imprime = false;
  FRapport->GenererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 2);
  EXPECT_EQ(PagesParImprimable().at("A"), (std::set<int32_t>{1}));
  EXPECT_EQ(PagesParImprimable().at("B"), (std::set<int32_t>{2}));
  EXPECT_EQ(vide2.NbFins, 1);
  // Each page finished once: one header, one footer line, one registration.
  for (int32_t n = 1; n <= 2; ++n) {
    EXPECT_EQ(Compter(Page(n).Textes, "Pied de page"), 1) << n;
    EXPECT_EQ(Compter(Page(n).Textes, "06/01/2025 08:30 - Page " + std::to_string(n)), 1) << n;
  }
  EXPECT_EQ(FCible->ListeDocuments().DocumentUnique().Pages().Count(), 2);
}

TEST_F(ImpressionMecanisme, ImprimableContinuantApresUnePageSupprimee) {
  // A fills page 1 then opens page 2 on which its last part prints nothing: page 2 goes, and B, of the same source,
  // takes a new page rather than the finished page 1.
  auto& a = Imprimable("A", 3, {4000, 3000});
  a.Parties[2].Imprime = false;
  Imprimable("B", 1);
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S", true));
  FRapport->GenererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 2);
  EXPECT_EQ(PagesParImprimable().at("A"), (std::set<int32_t>{1}));
  EXPECT_EQ(PagesParImprimable().at("B"), (std::set<int32_t>{2}));
  EXPECT_EQ(FTraces.back().Utilise.Top, FRapport->OriginePage().y());
}

TEST_F(ImpressionMecanisme, AucuneDonnee) {
  auto& a = Imprimable("A", 2);
  for (auto& p : a.Parties) p.Imprime = false;
  Imprimable("B", 0);
  try {
    FRapport->GenererPages();
    ADD_FAILURE() << "no error";
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    EXPECT_EQ(e.Message(), "Aucune donnée à imprimer !");
  }
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
  EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
}

TEST_F(ImpressionMecanisme, FormatsDePapier) {
  const struct {
    QSize Papier;
    bool A4;
  } cas[] = {{{2000, 2870}, true},  {{2000, 2869}, false}, {{2100, 2970}, true},
             {{2201, 2970}, false}, {{2200, 3070}, true},  {{2970, 2100}, false}};
  for (const auto& c : cas) {
    FRapport->SetTaillePapier(c.Papier);
    EXPECT_EQ(FRapport->EstFormatA4(), c.A4) << c.Papier.width() << " × " << c.Papier.height();
  }
  FRapport->SetTaillePapier({2100, 2970});
  EXPECT_TRUE(FRapport->EstFormatEnveloppeAutorise());
  FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCiblePDF);
  EXPECT_TRUE(FRapport->EstFormatEnveloppeAutorise());
  FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleMail);
  EXPECT_FALSE(FRapport->EstFormatEnveloppeAutorise());
  FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
  FRapport->Options().Orientation = TPrinterOrientation::poLandscape;
  EXPECT_FALSE(FRapport->EstFormatEnveloppeAutorise());
  FRapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleImprimante);
  FRapport->Options().Orientation = TPrinterOrientation::poPortrait;
  EXPECT_FALSE(FRapport->EstFormatEnveloppeAutorise());
  // The paper turned to the orientation.
  FRapport->SetCibleRapport(FCible.get(), TypeCibleRapport::impCibleImprimante);
  FRapport->ConfigurerCible();
  EXPECT_EQ(FRapport->TaillePapier(), QSize(2100, 2970));
  FRapport->Options().Orientation = TPrinterOrientation::poLandscape;
  FRapport->ConfigurerCible();
  EXPECT_EQ(FRapport->TaillePapier(), QSize(2970, 2100));
}

TEST_F(ImpressionMecanisme, ZoneDesRepetitionsSurLaFeuille) {
  TConvertisseurUnitesImp conv({600, 600}, {96, 96});
  ConvertisseurUnitesCourant = &conv;
  TOptionsRapport& o = FRapport->Options();
  for (int32_t i = 0; i < 4; ++i) o.MargesPage.SetValeur(i, 0);
  o.AvecDate = o.AvecPage = o.AvecEtab = o.AvecBase = false;
  const struct {
    int32_t Repetitions;
    TPrinterOrientation Orientation;
    int32_t Colonnes, Lignes;
  } cas[] = {{1, TPrinterOrientation::poPortrait, 1, 1},
             {4, TPrinterOrientation::poPortrait, 2, 2},
             {5, TPrinterOrientation::poPortrait, 2, 3},
             {5, TPrinterOrientation::poLandscape, 3, 2}};
  for (const auto& c : cas) {
    o.NbRepetitionsPourMassicotage = c.Repetitions;
    o.Orientation = c.Orientation;
    FCible->OrienterCible(c.Orientation);
    FRapport->CalculerZonePage();
    const QSize feuille = FCible->GetTaillePhysique();
    EXPECT_EQ(FRapport->OriginePage(), QPoint(0, 0));
    EXPECT_EQ(FRapport->TaillePage().width(), feuille.width() / c.Colonnes) << c.Repetitions;
    EXPECT_EQ(FRapport->TaillePage().height() + FRapport->HauteurReelPiedPage(), feuille.height() / c.Lignes)
        << c.Repetitions;
  }
  EXPECT_EQ(FRapport->TaillePapier(), QSize(2970, 2100));
  ConvertisseurUnitesCourant = nullptr;
}

TEST_F(ImpressionMecanisme, ReservationDesBlocs) {
  TConvertisseurUnitesImp conv({600, 600}, {96, 96});
  ConvertisseurUnitesCourant = &conv;
  FRapport->CalculerZonePage();
  const QPoint o = FRapport->OriginePage();
  TGouttieres g;
  g.SetUnite(TypeUniteImp::impPixel);
  g.SetHorizontal(10);
  g.SetVertical(20);
  TBlocImpression* b = FRapport->GetBloc(&g, {1000, 300}, false);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Rect(), (TRectImp{o.x(), o.y(), o.x() + 1000, o.y() + 300}));
  try {
    FRapport->GetBloc(&g, {10, 10}, false);
    ADD_FAILURE() << "no error";
  } catch (const EExceptionImpression& e) {
    EXPECT_EQ(e.Message(), "Bloc verrouillé demandé pour impression");
  }
  FRapport->ReleaseBloc(b, false);
  EXPECT_EQ(b, nullptr);
  // Right of the first, after the gutter; a blank release gives the positions back.
  b = FRapport->GetBloc(&g, {500, 600}, false);
  EXPECT_EQ(b->Rect(), (TRectImp{o.x() + 1010, o.y(), o.x() + 1510, o.y() + 600}));
  EXPECT_EQ(FRapport->PosLigneLibreY(), o.y() + 600);
  FRapport->ReleaseBloc(b, true);
  EXPECT_EQ(FRapport->PosLigneLibreY(), o.y() + 300);
  FRapport->ReleaseBloc(b, true);  // nothing left to restore
  EXPECT_EQ(FRapport->PosLigneLibreY(), o.y() + 300);
  b = FRapport->GetBloc(&g, {500, 600}, false);
  EXPECT_EQ(b->Rect().Left, o.x() + 1010);
  FRapport->ReleaseBloc(b, false);
  FRapport->ReleaseBloc(b, true);  // after a release that was not blank: nothing to restore
  EXPECT_EQ(FRapport->PosLigneLibreY(), o.y() + 600);
  // A new row under the lowest block, after the gutter.
  b = FRapport->GetBloc(&g, {200, 100}, true);
  EXPECT_EQ(b->Rect(), (TRectImp{o.x(), o.y() + 620, o.x() + 200, o.y() + 720}));
  // An adaptive block to its right that used 50 pixels does not bring the next row above the first one.
  FRapport->ReleaseBloc(b, false);
  b = FRapport->GetBloc(&g, {300, 400}, false);
  b->SetHauteurCellule(50);
  b->AvancerLigneRef(1, false);
  FRapport->AppliquerBlocAdaptatif(*b);
  EXPECT_EQ(FRapport->PosLigneLibreY(), o.y() + 720);
  FRapport->ReleaseBloc(b, false);
  // Too high for the page: nil, positions unchanged.
  const int32_t y = FRapport->PosLigneLibreY();
  EXPECT_EQ(FRapport->GetBloc(&g, {100, FRapport->TaillePage().height()}, false), nullptr);
  EXPECT_EQ(FRapport->PosLigneLibreY(), y);
  EXPECT_EQ(FRapport->TailleLibrePage(),
            QSize(FRapport->TaillePage().width(), o.y() + FRapport->TaillePage().height() - y));
  EXPECT_EQ(TRapport::DecoupageRegulier(3, 2, {1020, 620}, g), QSize(333, 300));
  ConvertisseurUnitesCourant = nullptr;
}

TEST_F(ImpressionMecanisme, TextesDeLEntete) {
  TOptionsRapport& o = FRapport->Options();
  o.AvecDate = true;
  o.AvecPage = true;
  o.AvecBase = false;
  o.NomBase = "Lycée Pasteur";
  EXPECT_EQ(FRapport->TexteEnteteDroite(2), "06/01/2025 08:30 - Page 2");
  o.AvecDate = o.AvecPage = false;
  o.AvecBase = true;
  EXPECT_EQ(FRapport->TexteEnteteDroite(2), "Lycée Pasteur");
  o.AvecDate = true;
  EXPECT_EQ(FRapport->TexteEnteteDroite(1), "06/01/2025 08:30 - Lycée Pasteur");
  // In generated pages, with the establishment on the left; numbered within the document with one per resource.
  o.AvecDate = false;
  o.AvecPage = true;
  o.AvecBase = false;
  o.EnteteGauche = "Établissement";
  FCible->Options().UnDocumentParRessource = true;
  Imprimable("A", 1);
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true));
  FRapport->GenererPages();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 2);
  EXPECT_EQ(Compter(Page(1).Textes, "Page 1"), 1);
  EXPECT_EQ(Compter(Page(2).Textes, "Page 1"), 1);
  EXPECT_EQ(Compter(Page(2).Textes, "Établissement"), 1);
}

TEST_F(ImpressionMecanisme, NumerosDePages) {
  const struct {
    bool Total, Libelle;
    int32_t k, n;
    const char* Texte;
  } textes[] = {{true, true, 2, 3, "Page 2/3"}, {false, true, 2, 3, "Page 2"}, {true, false, 1, 3, "1/3"}};
  for (const auto& t : textes) {
    TReservationRectsNumeroPage r;
    r.AvecPageTotale = t.Total;
    r.LibellePage = t.Libelle;
    EXPECT_EQ(TRapport::TexteNumeroPage(r, t.k, t.n), t.Texte);
  }
  FRapport->Options().AvecPage = false;
  auto& a = Imprimable("A", 3, {4000, 5000});
  a.ReserverNumero = true;
  auto& b = Imprimable("B", 1);
  b.ReserverNumero = true;
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true));
  b.Parties.clear();  // S2: A's three parts only... and S1 too: A prints 3 pages per source
  FRapport->GenererPages();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 6);
  for (int32_t n = 1; n <= 6; ++n) {
    const int32_t k = (n - 1) % 3 + 1;
    EXPECT_EQ(Compter(Page(n).Textes, "Page " + std::to_string(k) + "/3"), 1) << n;
  }
  EXPECT_EQ(FRapport->ReservationRectsNumeroPage().Count(), 0);  // emptied after the layout
}

TEST_F(ImpressionMecanisme, DocumentDUnePageNonNumerote) {
  FRapport->Options().AvecPage = false;
  auto& a = Imprimable("A", 1);
  a.ReserverNumero = true;
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true));
  FRapport->GenererPages();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 2);
  for (int32_t n = 1; n <= 2; ++n) EXPECT_EQ(Compter(Page(n).Textes, "Page 1/1"), 0);
  FRapport->LibererPages();
  FRapport->ReservationRectsNumeroPage().AvecPageDeDocumentUnique = true;
  FRapport->GenererPages();
  for (int32_t n = 1; n <= 2; ++n) EXPECT_EQ(Compter(Page(n).Textes, "Page 1/1"), 1);
}

TEST_F(ImpressionMecanisme, PagesParOrdreDesDocuments) {
  auto& a = Imprimable("A", 3, {4000, 5000});
  a.NommerDocument = [](int32_t n) { return n % 2 == 1 ? std::string("Impair") : std::string("Pair"); };
  FRapport->GenererPages();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 3);
  EXPECT_EQ(FRapport->GetPageApercuParOrdre(1), FRapport->GetPageApercu(1));
  EXPECT_EQ(FRapport->GetPageApercuParOrdre(2), FRapport->GetPageApercu(3));
  EXPECT_EQ(FRapport->GetPageApercuParOrdre(3), FRapport->GetPageApercu(2));
  EXPECT_EQ(FRapport->GetPageApercuParOrdre(4), nullptr);
  EXPECT_EQ(FRapport->GetPageApercuParOrdre(0), nullptr);
  EXPECT_EQ(FRapport->GetPageApercu(4), nullptr);
  EXPECT_EQ(FRapport->GetPageApercu(0), nullptr);
  EXPECT_EQ(FRapport->GetCanvasApercu(4), nullptr);
  TMemoryStream flux;
  EXPECT_FALSE(FRapport->AffecterPageDansStreamImage(4, flux, 0));
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST_F(ImpressionMecanisme, ArbresDOptions) {
  auto& a = Imprimable("A", 1);
  auto& b = Imprimable("B", 1);
  FRapport->Options().AvecBase = true;
  b.Options().EstRenvoisParBloc = true;
  TProprietes arbre;
  EXPECT_TRUE(FRapport->EcrireOptions(arbre));
  EXPECT_TRUE(arbre.ProprieteExiste("OptionsRapport.Page.Entete.NomBase"));
  EXPECT_TRUE(arbre.ProprieteExiste("Imprimable1.OptionsImprimable"));
  EXPECT_TRUE(arbre.Get("Imprimable2.OptionsImprimable.EstRenvoisParBloc", false));
  FRapport->Options().AvecBase = false;
  b.Options().EstRenvoisParBloc = false;
  EXPECT_TRUE(FRapport->LireOptions(arbre));
  EXPECT_TRUE(FRapport->Options().AvecBase);
  EXPECT_TRUE(b.Options().EstRenvoisParBloc);
  EXPECT_FALSE(a.Options().EstRenvoisParBloc);
  // A tree that refuses a key (already there): false without raising.
  EXPECT_FALSE(FRapport->EcrireOptions(arbre));
  TProprietes incomplet;
  incomplet.Ajouter("OptionsRapport", TypeValeurProp(std::make_unique<TProprietes>()));
  incomplet.Ajouter("Imprimable1",
                    TypeValeurProp(arbre.Get("Imprimable1", static_cast<TProprietes*>(nullptr))->CreerCopie()));
  EXPECT_THROW(FRapport->LireOptions(incomplet), EExceptionProprieteInexistante);
}

TEST_F(ImpressionMecanisme, InterruptionDemandee) {
  auto& a = Imprimable("A", 4, {4000, 4000});
  for (auto& p : a.Parties) p.Action = [this] { FRapport->Progresser(1); };
  FRapport->SetProgression(TRef<IProgression>(CreerRef<TProgressionInterrompue>(2)));
  FRapport->Options().Orientation = TPrinterOrientation::poPortrait;
  a.Orientation = TPrinterOrientation::poLandscape;
  EXPECT_THROW(FRapport->GenererPages(), EExceptionImpressionInterruption);
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
  EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
  EXPECT_EQ(FCible->NbRestaurations, 1);
  EXPECT_EQ(a.NbFins, 1);
  EXPECT_EQ(FRapport->ImprimableCourant(), nullptr);
  EXPECT_EQ(FRapport->Options().Orientation, TPrinterOrientation::poPortrait);
  EXPECT_EQ(FTraces.size(), 2u);
  // The report can generate again: the block was given back.
  for (auto& p : a.Parties) p.Action = nullptr;
  FRapport->GenererPages();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 4);
}

TEST_F(ImpressionMecanisme, SourceAbandonnee) {
  auto& a = Imprimable("A", 2);
  Imprimable("B", 1);
  a.Parties[1].Action = [&a] {
    if (auto* s = dynamic_cast<TSourceEssai*>(a.SourceImprimable()); s != nullptr && s->Nom == "S2")
      throw EAbortImpressionSource();
  };
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true));
  FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S3", false));
  FRapport->GenererPages();
  // S2: A's first part only, no B; S3 follows on S2's page.
  std::vector<std::string> noms;
  for (const TTraceBloc& t : FTraces) noms.push_back(t.Imprimable + std::to_string(t.Page));
  EXPECT_EQ(noms, (std::vector<std::string>{"A1", "A1", "B1", "A2", "A2", "A2", "B2"}));
  EXPECT_EQ(a.NbFins, 3);
}

TEST_F(ImpressionMecanisme, ErreurDUnePartieAbsorbee) {
  auto& a = Imprimable("A", 3);
  a.Parties[1].Action = [] { throw EExceptionImpressionErreur("partie en erreur"); };
  FRapport->GenererPages();
  ASSERT_EQ(FTraces.size(), 2u);
  // The failed part's block was given back blank: the third part takes its place.
  const QPoint o = FRapport->OriginePage();
  EXPECT_EQ(FTraces[0].Utilise.Left, o.x());
  EXPECT_EQ(FTraces[1].Utilise.Left, o.x() + 1000 + a.Options().GouttieresBlocs.HorizontalEnPixels());
  // Any other error ends the generation.
  FRapport->LibererPages();
  FTraces.clear();
  a.Parties[1].Action = [] { throw EExceptionImpressionAnnoncee("autre erreur"); };
  EXPECT_THROW(FRapport->GenererPages(), EExceptionImpressionAnnoncee);
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
}

TEST_F(ImpressionMecanisme, NotesCumuleesALaFin) {
  auto& a = Imprimable("A", 2);
  a.AvecNotes = true;
  FRapport->GenererPages();
  // Asked on a page of their own, they go there.
  ASSERT_EQ(FTraces.size(), 3u);
  EXPECT_TRUE(FTraces[2].Renvoi);
  EXPECT_EQ(FTraces[2].Page, 2);
  EXPECT_EQ(FRapport->NumeroDernierePage(), 2);
  // Notes that no handling prints do not keep the layout going.
  FRapport->LibererPages();
  FTraces.clear();
  a.Options().GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
  FRapport->GenererPages();
  EXPECT_EQ(FTraces.size(), 2u);
}

TEST_F(ImpressionMecanisme, CibleDeBase) {
  class TCibleSansTaille : public TCibleRapport {
   public:
    using TCibleRapport::TCibleRapport;
    std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCible>(); }
    bool Lancer() override { return false; }
  } cible(*FRapport);
  EXPECT_THROW(cible.GetTaillePhysique(), EExceptionImpression);
  EXPECT_EQ(cible.GetTaillePage(), QSize(0, 0));
  std::unique_ptr<TMetafileImp> page;
  std::unique_ptr<TCanvasImp> canvas;
  cible.CreerMetafileEtCanvas(page, canvas);
  EXPECT_EQ(page, nullptr);
  FRapport->SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  Imprimable("A", 1);
  EXPECT_THROW(FRapport->GenererPages(), EExceptionImpression);
  EXPECT_EQ(ConvertisseurUnitesCourant, nullptr);
  EXPECT_FALSE(FRapport->Lancer());
}

TEST_F(ImpressionMecanisme, PagesEnImages) {
  TOptionsRapport& o = FRapport->Options();
  o.AvecDate = true;
  o.AvecPage = true;
  o.EnteteGauche = "Collège des Tilleuls";
  o.Pied = {"Première ligne du pied", "Seconde ligne du pied"};
  auto& a = Imprimable("Texte", 5, {4000, 2500});
  a.Cadre = 60;
  a.ReserverNumero = true;
  FRapport->LancerApercu();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 3);
  const QImage page1 = Image(1);
  ASSERT_EQ(page1.size(), QSize(794, 1123));
  essai::EnregistrerCapture(page1, "rapport_page1");
  // At 96 dpi: margins of 1 cm are 38 pixels, the header 11 pixels high above the content zone, the footer zone 11
  // pixels (two lines of 8 points) under it.
  const int m = 38;
  EXPECT_TRUE(Encre(page1, QRect(m, m, 794 - 2 * m, 11)));             // header band
  EXPECT_TRUE(Encre(page1, QRect(794 - m - 60, m, 60, 11)));           // its right text ends at the right edge
  EXPECT_TRUE(Encre(page1, QRect(m, 1123 - m - 22, 300, 22)));         // footer lines
  EXPECT_FALSE(Encre(page1, QRect(m + 400, 1123 - m - 22, 300, 22)));  // left aligned
  EXPECT_TRUE(Encre(page1, QRect(m - 2, m + 11, 4, 900)));             // page frame, left side
  EXPECT_FALSE(Encre(page1, QRect(m + 3, m + 15, 5, 800)));            // inside the frame, left of the blocks
  const TPageEssai& p1 = Page(1);
  EXPECT_EQ(Compter(p1.Textes, "Page 1/3"), 1);
  EXPECT_EQ(Compter(p1.Textes, "Première ligne du pied"), 1);
  // The number box at the top right of the first block.
  const int xNum = (m + 10 + 4000 * 96 / 600);
  EXPECT_TRUE(Encre(page1, QRect(xNum - 190, m + 11 + 10, 190, 25)));
  for (int32_t n = 2; n <= 3; ++n) EXPECT_TRUE(Encre(Image(n), QRect(m, m, 794 - 2 * m, 11))) << n;
  FRapport->LibererApercu();
  EXPECT_EQ(FRapport->NumeroDernierePage(), 0);
  EXPECT_FALSE(FRapport->EstApercu());
}

TEST_F(ImpressionMecanisme, RepetitionsSurLaFeuille) {
  FRapport->Options().NbRepetitionsPourMassicotage = 4;
  auto& a = Imprimable("Copie", 1, {800, 400});
  a.Cadre = 30;
  FRapport->LancerApercu();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 1);
  const QImage feuille = Image(1);
  essai::EnregistrerCapture(feuille, "rapport_repetitions");
  // The same frame corner in each quarter of the sheet.
  const int w = 794 / 2, h = 1123 / 2;
  for (int c = 0; c < 2; ++c)
    for (int l = 0; l < 2; ++l) EXPECT_TRUE(Encre(feuille, QRect(c * w + 19, l * h + 24, 3, 40))) << c << l;
}

TEST_F(ImpressionMecanisme, MargesDeTexteDUnImprimable) {
  TConvertisseurUnitesImp conv({600, 600}, {96, 96});
  ConvertisseurUnitesCourant = &conv;
  auto& a = Imprimable("A", 0);
  TMarges& m = a.Options().MargesTexte;
  m.SetUnite(TypeUniteImp::impPixel);
  m.SetGauche(10);
  m.SetHaut(5);
  m.SetDroite(20);
  m.SetBas(15);
  const struct {
    TRectImp Rect;
    bool H, V;
    TRectImp Attendu;
  } cas[] = {{{0, 0, 100, 100}, true, true, {10, 5, 80, 85}},
             {{0, 0, 100, 100}, true, false, {10, 0, 80, 100}},
             {{0, 0, 100, 100}, false, true, {0, 5, 100, 85}},
             {{0, 0, 25, 12}, true, true, {10, 5, 10, 5}}};
  for (const auto& c : cas) EXPECT_EQ(a.RectReduitDesMarges(c.Rect, c.H, c.V), c.Attendu);
  TRectImp r{0, 0, 100, 50};
  a.ReduireDesMarges(r);
  EXPECT_EQ(r, (TRectImp{10, 5, 80, 35}));
  r = {0, 0, 100, 50};
  TImprimable::ReduireRect(r, 0.8L);
  EXPECT_EQ(r, (TRectImp{10, 5, 90, 45}));
  ConvertisseurUnitesCourant = nullptr;
}

TEST_F(ImpressionMecanisme, ModeleDePage) {
  auto& a = Imprimable("A", 1);
  a.Cadre = 100;
  TConvertisseurUnitesImp conv({600, 600}, {96, 96});
  ConvertisseurUnitesCourant = &conv;
  FRapport->CalculerZonePage();
  const QPoint origine = FRapport->OriginePage();
  FRapport->Generer(true);
  EXPECT_EQ(FRapport->NumeroDernierePage(), 1);
  EXPECT_EQ(FRapport->OriginePage(), origine + QPoint(100, 100));  // the frame's zone
  EXPECT_EQ(FRapport->ImprimableCourant(), nullptr);
  EXPECT_TRUE(FTraces.empty());
  // The frame drawn, then the whole sheet painted white over it.
  FRapport->EffacerPageComplete();
  FRapport->ValiderGenerationPage();
  const QImage blanche = Image(1);
  EXPECT_FALSE(Encre(blanche, blanche.rect()));
  FRapport->LibererPages();
  ConvertisseurUnitesCourant = nullptr;
}

TEST_F(ImpressionMecanisme, ListesEtPlageDePages) {
  auto& a = Imprimable("A", 3, {4000, 5000});
  EXPECT_EQ(FRapport->NombreImprimables(), 1);
  EXPECT_EQ(FRapport->GetImprimable(0), &a);
  EXPECT_EQ(FRapport->GetImprimable(1), nullptr);
  EXPECT_EQ(FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S1", true)), 0);
  EXPECT_EQ(FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S2", true)), 1);
  FRapport->ViderSourcesImprimable();
  EXPECT_TRUE(FRapport->SourcesImprimable().empty());
  FRapport->GenererPages();
  FRapport->SetRangePage(2, 5);
  EXPECT_EQ(FCible->ListeDocuments().NumeroPremierePage(), 2);
  EXPECT_EQ(FCible->ListeDocuments().NumeroDernierePage(), 3);
  // A printable destroyed before the report leaves it.
  delete &a;
  EXPECT_EQ(FRapport->NombreImprimables(), 0);
  EXPECT_EQ(FRapport->ImprimableCourant(), nullptr);
}

TEST_F(ImpressionMecanisme, TraceDeMiseAuPoint) {
  FRapport->Options().DebugTrace = true;
  auto& a = Imprimable("A", 2, {4000, 5000});
  a.ReserverNumero = true;
  FRapport->GenererPages();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 2);
  for (int32_t n = 1; n <= 2; ++n) {
    EXPECT_EQ(Compter(Page(n).Textes, "debug entete"), 1) << n;
    EXPECT_EQ(Compter(Page(n).Textes, "debug no page"), 1) << n;
  }
}

TEST_F(ImpressionMecanisme, Progression) {
  FRapport->InitProgression(10);  // nothing without a progress window
  FRapport->Progresser(1);
  TRef<TProgressionSansAffichage> progression = CreerRef<TProgressionSansAffichage>();
  FRapport->SetProgression(TRef<IProgression>(progression));
  FRapport->InitProgression(10);
  EXPECT_EQ(progression->GetValeurMin(), 0u);
  EXPECT_EQ(progression->GetValeurMax(), 10u);
  EXPECT_EQ(progression->GetValeur(), 0u);
  FRapport->Progresser(3);
  EXPECT_EQ(progression->GetValeur(), 3u);
  FRapport->TextInfoProgression("Pages");
  FRapport->TitreInfoProgression("Impression");
  EXPECT_EQ(progression->TexteInfo(), "Pages");
  EXPECT_EQ(progression->Titre(), "Impression");
  FRapport->AfficherProgression();
  EXPECT_TRUE(progression->EstAffiche());
  FRapport->MasquerProgression();
  EXPECT_FALSE(progression->EstAffiche());
  // Each printable starts its progress from 0.
  Imprimable("A", 1);
  FRapport->GenererPages();
  EXPECT_EQ(progression->GetValeurMax(), 0u);
}

TEST_F(ImpressionMecanisme, PagesSurUnePdf) {
  Imprimable("A", 3, {4000, 5000});
  FRapport->LancerApercu();
  ASSERT_EQ(FRapport->NumeroDernierePage(), 3);
  const QString chemin = QString::fromStdString(testing::TempDir()) + "/rapport_h157.pdf";
  {
    QPdfWriter pdf(chemin);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter peintre(&pdf);
    for (int32_t n = 1; n <= 3; ++n) {
      if (n > 1) pdf.newPage();
      FRapport->GetPageApercu(n)->Enregistrement.Jouer(peintre);
    }
  }
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  const QByteArray octets = fichier.readAll();
  EXPECT_TRUE(octets.startsWith("%PDF"));
  EXPECT_TRUE(octets.contains("/Count 3"));
  fichier.remove();
}

// Random reports: every printed block inside its page's content zone, no two on a page overlapping, every page
// printed on and registered once.
TEST_F(ImpressionMecanisme, MisesEnPageAleatoires) {
  std::mt19937 alea(157);
  const auto entre = [&alea](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  int32_t rapports = 0, pages = 0, vides = 0;
  for (int tour = 0; tour < 1000; ++tour) {
    SetUp();
    FTraces.clear();
    TOptionsRapport& o = FRapport->Options();
    const int repetitions[] = {1, 1, 1, 1, 2, 4, 5, 9};
    o.NbRepetitionsPourMassicotage = repetitions[entre(0, 7)];
    o.Orientation = entre(0, 4) == 0 ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    o.Pied.assign(static_cast<size_t>(entre(0, 2)), "pied");
    const int nbImprimables = entre(1, 3);
    for (int i = 0; i < nbImprimables; ++i) {
      auto& p = Imprimable("P" + std::to_string(i), 0);
      p.Options().GouttieresBlocs.SetHorizontal(entre(0, 5) / 10.0L);
      p.Options().GouttieresBlocs.SetVertical(entre(0, 5) / 10.0L);
      if (entre(0, 9) == 0) p.Orientation = TPrinterOrientation::poLandscape;
      if (entre(0, 4) == 0) p.Cadre = entre(10, 200);
      p.AvecNotes = entre(0, 5) == 0;
      const int nbParties = entre(0, 6);
      for (int k = 0; k < nbParties; ++k) {
        TPartie partie;
        partie.Taille = QSize(entre(100, 5000), entre(50, 7000));
        partie.Options = 0;
        for (int bit = 0; bit < 5; ++bit)
          if (entre(0, 3) == 0) partie.Options |= static_cast<TypeOptionsBlocImp>(1u << bit);
        partie.Imprime = entre(0, 4) != 0;
        partie.Lignes = entre(0, 40);
        partie.HauteurMinimale = entre(0, 8000);
        p.Parties.push_back(partie);
      }
    }
    const int nbSources = entre(0, 3);
    for (int s = 0; s < nbSources; ++s)
      FRapport->AjouterSourceImprimable(std::make_unique<TSourceEssai>("S" + std::to_string(s), entre(0, 2) != 0));
    try {
      FRapport->GenererPages();
    } catch (const EExceptionImpressionAucuneDonnee&) {
      ++vides;
      EXPECT_EQ(FRapport->NumeroDernierePage(), 0) << tour;
      continue;
    }
    ++rapports;
    const int32_t n = FRapport->NumeroDernierePage();
    pages += n;
    std::map<int32_t, std::vector<TRectImp>> parPage;
    for (const TTraceBloc& t : FTraces) {
      ASSERT_GE(t.Page, 1) << tour;
      ASSERT_LE(t.Page, n) << tour;
      EXPECT_TRUE(t.Utilise.Left >= t.Zone.Left && t.Utilise.Top >= t.Zone.Top && t.Utilise.Right <= t.Zone.Right &&
                  t.Utilise.Bottom <= t.Zone.Bottom)
          << tour;
      for (const TRectImp& r : parPage[t.Page])
        EXPECT_FALSE(r.Left < t.Utilise.Right && t.Utilise.Left < r.Right && r.Top < t.Utilise.Bottom &&
                     t.Utilise.Top < r.Bottom)
            << tour << " page " << t.Page;
      if (t.Utilise.Bottom > t.Utilise.Top) parPage[t.Page].push_back(t.Utilise);
    }
    std::set<int32_t> imprimees;
    for (const TTraceBloc& t : FTraces) imprimees.insert(t.Page);
    EXPECT_EQ(static_cast<int32_t>(imprimees.size()), n) << tour;
    const TListeDocuments& documents = FCible->ListeDocuments();
    EXPECT_EQ(documents.NombrePagesTotal(), n) << tour;
    EXPECT_EQ(documents.DocumentUnique().Pages().Count(), n) << tour;
    for (int32_t k = 1; k <= n; ++k) {
      TPage page;
      page.Init(k, TPrinterOrientation::poPortrait);
      EXPECT_TRUE(documents.DocumentUnique().Pages().Contains(page)) << tour;
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(rapports, 500);
  EXPECT_GT(pages, rapports);
  EXPECT_GT(vides, 0);
  TearDown();
}

}  // namespace
}  // namespace korvo
