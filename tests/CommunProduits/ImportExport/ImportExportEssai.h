// Test doubles of the import/export engine: an import and an export over rows held in memory, a source and a target
// that record their calls, and a handler that records what it receives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"

namespace korvo::essai {

// The user's locale for the time of a test (the field settings refilled from it).
class TLocaleEssai {
 public:
  explicit TLocaleEssai(const char* ALocale) : FAncienne(LocaleUtilisateur()) {
    SetLocaleUtilisateur(ALocale);
    TChampImportExport::SetLocaleMode(1024);
  }
  ~TLocaleEssai() {
    SetLocaleUtilisateur(FAncienne);
    TChampImportExport::SetLocaleMode(1024);
  }

 private:
  std::string FAncienne;
};

// The engine's clock fixed for the time of a test.
class THorlogeEssai {
 public:
  explicit THorlogeEssai(TDateTime AMaintenant) {
    SetHorlogeImportExport([AMaintenant] { return AMaintenant; });
  }
  ~THorlogeEssai() { SetHorlogeImportExport({}); }
};

struct TAppelHandler {
  int32_t Code;
  TObjet* Sender;
  std::string Message;  // of the exception, when one came
  int32_t Tuple;
  std::vector<std::string> Liste;
};

struct TEnregistreurHandler {
  std::vector<TAppelHandler> Appels;
  TypeHandlerImportExport Handler() {
    return [this](int32_t c, TObjet* s, EExceptionImportExport* e, int32_t n, const std::vector<std::string>& l) {
      Appels.push_back({c, s, e ? e->Message() : std::string(), n, l});
    };
  }
};

// Rows of (column, value); the columns come from the first row.
class TSourceEssai : public TSourceImport {
 public:
  explicit TSourceEssai(std::vector<std::vector<std::pair<std::string, std::string>>> ALignes)
      : Lignes(std::move(ALignes)) {}
  void InitialiserSource() override { Journal.push_back("InitialiserSource"); }
  bool ProchainTupleImport() override { return ++Courant < static_cast<int32_t>(Lignes.size()); }
  void ImporterTuple(TCorrespondanceImport& ACorresp) override {
    if (EchecEtranger == Courant + 1) throw std::runtime_error("flux");
    for (auto& [colonne, valeur] : Lignes[static_cast<size_t>(Courant)])
      ACorresp.NotifierDonneeImport(colonne, TypeFormatImportExport::ieFormatString, valeur);
  }
  void FinaliserSource() override { Journal.push_back("FinaliserSource"); }
  void InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) override {
    if (Lignes.empty()) return;
    for (auto& [colonne, valeur] : Lignes[0]) {
      FChampSource.push_back(colonne);
      ACorrespondance.Associer(colonne, nullptr);
    }
  }
  std::vector<std::string> GetEntreeCourante() const override { return {}; }
  int32_t GetNumeroEntreeCourante() const override { return Courant + 1; }

  std::vector<std::vector<std::pair<std::string, std::string>>> Lignes;
  int32_t Courant = -1;
  int32_t EchecEtranger = 0;  // tuple number whose reading raises a foreign exception
  std::vector<std::string> Journal;
};

// An import whose fields are declared by a function; accepted tuples are kept as the fields' texts.
class TImportEssai : public TImport {
 public:
  explicit TImportEssai(std::function<void(TImportEssai&)> ADeclarer) : Declarer(std::move(ADeclarer)) { Construire(); }
  void DeclarerChamps() override { Declarer(*this); }
  void InitialiserImport(TCorrespondanceImport&) override { Journal.push_back("InitialiserImport"); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {
    Journal.push_back("ValiderEtTransfererImport");
  }
  void FinaliserImport() override { Journal.push_back("FinaliserImport"); }
  bool ValiderTuple(int32_t ANumero, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    Valides.push_back(ANumero);
    return ANumero != TupleRefuse;
  }

  std::function<void(TImportEssai&)> Declarer;
  std::vector<std::string> Journal;
  std::vector<int32_t> Valides;
  int32_t TupleRefuse = 0;
};

}  // namespace korvo::essai
