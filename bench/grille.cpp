// The owner-drawn grid: 100 page-downs of an 800 × 600 view of 8 columns, each step painting the view into an
// offscreen image, against a QTableView on a minimal QAbstractTableModel of the same texts (same size, row height,
// title row and steps); and the export of the cell texts as delimited text against the same texts quoted and joined
// by plain code. From 1,000 to 1,000,000 rows.
#include <benchmark/benchmark.h>

#include <QtCore/QAbstractTableModel>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "BancsQt.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Tailles.h"

namespace {

using namespace korvo;

constexpr int kColonnes = 8;
constexpr int kLargeur = 95;
constexpr int kPages = 100;

QString Texte(int64_t ALigne, int AColonne) {
  return QStringLiteral("Ligne %1 colonne %2").arg(ALigne).arg(AColonne + 1);
}
QString Titre(int AColonne) { return QStringLiteral("Titre %1").arg(AColonne + 1); }

// The screen's side: the record cursor the row feeding moves, the texts drawn through the grid's canvas.
class TGrilleBanc : public TVeskStringList {
 public:
  explicit TGrilleBanc(int64_t ALignes) {
    SetScrollBars(TScrollStyle::ssVertical);
    SurAccederAuPremier = [this](TVeskCustomAbstractList*, const TListCoord& c) {
      FCourant = c.Y - FixedRows();
      return true;
    };
    SurAvancer = [this](TVeskCustomAbstractList*, const TListCoord&) {
      ++FCourant;
      return true;
    };
    for (int c = 0; c < kColonnes; ++c) {
      AjouterColonneProcedures(
          "C" + std::to_string(c), kLargeur,
          [c](TVeskStringList* l, int32_t, int32_t, QRect& r, TListVeskDrawState) {
            DessinerTexteAvecMarges(l->GetCanvas(), r, 2, 2, Titre(c), Qt::AlignLeft);
          },
          nullptr,
          [this, c](TVeskStringList* l, int32_t, int32_t, QRect& r, TListVeskDrawState) {
            DessinerTexteAvecMarges(l->GetCanvas(), r, 2, 2, Texte(FCourant, c), Qt::AlignLeft);
          },
          nullptr, "");
    }
    DefinirNombreLignesDonnees(static_cast<int32_t>(ALignes), 0, 0);
    resize(800, 600);
    show();
  }

 private:
  int64_t FCourant = 0;
};

class TModeleBanc : public QAbstractTableModel {
 public:
  explicit TModeleBanc(int64_t ALignes) : FLignes(ALignes) {}
  int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(FLignes); }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return kColonnes; }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    return ARole == Qt::DisplayRole ? QVariant(Texte(AIndex.row(), AIndex.column())) : QVariant();
  }
  QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
    return ARole == Qt::DisplayRole && AOrientation == Qt::Horizontal ? QVariant(Titre(ASection)) : QVariant();
  }

 private:
  int64_t FLignes;
};

// A painted view holds text: at least a few hundred dark pixels (a blank or failed render does not count as a run).
bool VueDessinee(const QImage& AImage) {
  int sombres = 0;
  for (int y = 0; y < AImage.height(); y += 2)
    for (int x = 0; x < AImage.width(); x += 2) sombres += qGray(AImage.pixel(x, y)) < 100 ? 1 : 0;
  return sombres > 500;
}

void Sujet_Defilement(benchmark::State& state) {
  TGrilleBanc grille(state.range(0));
  QImage image(grille.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    grille.SetLigneHaut(1);
    for (int p = 0; p < kPages; ++p) {
      grille.DefilerPage(true);
      grille.render(&image);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  if (!VueDessinee(image)) state.SkipWithError("vue non dessinée");
  state.SetItemsProcessed(state.iterations() * kPages);
}

void Reference_Defilement(benchmark::State& state) {
  TModeleBanc modele(state.range(0));
  QTableView vue;
  vue.setModel(&modele);
  vue.verticalHeader()->hide();
  vue.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  vue.verticalHeader()->setDefaultSectionSize(20);
  vue.horizontalHeader()->setDefaultSectionSize(kLargeur + 1);
  vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vue.resize(800, 600);
  vue.show();
  QImage image(vue.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    vue.verticalScrollBar()->setValue(0);
    for (int p = 0; p < kPages; ++p) {
      vue.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      vue.render(&image);
    }
    benchmark::DoNotOptimize(image.constBits());
  }
  if (!VueDessinee(image)) state.SkipWithError("vue non dessinée");
  state.SetItemsProcessed(state.iterations() * kPages);
}

void Sujet_Export(benchmark::State& state) {
  TGrilleBanc grille(state.range(0));
  std::vector<std::string> lignes;
  for (auto _ : state) {
    int32_t colonnes = 0;
    grille.ExporterTextesCellules(&grille, '\t', nullptr, nullptr, colonnes, nullptr, lignes);
    benchmark::DoNotOptimize(lignes.data());
  }
  // The last row as the reference writes it.
  const std::string attendue = Texte(state.range(0) - 1, 0).toStdString();
  if (lignes.size() != static_cast<size_t>(state.range(0)) + 1 || lignes.back().find(attendue) != 1)
    state.SkipWithError("export incomplet");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The delimited-text rule written out: quoted when a character up to the space, a quote or the separator occurs.
void AjouterChamp(std::string& ALigne, const std::string& AChamp, char ASeparateur) {
  const bool citer = std::any_of(AChamp.begin(), AChamp.end(), [&](char c) {
    return c == '"' || c == ASeparateur || (c != 0 && static_cast<unsigned char>(c) <= ' ');
  });
  if (!citer) {
    ALigne += AChamp;
    return;
  }
  ALigne += '"';
  for (char c : AChamp) {
    if (c == '"') ALigne += '"';
    ALigne += c;
  }
  ALigne += '"';
}

void Reference_Export(benchmark::State& state) {
  const int64_t n = state.range(0);
  std::vector<std::string> lignes;
  for (auto _ : state) {
    lignes.assign(static_cast<size_t>(n) + 1, std::string());
    for (int64_t l = -1; l < n; ++l) {
      std::string& ligne = lignes[static_cast<size_t>(l + 1)];
      for (int c = 0; c < kColonnes; ++c) {
        if (c > 0) ligne += '\t';
        AjouterChamp(ligne, (l < 0 ? Titre(c) : Texte(l, c)).toStdString(), '\t');
      }
    }
    benchmark::DoNotOptimize(lignes.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(Sujet_Defilement)->Name("Sujet/Defilement")->Apply(bench::Tailles);
BENCHMARK(Reference_Defilement)->Name("Reference/Defilement")->Apply(bench::Tailles);
BENCHMARK(Sujet_Export)->Name("Sujet/Export")->Apply(bench::Tailles);
BENCHMARK(Reference_Export)->Name("Reference/Export")->Apply(bench::Tailles);

}  // namespace

int main(int argc, char** argv) { return korvo::bench::LancerBancsQt(argc, argv); }
