// dBASE table writing. ExportDBase: 100,000 rows of six fields (two character fields, one of them with accented
// names, a numeric field with two decimals, a date, a logical and a whole number) written through the table writer
// into its memory stream (Sujet), against the same bytes laid out by a plain loop into one buffer, numbers by
// std::to_chars and dates by the same decoding (Reference), from the same row values. The two outputs are compared once
// before timing. Both sides run with malloc keeping what it is given back (no trimming, no separate mappings below
// 32 MB), as the text import bench does: otherwise the side whose buffer grows pays fresh pages at every round.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/FichierDBase.h"
#include "TasGardant.h"

namespace {

using namespace korvo;

struct TLigne {
  std::string Nom, Prenom;
  double Note = 0;
  TDateTime Naissance;
  bool Actif = false;
  double Rang = 0;
};

const std::vector<TLigne>& Lignes(int64_t ANombre) {
  static std::vector<TLigne> lignes;
  if (static_cast<int64_t>(lignes.size()) == ANombre) return lignes;
  lignes.clear();
  for (int64_t i = 0; i < ANombre; ++i) {
    TLigne l;
    l.Nom = (i % 7 == 0 ? "Élève " : "Nom ") + std::to_string(i);
    l.Prenom = "Prenom" + std::to_string(i % 1000);
    l.Note = static_cast<double>(i % 2001) / 100.0;
    l.Naissance = EncoderDate(1990 + static_cast<int32_t>(i % 20), 1 + static_cast<int32_t>(i % 12),
                              1 + static_cast<int32_t>(i % 28));
    l.Actif = i % 3 == 0;
    l.Rang = static_cast<double>(i);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

TRef<IFluxImportExport> Sujet(const std::vector<TLigne>& ALignes) {
  TRef<IExportTable> table = CreerExportDBase("ELEVES.dbf");
  auto nom = table->AjouterChampChaine("NOM", 30, {});
  auto prenom = table->AjouterChampChaine("PRENOM", 20, {});
  auto note = table->AjouterChampNum("NOTE", 10, {}, 2);
  auto naissance = table->AjouterChampDate("NAISSANCE", 8, {});
  auto actif = table->AjouterChampBool("ACTIF", 1, {});
  auto rang = table->AjouterChampNum("RANG", 8, {}, 0);
  table->DebuterEcriture();
  for (const TLigne& l : ALignes) {
    table->NouvelEnregistrement();
    nom->SetChaine(l.Nom, true);
    prenom->SetChaine(l.Prenom, true);
    note->SetNombre(l.Note);
    naissance->SetDate(l.Naissance);
    actif->SetBooleen(l.Actif);
    rang->SetNombre(l.Rang);
    table->EcrireEnregistrement();
  }
  return table->TerminerEcriture();
}

std::string OctetsSujet(const std::vector<TLigne>& ALignes) {
  TRef<IFluxImportExport> fichier = Sujet(ALignes);
  auto* flux = static_cast<TMemoryStream*>(fichier->GetFlux());
  return std::string(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->GetSize()));
}

// A character cell: "É" (C3 89) and "è" (C3 A8) are 0x90 and 0x8A in code page 850; everything else here is ASCII.
char* Texte(char* p, const std::string& ATexte, size_t ALongueur) {
  size_t n = 0;
  for (size_t i = 0; i < ATexte.size() && n < ALongueur; ++n) {
    if (static_cast<uint8_t>(ATexte[i]) == 0xC3) {
      p[n] = static_cast<char>(static_cast<uint8_t>(ATexte[i + 1]) == 0x89 ? 0x90 : 0x8A);
      i += 2;
    } else {
      p[n] = ATexte[i++];
    }
  }
  std::memset(p + n, ' ', ALongueur - n);
  return p + ALongueur;
}

char* Descripteur(char* p, const char* ANom, char AType, uint8_t ALongueur, uint8_t ADecimales) {
  std::memset(p, 0, 32);
  std::memcpy(p, ANom, std::strlen(ANom));
  p[11] = AType;
  p[16] = static_cast<char>(ALongueur);
  p[17] = static_cast<char>(ADecimales);
  return p + 32;
}

// A number right-aligned on its width (the values here always fit).
char* Nombre(char* p, char* ATampon, double AValeur, size_t ALongueur, int ADecimales) {
  const auto fin = std::to_chars(ATampon, ATampon + 32, AValeur, std::chars_format::fixed, ADecimales).ptr;
  const size_t n = static_cast<size_t>(fin - ATampon);
  std::memset(p, ' ', ALongueur - n);
  std::memcpy(p + ALongueur - n, ATampon, n);
  return p + ALongueur;
}

char* Chiffres(char* p, int32_t AValeur, int ALargeur) {
  for (int i = ALargeur - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + AValeur % 10);
    AValeur /= 10;
  }
  return p + ALargeur;
}

std::string Reference(const std::vector<TLigne>& ALignes) {
  const size_t enregistrement = 1 + 30 + 20 + 10 + 8 + 1 + 8, entete = 34 + 32 * 6;
  std::string r(entete + enregistrement * ALignes.size() + 1, '\0');
  char* p = r.data();
  const uint32_t nombre = static_cast<uint32_t>(ALignes.size());
  const unsigned char tete[12] = {3,
                                  0x5F,
                                  4,
                                  0x1C,
                                  static_cast<unsigned char>(nombre),
                                  static_cast<unsigned char>(nombre >> 8),
                                  static_cast<unsigned char>(nombre >> 16),
                                  static_cast<unsigned char>(nombre >> 24),
                                  static_cast<unsigned char>(entete),
                                  static_cast<unsigned char>(entete >> 8),
                                  static_cast<unsigned char>(enregistrement),
                                  0};
  std::memcpy(p, tete, 12);
  p += 32;
  p = Descripteur(p, "NOM", 'C', 30, 0);
  p = Descripteur(p, "PRENOM", 'C', 20, 0);
  p = Descripteur(p, "NOTE", 'N', 10, 2);
  p = Descripteur(p, "NAISSANCE", 'D', 8, 0);
  p = Descripteur(p, "ACTIF", 'L', 1, 0);
  p = Descripteur(p, "RANG", 'N', 8, 0);
  *p++ = 0x0D;
  *p++ = 0;
  char tampon[32];
  for (const TLigne& l : ALignes) {
    *p++ = ' ';
    p = Texte(p, l.Nom, 30);
    p = Texte(p, l.Prenom, 20);
    p = Nombre(p, tampon, l.Note, 10, 2);
    int32_t annee, mois, jour;
    DecoderDate(l.Naissance, annee, mois, jour);
    p = Chiffres(Chiffres(Chiffres(p, annee, 4), mois, 2), jour, 2);
    *p++ = l.Actif ? 'T' : 'F';
    p = Nombre(p, tampon, l.Rang, 8, 0);
  }
  *p = 0x1A;
  return r;
}

void Verifier(int64_t ANombre) {
  static bool verifie = false;
  if (verifie) return;
  const auto& lignes = Lignes(ANombre);
  const std::string sujet = OctetsSujet(lignes), reference = Reference(lignes);
  if (sujet != reference) {
    size_t i = 0;
    while (i < sujet.size() && i < reference.size() && sujet[i] == reference[i]) ++i;
    std::fprintf(stderr, "export_dbase: the two outputs differ at byte %zu of %zu/%zu\n", i, sujet.size(),
                 reference.size());
    std::abort();
  }
  verifie = true;
}

void Sujet_ExportDBase(benchmark::State& AEtat) {
  Verifier(AEtat.range(0));
  const auto& lignes = Lignes(AEtat.range(0));
  for (auto _ : AEtat) benchmark::DoNotOptimize(Sujet(lignes));
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void Reference_ExportDBase(benchmark::State& AEtat) {
  Verifier(AEtat.range(0));
  const auto& lignes = Lignes(AEtat.range(0));
  for (auto _ : AEtat) benchmark::DoNotOptimize(Reference(lignes));
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

}  // namespace

BENCHMARK(Sujet_ExportDBase)->Name("Sujet/ExportDBase")->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Reference_ExportDBase)->Name("Reference/ExportDBase")->Arg(100'000)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) { return korvo::bench::LancerBancsTasGardant(argc, argv); }
