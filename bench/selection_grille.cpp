// A Shift+click on the last row of a grid whose first row is selected: every row between is asked of the screen's
// selection request, against the same numbers checked by the same request object (the screen's callback) and pushed
// into a reserved vector.
// From 1,000 to 1,000,000 rows; the view shows the last rows (the repaint covers only those).
#include <benchmark/benchmark.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <functional>
#include <vector>

#include "BancsQt.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Tailles.h"

namespace {

using namespace korvo;

bool Admise(int64_t ANumero) { return ANumero % 7 != 3; }

// The screen's selection request, one object for both sides: the grid asks it of each row, the reference calls it
// for each number.
TRequeteListe Requete() {
  return [](TVeskCustomAbstractList*, const TListCoord& c) { return Admise(c.Y); };
}

class TGrilleBanc : public TVeskStringList {
 public:
  explicit TGrilleBanc(int64_t ALignes) {
    SetScrollBars(TScrollStyle::ssNone);
    AjouterColonneProcedures("C", 120, nullptr, nullptr, nullptr, nullptr, "");
    SetFixedCols(0);
    DefinirNombreLignesDonnees(static_cast<int32_t>(ALignes), 0, 0);
    // Data row n is grid row n with the one title row.
    SurRequeteSelection = Requete();
    resize(300, 400);
    show();
    SetLigneHaut(RowCount() - 1);
  }
};

void Sujet_SelectionPlage(benchmark::State& AEtat) {
  const int64_t n = AEtat.range(0);
  TGrilleBanc g(n);
  QRect r;
  g.RectangleCellule(0, g.RowCount() - 1, r);
  const QPoint p = r.center();
  TypeEnsembleCardinal premier;
  premier.Add(1);
  for (auto _ : AEtat) {
    g.DefinirSelection(premier);
    QMouseEvent appui(QEvent::MouseButtonPress, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::ShiftModifier);
    QApplication::sendEvent(g.viewport(), &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, g.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::ShiftModifier);
    QApplication::sendEvent(g.viewport(), &relache);
    benchmark::DoNotOptimize(g.NombreLignesSelectionnees());
  }
  int64_t attendu = 0;
  for (int64_t k = 1; k <= n; ++k) attendu += Admise(k) ? 1 : 0;
  if (g.NombreLignesSelectionnees() != attendu) AEtat.SkipWithError("sélection inattendue");
}

void Reference_SelectionPlage(benchmark::State& AEtat) {
  const int64_t n = AEtat.range(0);
  std::vector<uint32_t> v;
  const TRequeteListe p = Requete();
  for (auto _ : AEtat) {
    v.clear();
    v.reserve(static_cast<size_t>(n));
    for (int64_t k = 1; k <= n; ++k)
      if (p(nullptr, {0, static_cast<int32_t>(k)})) v.push_back(static_cast<uint32_t>(k));
    benchmark::DoNotOptimize(v.data());
  }
}

BENCHMARK(Sujet_SelectionPlage)->Name("Sujet/SelectionPlage")->Apply(bench::Tailles);
BENCHMARK(Reference_SelectionPlage)->Name("Reference/SelectionPlage")->Apply(bench::Tailles);

}  // namespace

int main(int argc, char** argv) { return korvo::bench::LancerBancsQt(argc, argv); }
