// Recolouring a picture's 32-bit pixels from one colour set to another (seven correspondences, the olive set to the
// strawberry set) against a plain reference that sends every pixel through HSV and the curves, without the memo of
// converted colours. Drawn pictures of 200 colours in runs of four pixels, side 256 to 2048; photos of 100,000
// colours where neighbours differ, side 512 to 2048. Both sides copy the picture back before each pass, and the
// reference first checks that it gives the subject's picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"
#include "Librairies/DialoguesKorvo/DroitesParMorceaux.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace {

using namespace korvo;
using U = TUtilitairesCouleur;

constexpr int kJeuFraise = 17;
constexpr std::array<TypeEnumFlagCouleurs, 7> kNuances = {
    TypeEnumFlagCouleurs::fcLight,  TypeEnumFlagCouleurs::fcLegere, TypeEnumFlagCouleurs::fcClaire,
    TypeEnumFlagCouleurs::fcMoyen1, TypeEnumFlagCouleurs::fcMoyen2, TypeEnumFlagCouleurs::fcFoncee,
    TypeEnumFlagCouleurs::fcSombre};

void Correspondances(TBitmapChangeColor& change) {
  for (TypeEnumFlagCouleurs n : kNuances)
    change.AjouterCouleursEnCorrespondance(JeuCouleurs(kJeuCouleursImages).GetCouleur(n),
                                           JeuCouleurs(kJeuFraise).GetCouleur(n));
}

// The seven colours of the olive set, then distinct colours drawn at random, as pixel words (fourth byte FF).
std::vector<uint32_t> Palette(size_t nombre) {
  std::vector<uint32_t> palette;
  std::vector<bool> prise(1u << 24);
  const auto ajouter = [&](uint32_t rgb) {
    if (prise[rgb]) return;
    prise[rgb] = true;
    palette.push_back(0xFF000000u | rgb);
  };
  for (TypeEnumFlagCouleurs n : kNuances)
    ajouter(U::RGBEnPixel(U::GetRGB(JeuCouleurs(kJeuCouleursImages).GetCouleur(n))) & 0xFFFFFFu);
  std::mt19937 gen(7);
  while (palette.size() < nombre) ajouter(gen() & 0xFFFFFFu);
  return palette;
}

// `cote` x `cote` pixels of `couleurs` colours, each colour held for `suite` pixels; every colour appears.
std::vector<uint32_t> Image(int64_t cote, int64_t couleurs, int suite) {
  const std::vector<uint32_t> palette = Palette(static_cast<size_t>(couleurs));
  std::vector<uint32_t> pixels(static_cast<size_t>(cote * cote));
  std::mt19937 gen(11);
  for (size_t i = 0; i < pixels.size(); i += suite) {
    const uint32_t c = i / suite < palette.size() ? palette[i / suite] : palette[gen() % palette.size()];
    for (size_t j = i; j < i + suite && j < pixels.size(); ++j) pixels[j] = c;
  }
  if (suite == 1) std::shuffle(pixels.begin(), pixels.end(), gen);
  return pixels;
}

std::vector<uint32_t> ImageDeLaMesure(const benchmark::State& etat) {
  const int64_t couleurs = etat.range(1);
  return Image(etat.range(0), couleurs, couleurs > 1000 ? 1 : 4);
}

void Sujet_Recoloriage(benchmark::State& etat) {
  const std::vector<uint32_t> origine = ImageDeLaMesure(etat);
  std::vector<uint32_t> pixels;
  for (auto _ : etat) {
    pixels = origine;
    TBitmapChangeColor change;
    Correspondances(change);
    benchmark::DoNotOptimize(change.ChangePixels(pixels.data(), etat.range(0), etat.range(0)));
    benchmark::DoNotOptimize(pixels.data());
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(origine.size()));
}

// Every pixel: the same colours left alone, the seven sources looked up in a plain array, the others through HSV
// and the same curves, with nothing remembered from one pixel to the next.
struct TReference {
  TDroitesParMorceaux Valeur, Saturation;
  double Teinte = 0;
  std::vector<std::pair<uint32_t, uint32_t>> Paires;

  TReference() {
    TBitmapChangeColor modele;
    Correspondances(modele);
    uint32_t essai = 0xFF102030u;
    modele.ChangePixels(&essai, 1, 1);  // fits the curves
    Valeur = modele.CourbeValeur();
    Saturation = modele.CourbeSaturation();
    Teinte = modele.Teinte();
    for (TypeEnumFlagCouleurs n : kNuances)
      Paires.emplace_back(static_cast<uint32_t>(JeuCouleurs(kJeuCouleursImages).GetCouleur(n)),
                          static_cast<uint32_t>(JeuCouleurs(kJeuFraise).GetCouleur(n)));
  }

  void Recolorier(std::vector<uint32_t>& pixels) {
    for (uint32_t& pixel : pixels) {
      const TypeCouleurRGB p = U::PixelEnRGB(pixel);
      if ((p.Rouge == 255 && p.Vert == 0 && p.Bleu == 255) || U::EstUnNiveauDeGris(p)) continue;
      const auto c = static_cast<uint32_t>(U::SetRGB(p));
      uint32_t nouvelle = 0;
      bool trouvee = false;
      for (const auto& [source, destination] : Paires)
        if (source == c) {
          nouvelle = destination;
          trouvee = true;
        }
      if (!trouvee) {
        double h, s, v, s2, v2;
        U::RGBtoHSV(static_cast<TColor>(c), h, s, v);
        if (!Valeur.CalculeYFromX(v, v2) || !Saturation.CalculeYFromX(s, s2)) continue;
        nouvelle = static_cast<uint32_t>(U::HSVtoRGB(Teinte, s2, v2));
      }
      TypeCouleurRGB n = U::GetRGB(static_cast<TColor>(nouvelle));
      n.Reserved = p.Reserved;
      pixel = U::RGBEnPixel(n);
    }
  }
};

void Reference_Recoloriage(benchmark::State& etat) {
  const std::vector<uint32_t> origine = ImageDeLaMesure(etat);
  TReference reference;
  // Both sides give the same picture.
  std::vector<uint32_t> pixels = origine, attendu = origine;
  reference.Recolorier(pixels);
  TBitmapChangeColor change;
  Correspondances(change);
  change.ChangePixels(attendu.data(), etat.range(0), etat.range(0));
  if (pixels != attendu) {
    etat.SkipWithError("the reference and the subject give different pictures");
    return;
  }
  for (auto _ : etat) {
    pixels = origine;
    reference.Recolorier(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(origine.size()));
}

void Dessins(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cote", "couleurs"});
  for (int64_t cote : {256, 512, 1024, 2048}) b->Args({cote, 200});
  b->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true);
}
void Photos(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cote", "couleurs"});
  for (int64_t cote : {512, 1024, 2048}) b->Args({cote, 100'000});
  b->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true);
}

}  // namespace

BENCHMARK(Sujet_Recoloriage)->Name("Sujet/Recoloriage")->Apply(Dessins);
BENCHMARK(Reference_Recoloriage)->Name("Reference/Recoloriage")->Apply(Dessins);
BENCHMARK(Sujet_Recoloriage)->Name("Sujet/Recoloriage.Photo")->Apply(Photos);
BENCHMARK(Reference_Recoloriage)->Name("Reference/Recoloriage")->Apply(Photos);
BENCHMARK_MAIN();
