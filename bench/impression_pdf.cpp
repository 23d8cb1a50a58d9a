// A report of N pages (60 framed text cells a page through the print blocks and TDessinImp, header, footer lines,
// page numbers) written through the PDF target into a file, against a plain loop drawing the same pages
// (rectangles, texts, font) with QPainter on a QPdfWriter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <filesystem>
#include <string>

#include "BancsQt.h"
#include "planning/impressionqt/DessinImp.h"
#include "planning/impressionqt/ImpressionCible.h"

namespace korvo {

std::filesystem::path Dossier();

namespace {

constexpr int kColonnes = 6;
constexpr int kLignes = 10;

}  // namespace

std::filesystem::path Dossier() {
  static const std::filesystem::path d =
      std::filesystem::temp_directory_path() / ("bench_impression_pdf_" + std::to_string(getpid()));
  std::filesystem::create_directories(d);
  return d;
}

namespace {

std::string TexteCellule(int APage, int ACellule) {
  return "Cours " + std::to_string(APage) + "-" + std::to_string(ACellule);
}

// One page per part: the whole content zone cut into 6 × 10 framed cells with a text each.
class TImprimableGrille : public TImprimable {
 public:
  TImprimableGrille(TRapport& ARapport, int ANbPages) : TImprimable(ARapport), FNbPages(ANbPages) {
    auto options = std::make_unique<TOptionsImprimable>();
    options->Police.Nom = "Liberation Sans";
    SetOptions(std::move(options));
  }
  void DemanderBloc(bool APageVierge, bool AEnRenvoi, QSize& ATaille, TypeOptionsBlocImp& AOptions) override {
    TImprimable::DemanderBloc(APageVierge, AEnRenvoi, ATaille, AOptions);
    if (FPage > 0) AOptions |= OptionBloc(TypeOptionBlocImp::impBlocSautDePage);
  }
  bool ImprimerDansBloc(TBlocImpression& ABloc, bool) override {
    TCanvasImp& canvas = *ABloc.Canvas();
    AffecterPoliceParDefaut(ABloc);
    const TRectImp r = ABloc.Rect();
    const int32_t l = (r.Right - r.Left) / kColonnes, h = (r.Bottom - r.Top) / kLignes;
    for (int y = 0; y < kLignes; ++y)
      for (int x = 0; x < kColonnes; ++x) {
        const TRectImp cellule{r.Left + x * l, r.Top + y * h, r.Left + (x + 1) * l, r.Top + (y + 1) * h};
        TDessinImp::EncadrerRect(canvas, cellule, Trait(TypeTraitCellule::impTraitCadre));
        TDessinImp::EcrireTexte(canvas, cellule, TexteCellule(FPage + 1, y * kColonnes + x), taCenter, taCenter, false,
                                "");
      }
    return true;
  }
  void Avancer() override { ++FPage; }
  void Reinitialiser() override { FPage = 0; }
  bool EstEpuise() override { return FPage >= FNbPages; }

 private:
  int FNbPages;
  int FPage = 0;
};

void Sujet_ImpressionPDF(benchmark::State& AEtat) {
  const int pages = static_cast<int>(AEtat.range(0));
  for (auto _ : AEtat) {
    TRapport rapport;
    TCibleRapportPDF cible(rapport);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    rapport.Options().NomDuJob = "sujet";
    rapport.Options().EnteteGauche = "Emploi du temps";
    rapport.Options().Pied = {"Établissement d'essai", "Année 2025"};
    rapport.Options().PoliceEntete.Nom = "Liberation Sans";
    rapport.Options().PolicePied.Nom = "Liberation Sans";
    cible.OptionsPDF().ConfirmationRepertoire = false;
    cible.OptionsPDF().Repertoire = Dossier().string();
    cible.OptionsPDF().PDFModifiable = true;
    new TImprimableGrille(rapport, pages);
    if (!cible.Lancer()) AEtat.SkipWithError("PDF non écrit");
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * pages);
}

void Reference_ImpressionPDF(benchmark::State& AEtat) {
  const int pages = static_cast<int>(AEtat.range(0));
  const QString chemin = QString::fromStdString((Dossier() / "reference.pdf").string());
  for (auto _ : AEtat) {
    QPdfWriter pdf(chemin);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter peintre(&pdf);
    QFont police("Liberation Sans");
    police.setPointSize(10);
    const QRect zone(236, 472, 4961 - 472, 7016 - 1180);
    const int l = zone.width() / kColonnes, h = zone.height() / kLignes;
    for (int p = 1; p <= pages; ++p) {
      if (p > 1) pdf.newPage();
      peintre.setFont(police);
      peintre.drawText(QRect(236, 236, 2000, 200), Qt::AlignLeft, "Emploi du temps");
      peintre.drawText(QRect(2700, 236, 2000, 200), Qt::AlignRight, "06/01/2025 08:30 - Page " + QString::number(p));
      for (int y = 0; y < kLignes; ++y)
        for (int x = 0; x < kColonnes; ++x) {
          const QRect cellule(zone.left() + x * l, zone.top() + y * h, l, h);
          peintre.drawRect(cellule);
          peintre.drawText(cellule, Qt::AlignCenter, QString::fromStdString(TexteCellule(p, y * kColonnes + x)));
        }
      peintre.drawLine(236, 6700, 4725, 6700);
      peintre.drawText(QRect(236, 6720, 3000, 120), Qt::AlignLeft, QString::fromUtf8("Établissement d'essai"));
      peintre.drawText(QRect(236, 6840, 3000, 120), Qt::AlignLeft, QString::fromUtf8("Année 2025"));
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * pages);
}

BENCHMARK(Sujet_ImpressionPDF)->Name("Sujet/ImpressionPDF")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ImpressionPDF)->Name("Reference/ImpressionPDF")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvo

int main(int argc, char** argv) {
  const int resultat = korvo::bench::LancerBancsQt(argc, argv);
  std::filesystem::remove_all(korvo::Dossier());
  return resultat;
}
