// A catalogue double of two tables for the automatic-settings windows, registered in the extension registry for a
// test's life: for the exports the courses and the teachers, each of two text fields C1 and C2 over two rows, with
// the product's target options; for the imports the subjects and the teachers (or the SQL import's numbers), whose
// rows are kept and whose report counts them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/I_ViewExportAutomatique.h"
#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportAvecRapport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "ExtensionsEssai.h"
#include "planning/importexport/SupImportExportOptionsZK.h"

namespace korvo::essai {

KORVO_RS(CatalogueEssai, Ligne, "%d ligne(s) importée(s)");

inline std::vector<std::vector<std::string>>& LignesImportees() {
  static std::vector<std::vector<std::string>> lignes;
  return lignes;
}

class TExportDeuxChamps : public TExport {
 public:
  TExportDeuxChamps() {
    Construire();
    SetNombreTuple(-1);
  }
  void DeclarerChamps() override {
    for (const char* c : {"C1", "C2"}) AjouterChamp(std::make_unique<TChampExportString>(c, c, false));
  }
  void InitialiserExport(TCibleExport&) override { FLigne = 0; }
  bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override {
    static const std::vector<std::vector<std::string>> valeurs{{"Dupont", "1,5"}, {"Martin", "2"}};
    if (FLigne >= valeurs.size() || (NombreTuple() >= 0 && static_cast<int32_t>(FLigne) >= NombreTuple())) return false;
    for (int32_t i = 0; i < 2; ++i)
      static_cast<TChampExportString*>(GetChamp(i))->SetVal(valeurs[FLigne][static_cast<size_t>(i)]);
    ++FLigne;
    return true;
  }
  size_t FLigne = 0;
};

class TVueExportCatalogue : public TViewExportBaseAutomatique {
 public:
  TVueExportCatalogue() { Construire(); }
  void DeclarerTables() override {
    AjouterTable(
        "Enseignants", "Les enseignants", [] { return std::make_unique<TExportDeuxChamps>(); },
        TListeViewImportExportChamps{{"C1", "Nom", 8}, {"C2", "Durée", 5}}, "Enseignants");
    AjouterTable(
        "Cours", "Les cours", [] { return std::make_unique<TExportDeuxChamps>(); },
        TListeViewImportExportChamps{{"C1", "Matière", 8}, {"C2", "Durée", 5}}, "Cours");
  }
  bool SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique AType) override {
    const int32_t position = GetPositionParNomRefTable(std::string(CleExportAsciiAutomatique(AType)));
    if (position < 0) return false;
    SetTableActive(position);
    ViewTable()->SetChoixTous(true);
    SetNombreDeLignes(true);
    return true;
  }
  // The courses: decimal durations, a list separator and the variant; the teachers: the teacher's parts and the
  // families.
  uint32_t GetOptionsActivesTableCourante() const override {
    if (GetNomRefTableCourante() == "Cours")
      return BitOption(TypeOptionsExport::toeDureeEnDecimal) | BitOption(TypeOptionsExport::toeAvecListe) |
             BitOption(TypeOptionsExport::toeChampsCapValey);
    return BitOption(TypeOptionsExport::toePersonnaliserEnseignant) | BitOption(TypeOptionsExport::toeFamilles);
  }
  void RelireCapValley(bool AActif) override { RelecturesCapValley.push_back(AActif); }
  void InitialiserCapValley(bool AActif) override { InitialisationsCapValley.push_back(AActif); }
  std::vector<bool> RelecturesCapValley;
  std::vector<bool> InitialisationsCapValley;
};

class TCibleCatalogue : public TViewExportCible {
 public:
  std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable&, bool) override {
    if (FormatExport() == TypeCibleExport::tceSimulation) return std::make_unique<TCibleExportSimul>(&FOptions);
    auto cible = std::make_unique<TCibleExportTxt>(AStream, EncodageDeFichier(Encodage()), Separateur(), &FOptions);
    cible->SetAvecEntete(AvecEntete());
    return cible;
  }
  TOptionsFormatImportExport* OptionsFormat() const override { return &FOptions; }

 private:
  mutable TOptionsFormatExportZK FOptions;
};

// C1 is required; a tuple is kept when it has C1.
class TImportDeuxChamps : public TImportAvecRapport {
 public:
  TImportDeuxChamps() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("C1", true));
    AjouterChamp(std::make_unique<TChampImportString>("C2", false));
  }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    if (EnSimulation()) return true;
    LignesImportees().push_back(
        {static_cast<TChampImportString*>(GetChamp(0))->Val(), static_cast<TChampImportString*>(GetChamp(1))->Val()});
    AjouterCreationEntite("Ligne", true, 1);
    return true;
  }
};

class TVueImportCatalogue : public TViewImportBaseAutomatique {
 public:
  TVueImportCatalogue() { Construire(); }
  void DeclarerTables() override {
    for (const char* table : {"Matieres", "Enseignants"})
      AjouterTable(
          table, std::string("Les ") + table,
          [] {
            auto import = std::make_unique<TImportDeuxChamps>();
            import->InitialiserTexteRapport(
                {{ "Ligne",
                   &CatalogueEssai_RS_Ligne,
                   &CatalogueEssai_RS_Ligne,
                   &CatalogueEssai_RS_Ligne,
                   &CatalogueEssai_RS_Ligne }});
            return import;
          },
          TListeViewImportExportChamps{{"C1", "Nom", 8}, {"C2", "Prénom", 8}}, table);
  }
  bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) override {
    const int32_t position = GetPositionParNomRefTable(std::string(CleImportAsciiAutomatique(AType)));
    if (position < 0) return false;
    SetTableActive(position);
    return true;
  }
  // The teachers: the import mode and the students' assignments; the subjects: the list separator.
  uint32_t GetOptionsActivesTableCourante() const override {
    if (GetNomRefTableCourante() == "Enseignants")
      return BitOption(TypeOptionsImport::toiModeCreation) | BitOption(TypeOptionsImport::toiAffectationEtudiant);
    return BitOption(TypeOptionsImport::toiAvecListe);
  }
};

class TFabriqueCatalogue : public TObjetInterfacable,
                           public virtual IFabriqueViewImportAutomatique,
                           public virtual IFabriqueViewExportAutomatique {
  KORVO_CLASSE(TFabriqueCatalogue, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueViewImportAutomatique, IFabriqueViewExportAutomatique)
 public:
  TFabriqueCatalogue() : TObjetInterfacable(false) {}
  std::unique_ptr<TViewImportBaseAutomatique> CreerViewImportAutomatique() override {
    return std::make_unique<TVueImportCatalogue>();
  }
  std::unique_ptr<TViewExportBaseAutomatique> CreerViewExportAutomatique() override {
    return std::make_unique<TVueExportCatalogue>();
  }
  std::unique_ptr<TViewExportCible> CreerViewExportCible() override { return std::make_unique<TCibleCatalogue>(); }
};

// The double registered for the object's life.
class TCatalogueEssai {
 public:
  TCatalogueEssai() { LignesImportees().clear(); }
  TFabriqueCatalogue Fabrique;
  tests::TEnregistrementsEssai Enregistrement{
      {{IFabriqueViewImportAutomatique::IID, static_cast<IFabriqueViewImportAutomatique*>(&Fabrique)},
       {IFabriqueViewExportAutomatique::IID, static_cast<IFabriqueViewExportAutomatique*>(&Fabrique)}}};
};

}  // namespace korvo::essai
