// Test doubles of the text sources and targets: an export of string columns fed from rows held in memory, an import
// field that keeps the raw text it receives, an import of such fields, and a clipboard double.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo::essai {

// Exports the rows given, one string column per name (the column title is the name).
class TExportLignes : public TExport {
 public:
  TExportLignes(std::vector<std::string> AColonnes, std::vector<std::vector<std::string>> ALignes)
      : Colonnes(std::move(AColonnes)), Lignes(std::move(ALignes)) {
    Construire();
    SetNombreTuple(-1);
  }
  void DeclarerChamps() override {
    for (const std::string& c : Colonnes) AjouterChamp(std::make_unique<TChampExportString>(c, c, false));
  }
  void InitialiserExport(TCibleExport&) override { Ligne = 0; }
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    if (Ligne >= Lignes.size()) return false;
    for (size_t i = 0; i < Colonnes.size(); ++i)
      static_cast<TChampExportString*>(GetChamp(static_cast<int32_t>(i)))->SetVal(Lignes[Ligne][i]);
    ++Ligne;
    FCptData = static_cast<int32_t>(Ligne);
    return true;
  }
  // Every column, in order.
  TCorrespondanceExport Correspondance(const std::string& ARacine) const {
    TCorrespondanceExport c(ARacine);
    for (int32_t i = 0; i < GetNbChamps(); ++i) c.AjouterChampAExporter(GetChamp(i));
    return c;
  }
  std::vector<std::string> Colonnes;
  std::vector<std::vector<std::string>> Lignes;
  size_t Ligne = 0;
};

// Keeps the raw text.
class TChampBrut : public TChampImport {
 public:
  using TChampImport::TChampImport;
  void SetFrom(const std::string& AVal, TypeFormatImportExport, bool) override { Valeur = AVal; }
  void InitialiserValeur() override { Valeur.clear(); }
  std::string StrValeur() const override { return Valeur; }
  std::string Valeur;
};

// An import of raw fields named "C1", "C2", ...; each accepted tuple is kept.
class TImportBrut : public TImport {
 public:
  explicit TImportBrut(int32_t ANbColonnes) : NbColonnes(ANbColonnes) { Construire(); }
  void DeclarerChamps() override {
    for (int32_t i = 1; i <= NbColonnes; ++i)
      AjouterChamp(std::make_unique<TChampBrut>("C" + std::to_string(i), false));
  }
  void InitialiserImport(TCorrespondanceImport&) override { Tuples.clear(); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    std::vector<std::string> t;
    for (int32_t i = 0; i < NbColonnes; ++i) t.push_back(static_cast<TChampBrut*>(GetChamp(i))->Valeur);
    Tuples.push_back(std::move(t));
    return true;
  }
  // Column "k" goes to field Ck.
  void Associer(TCorrespondanceImport& ACorresp) const {
    for (int32_t i = 0; i < NbColonnes; ++i) ACorresp.Associer(std::to_string(i + 1), GetChamp(i));
  }
  int32_t NbColonnes;
  std::vector<std::vector<std::string>> Tuples;
};

class TPressePapiersEssai : public IPressePapiersTexte {
 public:
  TPressePapiersEssai() { EnregistrerPressePapiers(this); }
  ~TPressePapiersEssai() override { EnregistrerPressePapiers(nullptr); }
  std::u16string LireTexte() override { return Texte; }
  void EcrireTexte(std::u16string_view ATexte) override {
    Texte = ATexte;
    ++Ecritures;
  }
  std::u16string Texte;
  int32_t Ecritures = 0;
};

inline std::string Octets(TMemoryStream& AFlux) {
  return std::string(reinterpret_cast<const char*>(AFlux.Memory()), static_cast<size_t>(AFlux.GetSize()));
}

inline std::unique_ptr<TMemoryStream> FluxDe(const std::string& AOctets) {
  auto flux = std::make_unique<TMemoryStream>();
  if (!AOctets.empty()) flux->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  flux->SetPosition(0);
  return flux;
}

// A file's bytes (empty when it cannot be read).
inline std::string LireFichier(const std::filesystem::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace korvo::essai
